/*
 * Declares the single call that adds the two-point line behaviours to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerTwoPointLine(engine::Registry& registry);

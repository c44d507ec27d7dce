/*
 * Declares the call that adds the congruence types to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerCongruence(engine::Registry& registry);

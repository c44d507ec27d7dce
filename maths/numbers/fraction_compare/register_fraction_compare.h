/*
 * Declares the one call that registers the fraction comparison's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerFractionCompare(engine::Registry& registry);

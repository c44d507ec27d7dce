/*
 * Declares the call that registers the square root game's component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerSquareRoot(engine::Registry& registry);

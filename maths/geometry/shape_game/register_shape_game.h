/*
 * Declares the single call that registers the shape game's component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerShapeGame(engine::Registry& registry);

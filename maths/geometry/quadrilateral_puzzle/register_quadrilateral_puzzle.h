/*
 * Declares the single call that registers the quadrilateral puzzle's component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerQuadrilateralPuzzle(engine::Registry& registry);

/*
 * Declares the function that adds the quadrilateral naming types to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerQuadrilateralNaming(engine::Registry& registry);

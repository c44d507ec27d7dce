/*
 * Declares the function that adds the polygon sorting types to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerPolygonSorting(engine::Registry& registry);

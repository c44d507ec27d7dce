/*
 * Declares the call that adds the coordinate rectangle types to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerCoordinateRectangles(engine::Registry& registry);

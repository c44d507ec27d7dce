/*
 * Declares the call that registers the area and perimeter components.
 */
#pragma once

#include "engine/core/registry.h"

void registerAreaPerimeterGrid(engine::Registry& registry);

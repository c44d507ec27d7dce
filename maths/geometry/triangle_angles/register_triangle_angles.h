/*
 * Declares the function that enters the triangle angle components in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerTriangleAngles(engine::Registry& registry);

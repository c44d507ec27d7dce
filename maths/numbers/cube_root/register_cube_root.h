/*
 * Declares the function that enters the cube-root components in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerCubeRoot(engine::Registry& registry);

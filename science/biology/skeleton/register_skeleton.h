/*
 * Declares the one function that adds the skeleton components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerSkeleton(engine::Registry& registry);

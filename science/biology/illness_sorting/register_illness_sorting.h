/*
 * Declares the call that registers the illness sorting components.
 */
#pragma once

#include "engine/core/registry.h"

void registerIllnessSorting(engine::Registry& registry);

/*
 * Declares the function that adds the food belt types to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerFoodBelt(engine::Registry& registry);

/*
 * Declares the single call that registers the plant game components.
 */
#pragma once

#include "engine/core/registry.h"

void registerPlantNutrition(engine::Registry& registry);

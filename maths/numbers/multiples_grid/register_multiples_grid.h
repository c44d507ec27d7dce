/*
 * Declares the function that registers the multiples-grid components with the engine.
 */
#pragma once

#include "engine/core/registry.h"

void registerMultiplesGrid(engine::Registry& registry);

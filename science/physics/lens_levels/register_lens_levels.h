/*
 * Declares the one function that registers the lens level components.
 */
#pragma once

#include "engine/core/registry.h"

void registerLensLevelsComponents(engine::Registry& registry);

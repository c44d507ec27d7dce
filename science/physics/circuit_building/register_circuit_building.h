/*
 * Declares one registration function that takes its registry by reference.
 */
#pragma once

#include "engine/core/registry.h"

void registerCircuitBuildingComponents(engine::Registry& registry);

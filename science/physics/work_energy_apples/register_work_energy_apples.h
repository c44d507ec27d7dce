/*
 * Declares the function that adds the work and energy components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerWorkEnergyApplesComponents(engine::Registry& registry);

/*
 * Declares the one function that adds the momentum car behaviours to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerMomentumCarsComponents(engine::Registry& registry);

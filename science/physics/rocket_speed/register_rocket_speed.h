/*
 * Declares the one call that registers the rocket game's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerRocketSpeedComponents(engine::Registry& registry);

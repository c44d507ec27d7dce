/*
 * Declares the one call that registers the solar system's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerSolarSystemComponents(engine::Registry& registry);

/*
 * Declares the one function that registers the magnet runner components.
 */
#pragma once

#include "engine/core/registry.h"

void registerMagnetRunnerComponents(engine::Registry& registry);

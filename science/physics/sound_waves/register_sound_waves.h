/*
 * Declares the function that adds the sound wave components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerSoundWavesComponents(engine::Registry& registry);

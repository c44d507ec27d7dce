#pragma once

#include "engine/core/registry.h"

namespace engine {

// Adds "AudioSource" and "AudioListener".
void registerAudioComponents(Registry& registry);

}  // namespace engine

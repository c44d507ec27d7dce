#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

// The ears of the scene. Volume and pause are global, as the whole app hears through one listener.
class AudioListener : public Behaviour {
  public:
    // 0..1, applied on top of every source.
    static float volume();
    static void setVolume(float value);
    // Pausing freezes every source's playback time until unpaused.
    static bool pause();
    static void setPause(bool paused);

    // Seconds of unscaled time that have passed unpaused: the clock sources play by.
    static double clock();

    static void declare(TypeBuilder<AudioListener>&) {}
};

}  // namespace engine

/*
 * Keeps the app-wide volume and pause in one static record, and derives the audio clock from the
 * world's unscaled time minus the time spent paused. The record is registered for static reset on
 * first use.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

struct ListenerState {
    float volume = 1.f;
    bool paused = false;
    double pausedAt = 0.0;
    double pausedTotal = 0.0;
};

ListenerState& state() {
    static ListenerState s;
    static bool registered = [] {
        registerStaticReset([] { s = ListenerState(); });
        return true;
    }();
    (void)registered;
    return s;
}

double now() {
    return World::hasCurrent() ? World::current().time().unscaledTime : 0.0;
}

}  // namespace

float AudioListener::volume() {
    return state().volume;
}

void AudioListener::setVolume(float value) {
    state().volume = mathf::clamp01(value);
}

bool AudioListener::pause() {
    return state().paused;
}

void AudioListener::setPause(bool paused) {
    ListenerState& s = state();
    // A repeated pause must not move pausedAt forward, or the frozen clock would jump.
    if (paused == s.paused) return;
    if (paused)
        s.pausedAt = now();
    else
        s.pausedTotal += now() - s.pausedAt;
    s.paused = paused;
}

// Paused at 10 and resumed at 14, pausedTotal is 4, so at world time 15 the clock reads 11.
double AudioListener::clock() {
    const ListenerState& s = state();
    double t = s.paused ? s.pausedAt : now();
    return t - s.pausedTotal;
}

}  // namespace engine

/*
 * Blinks a light on a repeating timer and plays a sound on request. `start` finds the light and
 * schedules `Blink`, which darkens it and leaves the coroutine `Hold` to light it again a second
 * later.
 */
#include "kit/effects/small_effects.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"

namespace Class9 {

void LightBlink::start() {
    torch = gameObject().getComponent<engine::Light>();
    if (!torch) {
        engine::log::error(describe() + ": the object has no light (field torch)");
        // Leaving here means that no timer is set, so the error appears once.
        return;
    }
    // The method is passed by name, so the string must follow any rename of `Blink`.
    invokeRepeating("Blink", startTime, RepeatTime);
}

void LightBlink::Blink() {
    if (!torch) return;
    torch->intensity = 0.f;
    startStep(Hold());
}

engine::Step LightBlink::Hold() {
    co_await engine::seconds(1.f);
    // Tested again because the light may be gone after the wait. The intensity becomes 3, whatever
    // it was before the blink.
    if (torch) torch->intensity = 3.f;
}

void LightBlink::declare(engine::TypeBuilder<LightBlink>& t) {
    t.field("torch", &LightBlink::torch)
        .field("startTime", &LightBlink::startTime)
        .field("RepeatTime", &LightBlink::RepeatTime)
        .op("Blink", &LightBlink::Blink)
        .op("Hold", &LightBlink::Hold);
}

}  // namespace Class9

namespace Class7 {

void PlayAudioClip::PlayAudio() {
    if (!audioSource) {
        engine::reportUnsetField(*this, "audioSource");
        return;
    }
    // Runs before the clip is checked, so a call without `impact` still stops the source.
    audioSource->stop();
    if (impact) audioSource->playOneShot(impact, 1.f);
}

void PlayAudioClip::declare(engine::TypeBuilder<PlayAudioClip>& t) {
    t.field("impact", &PlayAudioClip::impact)
        .field("audioSource", &PlayAudioClip::audioSource)
        .op("PlayAudio", &PlayAudioClip::PlayAudio);
}

}  // namespace Class7

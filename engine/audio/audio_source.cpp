/*
 * Tracks playback with timestamps on AudioListener::clock(), while the sound itself is handed to
 * audioOutput() as voices. play() records the start and asks for a voice; the queries then work
 * out the position from startedAt_, pausedAt_ and the clip's length. The clip has a single voice
 * in voice_, where 0 means none, and one-shots are kept apart in oneShots_. Disabling the source
 * stops both kinds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine {

double AudioSource::elapsed() const {
    // While paused the end is fixed at pausedAt_, so the position holds still as the clock runs
    // on.
    double end = paused_ ? pausedAt_ : AudioListener::clock();
    return std::max(0.0, end - startedAt_);
}

bool AudioSource::clipRunning() const {
    if (!playing_ || !clip) return false;
    if (loop || !clip->lengthKnown()) return true;
    return elapsed() < static_cast<double>(clip->length);
}

bool AudioSource::isPlaying() const {
    if (!paused_ && clipRunning()) return true;
    double now = AudioListener::clock();
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [now](const OneShot& s) { return now < s.endsAt; });
}

float AudioSource::time() const {
    if (!clipRunning()) return 0.f;
    double t = elapsed();
    // A looping clip of 2 s that has run for 5 s reads 1 s. The length test keeps fmod from a zero
    // divisor, which would give NaN.
    if (loop && clip->lengthKnown() && clip->length > 0.f)
        t = std::fmod(t, static_cast<double>(clip->length));
    return static_cast<float>(t);
}

void AudioSource::setTime(float seconds) {
    if (!playing_) return;
    double at = paused_ ? pausedAt_ : AudioListener::clock();
    // Moves the start instead of storing a position: at clock 20, setTime(3) puts startedAt_ at
    // 17, so elapsed() gives 3. Negative seconds count as 0.
    startedAt_ = at - std::max(0.f, seconds);
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.f;
    return mathf::clamp01(volume) * AudioListener::volume();
}

void AudioSource::stopVoices() {
    if (voice_) audioOutput().stop(voice_);
    voice_ = 0;
    for (const auto& s : oneShots_) audioOutput().stop(s.voice);
    oneShots_.clear();
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log::warning("Can not play a disabled audio source on " + gameObject().describe());
        return;
    }
    if (voice_) audioOutput().stop(voice_);
    // Cleared before the clip test below, so that a source without a clip does not keep the id of
    // the voice just stopped.
    voice_ = 0;
    playing_ = true;
    paused_ = false;
    startedAt_ = AudioListener::clock();
    if (!clip) return;
    VoiceRequest r;
    r.clip = clip;
    r.source = Ref<AudioSource>(this);
    r.loop = loop;
    voice_ = audioOutput().play(r);
}

void AudioSource::stop() {
    stopVoices();
    playing_ = false;
    paused_ = false;
}

// Holds only the clip's voice; one-shots run on.
void AudioSource::pause() {
    if (!playing_ || paused_) return;
    pausedAt_ = AudioListener::clock();
    paused_ = true;
    if (voice_) audioOutput().setPaused(voice_, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    // Shifts the start by the length of the pause. Started at 10, paused at 12 and resumed at 20,
    // startedAt_ becomes 18 and the position is still 2.
    startedAt_ += AudioListener::clock() - pausedAt_;
    paused_ = false;
    if (voice_) audioOutput().setPaused(voice_, false);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) {
        log::warning("playOneShot on " + gameObject().describe() + " was called with no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        log::warning("Can not play a disabled audio source on " + gameObject().describe());
        return;
    }
    double now = AudioListener::clock();
    // Drops shots that have run out, so the list does not grow with each call. Those with an
    // infinite end stay until stopVoices().
    std::erase_if(oneShots_, [now](const OneShot& s) { return now >= s.endsAt; });
    VoiceRequest r;
    r.clip = shot;
    r.source = Ref<AudioSource>(this);
    r.volumeScale = volumeScale;
    r.oneShot = true;
    // Playing first: an output that loads the clip learns its length then.
    VoiceId voice = audioOutput().play(r);
    double ends = shot->lengthKnown() ? now + static_cast<double>(shot->length)
                                      : std::numeric_limits<double>::infinity();
    oneShots_.push_back({voice, ends});
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stopVoices();
}

void AudioSource::declare(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause);
}

}  // namespace engine

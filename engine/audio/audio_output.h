#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource;

using VoiceId = std::uint64_t;

// What a source asks the output to sound. The output reads the source's volume and mute, and the
// listener's volume and pause, while it mixes; `source` is empty for nothing-to-follow voices.
struct VoiceRequest {
    std::shared_ptr<AudioClip> clip;
    Ref<AudioSource> source;
    float volumeScale = 1.f;
    bool loop = false;
    // Seconds into the clip.
    float startTime = 0.f;
    bool oneShot = false;
};

// Where sound goes: the window mixes through SDL; headless nothing is heard.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual VoiceId play(const VoiceRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
};

// Hands out voice numbers and plays nothing.
class SilentOutput : public AudioOutput {
  public:
    VoiceId play(const VoiceRequest&) override { return ++last_; }
    void stop(VoiceId) override {}
    void setPaused(VoiceId, bool) override {}

  private:
    VoiceId last_ = 0;
};

// The process's output; silent until the window sets one. Null puts the silent one back.
AudioOutput& audioOutput();
void setAudioOutput(std::shared_ptr<AudioOutput> output);

}  // namespace engine

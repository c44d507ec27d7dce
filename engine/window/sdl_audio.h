#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

struct SdlAudioOptions {
    // Relative clip paths are read from here.
    std::string contentRoot;
    // False keeps the device shut: nothing is heard and the caller drives mix() itself.
    bool openDevice = true;
    int frequency = 48000;
    int channels = 2;
    int bufferFrames = 1024;
};

// Sound through one SDL audio device, opened when the first clip plays: WAV clips are converted to
// the device's format when first played and a software mixer sums the active voices. When the
// device cannot be opened it warns once and behaves as the silent output, still loading clips so
// their lengths are known.
class SdlAudioOutput : public AudioOutput {
  public:
    explicit SdlAudioOutput(SdlAudioOptions options = {});
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    VoiceId play(const VoiceRequest& request) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;

    // Main thread, once a frame: takes in each source's volume and mute and the listener's volume
    // and pause, and drops the voices of destroyed sources. The mixer thread never touches scene
    // objects.
    void update();

    // Writes `frames` interleaved frames of the mixed voices (channels() floats each, -1..1) and
    // moves the voices on. The device calls it; tests call it with the device shut.
    void mix(float* out, int frames);

    // Reads and converts a clip's samples once; sets its length. A clip that cannot be read warns
    // once and gets length 0, so its sources stop at once.
    bool load(AudioClip& clip);

    bool deviceOpen() const { return device_ != 0; }
    int frequency() const { return options_.frequency; }
    int channels() const { return options_.channels; }
    std::size_t activeVoices() const;

  private:
    // Main thread only: the source a voice takes its volume from.
    struct Follower {
        VoiceId id = 0;
        Ref<AudioSource> source;
        float volumeScale = 1.f;
    };
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.f;
        float gain = 1.f;
        bool loop = false;
        bool paused = false;
        std::size_t frame = 0;
    };

    static void callback(void* self, std::uint8_t* stream, int bytes);
    void ensureDevice();
    bool openDevice(std::string& why);
    bool convert(AudioClip& clip, const std::uint8_t* data, std::uint32_t bytes, std::uint16_t format,
                 int channels, int frequency);
    bool keepsVoices() const { return device_ != 0 || !options_.openDevice; }

    SdlAudioOptions options_;
    std::uint32_t device_ = 0;
    bool audioStarted_ = false;
    bool deviceTried_ = false;
    VoiceId lastVoice_ = 0;
    std::set<std::string> failed_;
    std::vector<Follower> followers_;

    mutable std::mutex mutex_;  // guards what follows: the mixer reads it on the device thread
    std::vector<Voice> voices_;
    bool listenerPaused_ = false;
};

}  // namespace engine

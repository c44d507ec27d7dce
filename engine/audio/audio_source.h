#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

// Plays clips. Playback runs in unscaled time (the listener's clock), so the game's time scale does
// not hold sounds. A clip of known length stops by itself unless it loops; one of unknown length
// plays until stopped.
class AudioSource : public Behaviour {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0.f;

    // Starts the clip from the beginning (also when already playing or paused). A source that is
    // switched off warns and stays silent.
    void play();
    // Stops the clip and any one-shots.
    void stop();
    void pause();
    void unPause();
    // Plays a clip over whatever is playing, without touching `clip`.
    void playOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.f);

    // The clip is sounding (not paused, not run out) or a one-shot of known length still is.
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip; 0 when stopped.
    float time() const;
    void setTime(float seconds);
    // What the output hears: volume clamped, mute and the listener's volume applied.
    float effectiveVolume() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void declare(TypeBuilder<AudioSource>& t);

  private:
    double elapsed() const;
    bool clipRunning() const;
    void stopVoices();

    struct OneShot {
        VoiceId voice;
        double endsAt;  // listener clock; infinite when the length is unknown
    };

    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    double pausedAt_ = 0.0;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

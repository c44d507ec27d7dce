/*
 * Checks when audio sources start, stop, pause and run out, without making a sound. A recording
 * output stands in for the real one and notes each play, stop and pause call, while the harness
 * moves time forward, so a test can compare what a source says of itself with what it asked of the
 * output. The output is set globally, so the fixture installs it before each test and removes it
 * after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/core/registry.h"
#include "engine/testing/harness.h"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::testing::Harness;

namespace {

// Records what the sources ask of the output.
class RecordingOutput : public engine::AudioOutput {
  public:
    struct Played {
        engine::VoiceId id;
        std::string clip;
        float volumeScale;
        bool loop;
        bool oneShot;
    };
    std::vector<Played> played;
    std::vector<engine::VoiceId> stopped;
    // Pausing and resuming both land here, told apart by the flag.
    std::vector<std::pair<engine::VoiceId, bool>> paused;

    engine::VoiceId play(const engine::VoiceRequest& r) override {
        // The clip's name is copied, so the record stays readable after the clip is gone. Ids
        // start at 101 and are not reused, so a stop can be matched to the play it ends.
        played.push_back({++next_, r.clip->name, r.volumeScale, r.loop, r.oneShot});
        return next_;
    }
    void stop(engine::VoiceId v) override { stopped.push_back(v); }
    void setPaused(engine::VoiceId v, bool p) override { paused.emplace_back(v, p); }

  private:
    engine::VoiceId next_ = 100;
};

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerAudioComponents(engine::registry());
        output = std::make_shared<RecordingOutput>();
        engine::setAudioOutput(output);
        source = h.world().createObject("Speaker").addComponent<AudioSource>();
    }
    // The output is global, so without this the next user of audio would still reach this test's
    // recorder.
    void TearDown() override { engine::setAudioOutput(nullptr); }

    Harness h;
    std::shared_ptr<RecordingOutput> output;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlaysForTheClipLengthInUnscaledTime) {
    source->clip = AudioClip::make("ding", 1.f);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(output->played.size(), 1u);
    EXPECT_EQ(output->played[0].clip, "ding");
    // The game's time scale does not hold sounds.
    h.world().time().timeScale = 0.f;
    h.advance(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    // The total is now 0.5 + 0.55 = 1.05 s, past the clip's one second, so the source has stopped
    // by itself and its time is back at 0.
    h.advance(0.55f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);

    // Play restarts, from the top, also in the middle.
    source->play();
    h.advance(0.5f);
    source->play();
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    // The third play first stops the voice of the second, which is played[1].
    EXPECT_EQ(output->stopped.back(), output->played[1].id);
    // Without the restart the time would be 0.5 + 0.9 = 1.4 s and the clip would have ended.
    h.advance(0.9f);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopsAndClipsOfUnknownLengthPlayUntilStopped) {
    source->clip = AudioClip::make("hum", 1.f);
    source->loop = true;
    source->play();
    EXPECT_TRUE(output->played.back().loop);
    h.advance(2.5f);
    EXPECT_TRUE(source->isPlaying());
    // After 2.5 s a one second loop is halfway through its third round, and time() gives the place
    // within the round.
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);

    auto* other = h.world().createObject("Other").addComponent<AudioSource>();
    other->clip = AudioClip::fromPath("audio/unloaded.wav");
    EXPECT_EQ(other->clip->name, "unloaded");
    // Asking for the same path twice gives the same shared clip, not a second one.
    EXPECT_EQ(other->clip, AudioClip::fromPath("audio/unloaded.wav"));
    other->play();
    h.advance(30.f);
    EXPECT_TRUE(other->isPlaying());
    other->stop();
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioTest, PausingTheSourceOrTheListenerHoldsTheTime) {
    source->clip = AudioClip::make("ding", 1.f);
    source->play();
    h.advance(0.25f);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    h.advance(2.f);
    source->unPause();
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // One entry for the pause and one for the resume.
    EXPECT_EQ(output->paused.size(), 2u);

    AudioListener::setPause(true);
    h.advance(2.f);
    // A paused listener holds the time, yet the source still counts as playing, unlike a source
    // that is paused itself.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    AudioListener::setPause(false);
    h.advance(0.5f);
    EXPECT_NEAR(source->time(), 0.75f, 0.03f);
}

TEST_F(AudioTest, OneShotsVolumeAndMute) {
    auto shot = AudioClip::make("click", 0.2f);
    source->playOneShot(shot, 0.5f);
    ASSERT_EQ(output->played.size(), 1u);
    EXPECT_TRUE(output->played[0].oneShot);
    EXPECT_FLOAT_EQ(output->played[0].volumeScale, 0.5f);
    // A one-shot leaves the source's own clip alone, but isPlaying() counts it until its 0.2 s are
    // over.
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_TRUE(source->isPlaying());
    h.advance(0.25f);
    EXPECT_FALSE(source->isPlaying());
    source->playOneShot(nullptr);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "no clip"));

    source->volume = 1.5f;
    AudioListener::setVolume(0.5f);
    // The source's volume is capped at 1 before the listener's is applied: 1 * 0.5 = 0.5, where
    // 1.5 * 0.5 would give 0.75.
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.5f);
    source->mute = true;
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.f);
}

TEST_F(AudioTest, SceneSourcePlaysOnAwakeStopsWhenSwitchedOffAndWarnsWhenOff) {
    // A clip can be written as an object with a name and length, or as a bare path. Music leaves
    // out playOnAwake and still starts, so it is on by default.
    h.addScene("S", R"({"scene": "S", "objects": [
      {"id": 1, "name": "Music", "components": [{"type": "AudioSource", "fields": {
         "clip": {"name": "theme", "length": 3}, "loop": true, "volume": 0.4}}]},
      {"id": 2, "name": "Quiet", "components": [{"type": "AudioSource", "fields": {
         "clip": "audio/tick.wav", "playOnAwake": false}}, {"type": "AudioListener"}]}
    ]})");
    ASSERT_TRUE(h.loadScene("S"));
    auto* music = h.find("Music")->getComponent<AudioSource>();
    auto* quiet = h.find("Quiet")->getComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(quiet->clip->path, "audio/tick.wav");
    EXPECT_FLOAT_EQ(music->volume, 0.4f);

    engine::GameObject* musicObject = h.find("Music");
    musicObject->setActive(false);
    EXPECT_FALSE(music->isPlaying());
    // The log is emptied so that the warning found below can only come from this play call.
    h.log().clear();
    music->play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "disabled audio source"));
    // Switching the object on again starts the music without a call to play.
    musicObject->setActive(true);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace

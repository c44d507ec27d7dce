/*
 * Plays clips through the SDL mixer without opening a device and measures the samples it produces.
 * Clips come from two places: a content folder in a temporary directory, added as a scene source,
 * and a zipped chapter loaded through Bundles. Each test loads a scene, steps the world, and then
 * mixes a short buffer by hand to see whether anything sounds. The log is checked as well, so that
 * a clip that fails is reported once and not again by the mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/core/registry.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "engine/window/sdl_audio.h"
#include "tests/engine/audio/wav_bytes.h"
#include "tools/orrery_bundle/pack.h"

using audio_test::Bytes;
using audio_test::wav;
using engine::AudioSource;

namespace {

// The window's mixer plays clips that scene data names by path, wherever the lookup found them.
class ClipWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The driver is chosen before the output is created, so SDL needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::registerAudioComponents(engine::registry());
        std::filesystem::create_directories(dir.path("content/audio"));
        std::filesystem::create_directories(dir.path("elsewhere"));
        h.world().scenes().addSource(std::make_shared<engine::ContentFolder>(dir.path("content")));
        engine::SdlAudioOptions o;
        // The output's own folder holds none of the clips: what plays came through the lookup.
        o.contentRoot = dir.path("elsewhere");
        // With no device pulling samples, the test calls mix() itself and decides how many frames
        // are taken.
        o.openDevice = false;
        out = std::make_shared<engine::SdlAudioOutput>(o);
        engine::setAudioOutput(out);
    }
    void TearDown() override {
        // The output is installed globally, so it is taken out again here; otherwise a later test
        // would inherit it.
        engine::setAudioOutput(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    // Returns the largest absolute sample over all channels, 0 for silence. The buffer holds
    // `frames` samples for each channel, and update() runs before mix() so that the mixer has the
    // sources' current state.
    float peakOfMix(int frames) {
        std::vector<float> buffer(static_cast<size_t>(frames * out->channels()), 0.f);
        out->update();
        out->mix(buffer.data(), frames);
        float p = 0.f;
        for (float s : buffer) p = std::max(p, std::abs(s));
        return p;
    }
    AudioSource& sourceOf(const std::string& object) { return *h.find(object)->getComponent<AudioSource>(); }

    // Members are destroyed in reverse order, so the directory outlives the harness and the output
    // that read from it.
    engine::testing::TempDir dir{"orrery_clip_window"};
    engine::testing::Harness h;
    std::shared_ptr<engine::SdlAudioOutput> out;
};

TEST_F(ClipWindowTest, AClipOfTheContentFolderAndOneOfAChapterBothSound) {
    Bytes tone = wav({});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene that names it loads.
    std::ofstream(dir.path("content/audio/tone.wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
    h.addScene("S", R"({"scene": "S", "objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": "audio/tone.wav"}}]}]})");
    ASSERT_TRUE(h.loadScene("S"));
    h.step();
    EXPECT_TRUE(sourceOf("Speaker").isPlaying());
    EXPECT_GT(peakOfMix(512), 0.1f);
    EXPECT_NEAR(sourceOf("Speaker").clip->length, 0.5f, 0.002f);

    // The bell has 2205 frames at 11025 Hz, which makes the 0.2 s checked below. The manifest's
    // path must match the name of the scene entry.
    std::vector<bundle_pack::ChapterFile> files{
        {"manifest.json", audio_test::Bytes{}},
        {"scenes/Chapter.json", audio_test::Bytes{}},
        {"media/bell.wav", wav({.frequency = 11025, .channels = 1, .frames = 2205})}};
    auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    files[0].data =
        text(R"({"name": "bells", "scenes": [{"name": "Chapter", "path": "scenes/Chapter.json"}]})");
    files[1].data = text(R"({"scene": "Chapter", "objects": [{"id": 1, "name": "Bell", "components": [
        {"type": "AudioSource", "fields": {"clip": "media/bell.wav"}}]}]})");
    std::string error;
    auto zip = bundle_pack::zipFiles(files, error);
    ASSERT_TRUE(zip) << error;
    auto op = engine::Bundles::of(h.world()).loadArchiveAsync(*zip);
    // The archive loads asynchronously; the operation has its bundle or its error only after a
    // step.
    h.step();
    ASSERT_TRUE(op->bundle) << op->error;
    ASSERT_TRUE(h.loadScene("Chapter"));
    h.step();
    AudioSource& bell = sourceOf("Bell");
    EXPECT_TRUE(bell.isPlaying());
    EXPECT_GT(peakOfMix(256), 0.1f);
    EXPECT_NEAR(bell.clip->length, 0.2f, 0.002f);
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

TEST_F(ClipWindowTest, ABadClipStaysSilentWithoutASecondReport) {
    h.addScene("S", R"({"scene": "S", "objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": "audio/none.wav"}}]}]})");
    ASSERT_TRUE(h.loadScene("S"));
    h.step();
    // Asks a source whose clip failed to load to play. The count of 1 below covers the load and
    // this call together, so playing must add no second error.
    sourceOf("Speaker").play();
    EXPECT_FALSE(sourceOf("Speaker").isPlaying());
    EXPECT_EQ(peakOfMix(256), 0.f);
    EXPECT_EQ(out->activeVoices(), 0u);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
}

}  // namespace

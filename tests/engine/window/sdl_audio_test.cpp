/*
 * Plays generated WAV tones through audio sources and checks the mixed samples, the voice counts,
 * the clip lengths and the warnings. The fixture writes the tones to a temporary folder and
 * selects SDL's dummy driver. An output must be installed with `setAudioOutput` before a source
 * plays, because that output is shared by the whole process. With the device shut, a test pulls
 * sound itself by an update and then a mix, so the samples are repeatable and can be compared with
 * a reference rendering. Two tests leave the device enabled, to cover its own thread and a driver
 * that can't be opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/testing/harness.h"
#include "engine/window/sdl_audio.h"

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::SdlAudioOptions;
using engine::SdlAudioOutput;
using engine::testing::Harness;

namespace {

// WAV numbers are stored low byte first. Splitting the value by hand gives that order on any
// machine: 0x1234 is written as 34 12.
void put16(std::ofstream& f, std::uint16_t v) {
    f.put(static_cast<char>(v & 0xff));
    f.put(static_cast<char>(v >> 8));
}

// The low half goes first, which with the byte order of `put16` makes all four bytes
// little-endian.
void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

// A 16-bit PCM WAV of a 1 kHz tone at about half of full scale.
void writeTone(const fs::path& path, int frequency, int channels, float seconds) {
    // A quarter of a second at 48000 Hz is 12000 frames, and in mono, at two bytes a sample, 24000
    // bytes of data.
    int frames = static_cast<int>(std::lround(seconds * static_cast<float>(frequency)));
    std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header. The 36 is 4 for the WAVE mark, 24 for the
    // format chunk with its header, and 8 for the data chunk's header, so 24000 bytes of data give
    // 24036.
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long and its fields have a fixed order: format 1 for PCM,
    // channels, frame rate, bytes a second, bytes a frame, bits a sample.
    put32(f, 16);
    put16(f, 1);
    put16(f, static_cast<std::uint16_t>(channels));
    put32(f, static_cast<std::uint32_t>(frequency));
    put32(f, static_cast<std::uint32_t>(frequency * channels * 2));
    put16(f, static_cast<std::uint16_t>(channels * 2));
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (int i = 0; i < frames; ++i) {
        // A peak of 16000 out of 32768 is about 0.49, which is why the tests expect a full-volume
        // peak between 0.3 and 0.6.
        double v = 16000.0 * std::sin(2.0 * 3.14159265358979 * 1000.0 * i / frequency);
        // The value goes through a signed 16-bit type first, because converting a negative double
        // straight to an unsigned type is undefined. From there -1 becomes 0xffff, its two's
        // complement form.
        for (int c = 0; c < channels; ++c) put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
}

// Measures the largest distance from zero in either direction. An empty buffer gives 0, the same
// as silence.
float peak(const std::vector<float>& samples) {
    float p = 0.f;
    for (float s : samples) p = std::max(p, std::abs(s));
    return p;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the variable when its audio starts, so it is set before any output exists.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::registerAudioComponents(engine::registry());
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("orrery_sdl_audio_" + std::to_string(getpid()));
        fs::create_directories(dir);
        writeTone(dir / "tone.wav", 48000, 1, 0.25f);
        writeTone(dir / "short.wav", 48000, 1, 0.05f);
    }
    void TearDown() override {
        // The installed output outlives a test unless it is cleared here, and the next test would
        // then start with this one's.
        engine::setAudioOutput(nullptr);
        fs::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
    }

    // An output the test mixes by hand, with the device shut.
    std::shared_ptr<SdlAudioOutput> makeOutput() {
        SdlAudioOptions o;
        o.contentRoot = dir.string();
        // With no device there is no thread taking samples behind the test's back, so a voice
        // moves on only when `render` mixes it.
        o.openDevice = false;
        auto out = std::make_shared<SdlAudioOutput>(o);
        engine::setAudioOutput(out);
        return out;
    }

    AudioSource& makeSource(const std::string& clipPath, bool loop = false) {
        auto& o = h.world().createObject("Speaker");
        auto* s = o.addComponent<AudioSource>();
        // Playing on waking is turned off so that a sound starts exactly where a test calls
        // `play`. The world owns the object, and the returned reference is good only while that
        // object lives.
        s->playOnAwake = false;
        s->loop = loop;
        s->clip = AudioClip::fromPath(clipPath);
        return *s;
    }

    std::vector<float> render(SdlAudioOutput& out, int frames) {
        // The buffer starts at 7, far above any tone, so a sample that the mix failed to write
        // would show up as a wrong peak or a mismatch.
        std::vector<float> buffer(static_cast<std::size_t>(frames * out.channels()), 7.f);
        // Volume, mute and pause set on the sources reach the voices in the update. Mixing without
        // it would play with the previous settings.
        out.update();
        out.mix(buffer.data(), frames);
        return buffer;
    }

    Harness h;
    fs::path dir;
};

TEST_F(SdlAudioTest, ClipLengthBecomesKnownOnPlayWhateverTheFileFormat) {
    struct Case {
        int frequency;
        int channels;
    };
    for (Case c : {Case{48000, 1}, Case{22050, 2}, Case{44100, 1}, Case{11025, 2}}) {
        SCOPED_TRACE(std::to_string(c.frequency) + " Hz, " + std::to_string(c.channels) + " channels");
        std::string name = "f" + std::to_string(c.frequency) + "_" + std::to_string(c.channels) + ".wav";
        writeTone(dir / name, c.frequency, c.channels, 0.5f);
        auto out = makeOutput();
        AudioSource& s = makeSource(name);
        // Making a clip from a path doesn't read its length; the first `play` does.
        EXPECT_FALSE(s.clip->lengthKnown());
        s.play();
        EXPECT_NEAR(s.clip->length, 0.5f, 0.002f);
        // After loading, the clip describes the output's format and not the file's: a 22050 Hz
        // stereo file and a 44100 Hz mono one end up alike.
        EXPECT_EQ(s.clip->channels, out->channels());
        EXPECT_EQ(s.clip->frequency, out->frequency());
        auto mixed = render(*out, 4096);
        EXPECT_GT(peak(mixed), 0.3f);
        EXPECT_LT(peak(mixed), 0.6f);
        // Every channel carries the tone.
        for (std::size_t i = 0; i < mixed.size(); i += 2) EXPECT_FLOAT_EQ(mixed[i], mixed[i + 1]);
    }
}

// Nothing is mixed here, so the end comes from world time alone: 0.1 s is inside the 0.25 s clip
// and 0.1 + 0.2 = 0.3 s is past it.
TEST_F(SdlAudioTest, SourceStopsPlayingWhenItsLoadedClipRunsOut) {
    auto out = makeOutput();
    AudioSource& s = makeSource("tone.wav");
    s.play();
    h.advance(0.1f);
    EXPECT_TRUE(s.isPlaying());
    h.advance(0.2f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SdlAudioTest, GainFollowsVolumeMuteAndListenerVolume) {
    auto out = makeOutput();
    AudioSource& s = makeSource("tone.wav");
    s.play();
    auto reference = render(*out, 2048);
    ASSERT_GT(peak(reference), 0.3f);
    // Stopping makes the next `play` begin at the first sample again, which the sample-by-sample
    // comparison with the reference needs.
    s.stop();

    struct Case {
        const char* what;
        float volume;
        bool mute;
        float listener;
        float factor;
    };
    // The factor is the source's volume, held to at most 1, times the listener's, and 0 when
    // muted: 0.5 * 0.5 = 0.25, while a volume of 3 counts as 1.
    for (Case c : {Case{"half volume", 0.5f, false, 1.f, 0.5f}, Case{"half listener", 1.f, false, 0.5f, 0.5f},
                   Case{"both halved", 0.5f, false, 0.5f, 0.25f}, Case{"over 1 clamps", 3.f, false, 1.f, 1.f},
                   Case{"muted", 1.f, true, 1.f, 0.f}, Case{"silent listener", 1.f, false, 0.f, 0.f}}) {
        SCOPED_TRACE(c.what);
        s.volume = c.volume;
        s.mute = c.mute;
        AudioListener::setVolume(c.listener);
        s.play();
        auto mixed = render(*out, 2048);
        ASSERT_EQ(mixed.size(), reference.size());
        for (std::size_t i = 0; i < mixed.size(); ++i)
            ASSERT_FLOAT_EQ(mixed[i], c.factor * reference[i]) << i;
        s.stop();
    }
    // The listener's volume is static, so the last case's 0 would otherwise silence what follows.
    AudioListener::setVolume(1.f);

    // A change while the voice plays is heard from the next update on.
    s.volume = 1.f;
    s.mute = false;
    s.play();
    // The two halves of 1024 frames make up the 2048 of the reference. The second is compared from
    // the reference's middle on, so the change of volume must not restart the voice.
    auto first = render(*out, 1024);
    s.volume = 0.5f;
    auto second = render(*out, 1024);
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_FLOAT_EQ(first[i], reference[i]);
        ASSERT_FLOAT_EQ(second[i], 0.5f * reference[first.size() + i]);
    }
}

TEST_F(SdlAudioTest, OverlappingVoicesAdd) {
    auto out = makeOutput();
    AudioSource& s = makeSource("tone.wav");
    s.play();
    auto one = render(*out, 1024);
    s.stop();
    s.play();
    // The one-shot adds to the playing clip instead of replacing it: 1 + 0.5 = 1.5 times each
    // sample. The peak stays near 0.73, below full scale, so clipping can't disturb the sum.
    s.playOneShot(AudioClip::fromPath("tone.wav"), 0.5f);
    auto both = render(*out, 1024);
    for (std::size_t i = 0; i < one.size(); ++i) ASSERT_FLOAT_EQ(both[i], one[i] * 1.5f);
    EXPECT_EQ(out->activeVoices(), 2u);
}

TEST_F(SdlAudioTest, StoppedAndPausedVoicesAreSilentAndPauseKeepsThePlace) {
    auto out = makeOutput();
    AudioSource& s = makeSource("tone.wav");
    s.play();
    // The reference is three blocks of 1024 frames, to be matched by the blocks heard before the
    // pause, after it, and after the listener's pause.
    auto reference = render(*out, 3072);
    s.stop();
    EXPECT_EQ(out->activeVoices(), 0u);
    EXPECT_EQ(peak(render(*out, 1024)), 0.f);

    s.play();
    auto first = render(*out, 1024);
    s.pause();
    // These 1024 silent frames must not use up any of the clip; otherwise `second` would begin at
    // frame 2048 of the reference and not at 1024.
    EXPECT_EQ(peak(render(*out, 1024)), 0.f);
    s.unPause();
    auto second = render(*out, 1024);
    // The listener's pause is static and holds back all sources, so it is lifted again before the
    // test goes on.
    AudioListener::setPause(true);
    EXPECT_EQ(peak(render(*out, 1024)), 0.f);
    AudioListener::setPause(false);
    auto third = render(*out, 1024);
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_FLOAT_EQ(first[i], reference[i]);
        ASSERT_FLOAT_EQ(second[i], reference[first.size() + i]);
        ASSERT_FLOAT_EQ(third[i], reference[2 * first.size() + i]);
    }
}

TEST_F(SdlAudioTest, LoopingVoiceWrapsAndOtherVoicesEnd) {
    auto out = makeOutput();
    AudioSource& looping = makeSource("short.wav", true);
    looping.play();
    const int clipFrames = 2400;  // 0.05 s at 48 kHz
    auto mixed = render(*out, clipFrames * 3 + 100);
    // Samples are interleaved, so one pass of the clip is its frames times the channels: 2400 * 2
    // = 4800 in stereo.
    const std::size_t period = static_cast<std::size_t>(clipFrames * out->channels());
    // Each sample must equal the one a whole clip later. The rendering runs 100 frames past the
    // third pass, so the wrap is crossed three times.
    for (std::size_t i = 0; i + period < mixed.size(); ++i) ASSERT_FLOAT_EQ(mixed[i + period], mixed[i]) << i;
    // A silent buffer would repeat perfectly too, so the tail is checked for sound.
    EXPECT_GT(peak(std::vector<float>(mixed.end() - 200, mixed.end())), 0.f);
    EXPECT_EQ(out->activeVoices(), 1u);
    looping.stop();

    AudioSource& once = makeSource("short.wav");
    once.play();
    auto played = render(*out, clipFrames + 500);
    EXPECT_GT(peak(std::vector<float>(played.begin(), played.begin() + static_cast<long>(period))), 0.3f);
    // Past the clip's end the samples must be exactly 0, and the mix that reached the end has also
    // retired the voice.
    EXPECT_EQ(peak(std::vector<float>(played.begin() + static_cast<long>(period), played.end())), 0.f);
    EXPECT_EQ(out->activeVoices(), 0u);
}

TEST_F(SdlAudioTest, DestroyedSourceLosesItsVoice) {
    auto out = makeOutput();
    AudioSource& s = makeSource("tone.wav");
    s.play();
    h.world().destroy(s.gameObject());
    // The step lets the world carry out the destruction, and the update then drops the voice whose
    // source is gone. `s` isn't used after this point.
    h.step();
    out->update();
    EXPECT_EQ(out->activeVoices(), 0u);
    EXPECT_EQ(peak(render(*out, 512)), 0.f);
}

TEST_F(SdlAudioTest, MissingFileWarnsOnceAndDoesNotPlay) {
    auto out = makeOutput();
    AudioSource& a = makeSource("sounds/missing.wav");
    AudioSource& b = makeSource("sounds/missing.wav");
    a.play();
    b.play();
    a.play();
    // Three plays by two sources name the same file and give one warning, so the warning is
    // counted by file and not by source or by call.
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "missing.wav"));
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(out->activeVoices(), 0u);
    EXPECT_EQ(peak(render(*out, 256)), 0.f);
}

TEST_F(SdlAudioTest, DummyDeviceMixesOnItsOwnThread) {
    SdlAudioOptions o;
    o.contentRoot = dir.string();
    auto out = std::make_shared<SdlAudioOutput>(o);
    EXPECT_FALSE(out->deviceOpen()) << "the device waits for the first sound";
    engine::setAudioOutput(out);
    AudioSource& s = makeSource("short.wav");
    s.play();
    ASSERT_TRUE(out->deviceOpen()) << "the dummy driver should open";
    EXPECT_EQ(out->activeVoices(), 1u);
    // The device thread consumes the 0.05 s clip in its own time, so the test polls. The
    // five-second limit turns a stalled device into a failure instead of a hang, and a steady
    // clock isn't moved by changes to the system time.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out->activeVoices() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(out->activeVoices(), 0u) << "the device never consumed the voice";
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
}

TEST_F(SdlAudioTest, NoDeviceWarnsOnceAndPlaysSilentlyWithRightTiming) {
    // Replaces the dummy driver chosen in `SetUp`. The output still comes up without a warning,
    // because the device is first tried when a sound plays.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudioOptions o;
    o.contentRoot = dir.string();
    auto out = std::make_shared<SdlAudioOutput>(o);
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
    engine::setAudioOutput(out);
    AudioSource& s = makeSource("tone.wav");
    s.play();
    EXPECT_FALSE(out->deviceOpen());
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "No sound device"));
    // The file is loaded even without a device, so its length is known and world time can end the
    // sound: still playing at 0.1 s, over at 0.3 s. No voice is made, and later steps add no
    // second warning.
    EXPECT_NEAR(s.clip->length, 0.25f, 0.001f);
    EXPECT_EQ(out->activeVoices(), 0u);
    EXPECT_EQ(peak(render(*out, 512)), 0.f);
    h.advance(0.1f);
    EXPECT_TRUE(s.isPlaying());
    h.advance(0.2f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
}

}  // namespace

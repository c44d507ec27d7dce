/*
 * Checks that a clip's length is read from the header of its WAV file and that scenes use it. The
 * first tests hand bytes straight to the header reader, both well formed and broken. The fixture
 * then writes files into a temporary content folder, builds a scene whose sources name them, and
 * loads it, so the files must be written before the scene is loaded. No audio output is set here,
 * so a clip's end comes from its length and the harness's time alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/audio/wav_header.h"
#include "engine/core/registry.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "tests/engine/audio/wav_bytes.h"

using engine::AudioSource;
using engine::readWavHeader;
using engine::testing::Harness;

namespace {

using audio_test::Bytes;
using audio_test::put;
using audio_test::put32;
using audio_test::wav;
using audio_test::WavSpec;

TEST(WavHeader, LengthComesFromTheFormatAndDataChunks) {
    struct Case {
        WavSpec spec;
        float seconds;
    };
    // Seconds are frames divided by frequency, whatever the channels or sample size: 11025 / 22050
    // = 0.5 and 12000 / 8000 = 1.5. A file with no frames is valid and lasts 0 s.
    for (const Case& c : {Case{{22050, 2, 16, 11025}, 0.5f}, Case{{8000, 1, 8, 12000}, 1.5f},
                          Case{{44100, 1, 16, 441, true}, 0.01f}, Case{{48000, 6, 24, 0}, 0.f}}) {
        SCOPED_TRACE(std::to_string(c.spec.frequency) + " Hz");
        std::string error;
        auto h = readWavHeader(wav(c.spec), error);
        ASSERT_TRUE(h) << error;
        EXPECT_EQ(h->channels, c.spec.channels);
        EXPECT_EQ(h->frequency, static_cast<int>(c.spec.frequency));
        EXPECT_EQ(h->frames, c.spec.frames);
        EXPECT_FLOAT_EQ(h->seconds(), c.seconds);
    }
}

TEST(WavHeader, MalformedFilesAreRefusedWithAReason) {
    Bytes good = wav({});
    Bytes notRiff = good;
    notRiff[0] = 'X';
    Bytes noChannels = good;
    // The channel count is 16 bits wide and follows the 12 byte RIFF header, the 8 byte chunk
    // header and the 2 byte format tag: 12 + 8 + 2 = 22. Both bytes must be cleared.
    noChannels[22] = 0;  // channel count
    noChannels[23] = 0;
    Bytes dataFirst;
    put(dataFirst, "RIFF");
    // The RIFF size counts what follows it: 4 bytes of WAVE and 8 of the empty data chunk's
    // header. The size is right, so only the missing format can be the cause of refusal.
    put32(dataFirst, 12);
    put(dataFirst, "WAVE");
    put(dataFirst, "data");
    put32(dataFirst, 0);
    Bytes headerOnly(good.begin(), good.begin() + 12);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* says;
    };
    // The message is checked as well as the refusal, so a file turned down for the wrong reason
    // fails. The cut at 30 bytes falls inside the format chunk, whose contents start at byte 20.
    const Case cases[] = {
        {"empty", {}, "not a WAVE"},
        {"not riff", notRiff, "not a WAVE"},
        {"no channels", noChannels, "no channels"},
        {"data before format", dataFirst, "before its format"},
        {"no chunks", headerOnly, "no format chunk"},
        {"truncated data", wav({.missingBytes = 100}), "ends inside"},
        {"cut in the format", Bytes(good.begin(), good.begin() + 30), "ends inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(readWavHeader(c.bytes, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

class ClipAssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerAudioComponents(engine::registry());
        h.world().scenes().addSource(std::make_shared<engine::ContentFolder>(dir.path("content")));
        std::filesystem::create_directories(dir.path("content/audio"));
    }
    void write(const std::string& path, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before a scene loads them. It does not create folders, so the folder must already
        // exist.
        std::ofstream(dir.path(path), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A scene "S" with one playing source per (object, clip value).
    void addSources(const std::vector<std::pair<std::string, std::string>>& sources) {
        std::string objects;
        int id = 0;
        for (auto& [name, clip] : sources) {
            ++id;
            objects += (id > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) +
                       R"(, "name": ")" + name +
                       R"(", "components": [{"type": "AudioSource", "fields": {"clip": )" + clip +
                       R"(, "volume": 0.5}}]})";
        }
        h.addScene("S", R"({"scene": "S", "objects": [)" + objects + "]}");
    }
    // The object and its source must exist, as neither pointer is checked.
    AudioSource& source(const std::string& name) { return *h.find(name)->getComponent<AudioSource>(); }

    // Declared before the harness and so destroyed after it: the folder outlasts the world that
    // reads from it.
    engine::testing::TempDir dir{"orrery_clips"};
    Harness h;
};

TEST_F(ClipAssetTest, AClipNamedByPathKnowsItsLengthHeadlessAndEnds) {
    write("content/audio/half.wav", wav({22050, 2, 16, 11025}));
    addSources({{"A", R"("audio/half.wav")"}, {"B", R"("audio/half.wav")"}});
    ASSERT_TRUE(h.loadScene("S"));
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
    AudioSource& a = source("A");
    ASSERT_TRUE(a.clip);
    EXPECT_FLOAT_EQ(a.clip->length, 0.5f);
    EXPECT_EQ(a.clip->name, "half");
    // Two sources naming one path share a single clip.
    EXPECT_EQ(a.clip, source("B").clip);
    h.step();
    EXPECT_TRUE(a.isPlaying());
    h.advance(0.4f);
    EXPECT_TRUE(a.isPlaying());
    // The total is now more than 0.6 s, past the clip's 0.5 s.
    h.advance(0.2f);
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(ClipAssetTest, ABadClipIsOneLoadErrorAndASilentClip) {
    write("content/audio/half.wav", wav({}));
    write("content/audio/noise.wav", Bytes{'n', 'o', 'i', 's', 'e'});
    write("content/audio/cut.wav", wav({.missingBytes = 10}));
    struct Case {
        const char* object;
        const char* clip;
        const char* says;
    };
    // Escape leads out of the content folder and back to a good file, so it is refused for the
    // form of its path and not because nothing is there.
    const Case cases[] = {
        {"Missing", R"("audio/none.wav")", "audio/none.wav"},
        {"Noise", R"("audio/noise.wav")", "not a WAVE"},
        {"Cut", R"("audio/cut.wav")", "ends inside"},
        {"Escape", R"("../content/audio/half.wav")", "refused"},
        {"Rooted", R"("/audio/half.wav")", "refused"},
    };
    std::vector<std::pair<std::string, std::string>> sources{{"Good", R"("audio/half.wav")"}};
    for (const Case& c : cases) sources.emplace_back(c.object, c.clip);
    addSources(sources);
    // Bad clips do not fail the load: the scene still comes up and the errors go to the log.
    ASSERT_TRUE(h.loadScene("S"));
    h.step();
    // Exactly one error for each bad clip, and none for the good one.
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), std::size(cases));
    EXPECT_TRUE(source("Good").isPlaying());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "memory:S: object '" + std::string(c.object) +
                                                                  "': field 'AudioSource.clip'"));
        // The object's name and the reason must stand in the same log line, so an error about
        // another object cannot satisfy the check.
        bool reason = false;
        for (const auto& line : h.log().lines())
            reason = reason || (line.text.find(std::string("'") + c.object + "'") != std::string::npos &&
                                line.text.find(c.says) != std::string::npos);
        EXPECT_TRUE(reason);
        AudioSource& s = source(c.object);
        // A bad clip leaves a clip of length 0 and not a null pointer, and the source does not
        // play it.
        ASSERT_TRUE(s.clip);
        EXPECT_EQ(s.clip->length, 0.f);
        EXPECT_FALSE(s.isPlaying());
        // Other fields of the object still load.
        EXPECT_FLOAT_EQ(s.volume, 0.5f);
    }
}

}  // namespace

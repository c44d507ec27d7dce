/*
 * Tests the bundle packer at two levels: the library calls that read a chapter folder and zip it,
 * and the command-line entry point that writes an encrypted bundle with a JSON record beside it.
 * The fixture gives each test its own scratch folder and captures the tool's output and error
 * text. Library tests mostly build small chapters there, while the command-line tests pack a
 * chapter from the source tree and open the result with the engine's own decryption and archive
 * code.
 */
#include "tools/orrery_bundle/pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/crypto/crypto.h"
#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using bundle_pack::Bytes;

// Base64 of 16 bytes: 24 characters make 18 bytes, less 2 for the padding. That is also a valid
// key length, which lets one refusal case below pass it as --key.
const std::string kIv = "T3JyZXJ5Q2hhcHRlcklWMQ==";

class Packer : public ::testing::Test {
  protected:
    // The process id and test name keep parallel runs apart. Removing the folder first clears
    // anything left by an earlier run that ended before TearDown and had the same id.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("orrery_pack_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Creates missing parent folders and replaces an existing file, which lets a test rewrite one
    // manifest many times.
    void write(const fs::path& relative, std::string_view text) {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }
    static std::string readText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Both streams are emptied first, so after a call they hold the text of that run alone.
    int run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return bundle_pack::run(args, out_, err_);
    }
    // Lives in the source tree, so tests only read from it and send their output to dir_.
    fs::path fixture() const {
        return fs::path(engine::testing::sourceDir()) / "tests/engine/scene/bundle/fixture/fractions";
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(Packer, WithoutAManifestOneIsMadeFromTheScenesFolder) {
    write("g7/shapes/scenes/Triangles.json", R"({"objects": []})");
    write("g7/shapes/scenes/Angles.json", R"({"objects": []})");
    write("g7/shapes/scenes/readme.txt", "not a scene");
    write("g7/shapes/resources/Ruler.json", R"({"objects": [{"name": "Ruler"}]})");
    write("g7/shapes/.DS_Store", "editor litter");
    std::string error;
    auto chapter = bundle_pack::readChapter(dir_ / "g7/shapes", error);
    ASSERT_TRUE(chapter) << error;
    // The name comes from the last folder, "shapes", and not from its parent "g7".
    EXPECT_EQ(chapter->manifest.name, "shapes");
    ASSERT_EQ(chapter->manifest.scenes.size(), 2u);
    // Triangles was written first, so finding Angles at index 0 shows that scenes are ordered by
    // name and not by creation.
    EXPECT_EQ(chapter->manifest.scenes[0].name, "Angles");
    EXPECT_EQ(chapter->manifest.scenes[0].path, "scenes/Angles.json");
    EXPECT_EQ(chapter->manifest.scenes[1].name, "Triangles");
    std::vector<std::string> paths;
    for (auto& f : chapter->files) paths.push_back(f.path);
    // The order is by byte value: "T" (0x54) sorts before "r" (0x72), so Triangles.json precedes
    // readme.txt. The text file is packed although it is no scene, while the dot file is left out.
    EXPECT_EQ(paths, (std::vector<std::string>{"manifest.json", "resources/Ruler.json", "scenes/Angles.json",
                                               "scenes/Triangles.json", "scenes/readme.txt"}));
    // The generated manifest exists only in memory, so its bytes are parsed back with the engine's
    // parser to show that the engine can read it.
    std::string manifest(chapter->files[0].data.begin(), chapter->files[0].data.end());
    auto parsed = engine::parseManifest(manifest, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->scenes.size(), 2u);
    EXPECT_EQ(parsed->resources, "resources");
}

// Each given value differs from what the folder would suggest: "Ratios" against "c", "RatioMenu"
// against the file menu.json, and "res" against "resources". A manifest rebuilt from the folder
// would therefore fail here.
TEST_F(Packer, AGivenManifestIsKeptAndChecked) {
    write(
        "c/manifest.json",
        R"({"name": "Ratios", "scenes": [{"name": "RatioMenu", "path": "scenes/menu.json"}], "resources": "res"})");
    write("c/scenes/menu.json", R"({"objects": []})");
    std::string error;
    auto chapter = bundle_pack::readChapter(dir_ / "c", error);
    ASSERT_TRUE(chapter) << error;
    EXPECT_EQ(chapter->manifest.name, "Ratios");
    EXPECT_EQ(chapter->manifest.scenes.front().name, "RatioMenu");
    EXPECT_EQ(chapter->manifest.resources, "res");

    struct Case {
        const char* manifest;
        const char* error;
    };
    // Each case replaces the same manifest.json, while scenes/menu.json stays in place, so the
    // "a/b" case has a scene that exists and fails for its name. The case without a name also has
    // an empty scene list, and the name is what must be reported.
    const Case cases[] = {
        {R"({"name": "R", "scenes": [{"name": "Gone", "path": "scenes/gone.json"}]})",
         "which the folder lacks"},
        {R"({"name": "R", "scenes": []})", "has no scenes"},
        {R"({"name": "a/b", "scenes": [{"name": "M", "path": "scenes/menu.json"}]})", "cannot name a file"},
        {R"({"scenes": []})", "no \"name\""},
        {R"({"name": "R", "scenes": [{"name": "M", "path": "../menu.json"}]})", "outside the archive"},
    };
    for (auto& c : cases) {
        write("c/manifest.json", c.manifest);
        EXPECT_FALSE(bundle_pack::readChapter(dir_ / "c", error)) << c.manifest;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    EXPECT_FALSE(bundle_pack::readChapter(dir_ / "none", error));
}

// Compares whole archives byte for byte, so the zip's own metadata must repeat as well as the
// packed contents.
TEST_F(Packer, EqualInputGivesEqualZips) {
    std::string error;
    auto chapter = bundle_pack::readChapter(fixture(), error);
    ASSERT_TRUE(chapter) << error;
    auto a = bundle_pack::zipFiles(chapter->files, error);
    auto b = bundle_pack::zipFiles(chapter->files, error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(*a, *b);
}

TEST_F(Packer, TheToolWritesABundleAndARecordThatOpenWithTheRecordsKey) {
    fs::path out = dir_ / "bundles";
    // Asks for 24 bytes because the default is 32, as the second run shows; the key length in the
    // record then proves that the option took effect.
    ASSERT_EQ(run({"--in", fixture().string(), "--out", out.string(), "--iv", kIv, "--key-bytes", "24"}), 0)
        << err_.str();
    auto record = nlohmann::json::parse(readText(out / "fractions.json"));
    EXPECT_EQ(record["name"], "fractions");
    EXPECT_EQ(record["sceneName"], "Fractions");
    EXPECT_EQ(record["bundleFile"], "fractions.bundle");
    std::string key = record["encKey"];
    EXPECT_EQ(engine::crypto::base64Decode(key)->size(), 24u);
    EXPECT_EQ(out_.str().find(key), std::string::npos) << "the tool never prints the key";

    std::string bundleText = readText(out / "fractions.bundle");
    Bytes encrypted(bundleText.begin(), bundleText.end());
    std::string error;
    // The key comes from the record but the IV is the one passed on the command line, so whoever
    // opens a bundle must have both.
    auto zip = engine::decryptBundle(encrypted, key, kIv, error);
    ASSERT_TRUE(zip) << error;
    auto bundle = engine::Bundle::fromArchive(*zip, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->scenePaths().front(), "scenes/Fractions.json");
    EXPECT_TRUE(bundle->readFile("manifest.json"));

    // A fresh key each run unless one is given.
    ASSERT_EQ(run({"--in", fixture().string(), "--out", out.string(), "--iv", kIv}), 0) << err_.str();
    // The later runs write to the same folder and replace the record, so it is read again after
    // each one.
    std::string again = nlohmann::json::parse(readText(out / "fractions.json"))["encKey"];
    EXPECT_NE(again, key);
    EXPECT_EQ(engine::crypto::base64Decode(again)->size(), 32u);
    // A 16-byte key is the shortest length accepted, and the record must hold the given base64
    // text unchanged.
    const std::string given = engine::crypto::base64Encode(Bytes(16, 0x42));
    ASSERT_EQ(run({"--in", fixture().string(), "--out", out.string(), "--iv", kIv, "--key", given}), 0)
        << err_.str();
    EXPECT_EQ(nlohmann::json::parse(readText(out / "fractions.json"))["encKey"], given);
}

// Status 2 means the arguments themselves were refused, and 1 means they were well formed but the
// input folder could not be used.
TEST_F(Packer, BadCommandLinesAreRefused) {
    std::string in = fixture().string(), out = (dir_ / "o").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* error;
    };
    // "AAAA" decodes to 3 bytes, which is wrong for an IV and for a key, hence "not 3". In the
    // "not both" case the key is 16 bytes and --key-bytes says 16, so the pair is refused even
    // when the two agree.
    const Case cases[] = {
        {{"--out", out, "--iv", kIv}, 2, "--in is required"},
        {{"--in", in, "--iv", kIv}, 2, "--out is required"},
        {{"--in", in, "--out", out}, 2, "--iv is required"},
        {{"--in", in, "--out", out, "--iv"}, 2, "--iv needs a value"},
        {{"--in", in, "--out", out, "--iv", kIv, "--fast"}, 2, "unknown argument --fast"},
        {{"--in", in, "--out", out, "--iv", "AAAA"}, 2, "--iv must be 16 bytes"},
        {{"--in", in, "--out", out, "--iv", kIv, "--key-bytes", "20"}, 2, "16, 24 or 32"},
        {{"--in", in, "--out", out, "--iv", kIv, "--key", "AAAA"}, 2, "16, 24 or 32 bytes, not 3"},
        {{"--in", in, "--out", out, "--iv", kIv, "--key", kIv, "--key-bytes", "16"}, 2, "not both"},
        {{"--in", (dir_ / "none").string(), "--out", out, "--iv", kIv}, 1, "is not a folder"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << c.error;
        EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
    }
    // All the cases that name an output use this one path, so a single check at the end shows that
    // no refused run created it.
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace

/*
 * Follows an encrypted chapter from its bytes to an open scene, and checks what stays untouched
 * when a step on that way fails. Most tests zip and encrypt the fixture chapter, queue it with
 * loadBundleFromMemoryAsync, step one frame so that the work is done, and then look at the Bundles
 * store of the world, its scene sources and its log. A loaded bundle adds a scene source to the
 * world, which is why its scenes then open by name. The last tests cover files on disk, the
 * lifetime of the store and the names an archive entry may have.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "bundle_fixture.h"
#include "engine/core/component.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

using engine::BundleLoad;
using engine::Bundles;
using engine::testing::Harness;
using namespace bundle_test;

namespace {

namespace fs = std::filesystem;

// loadNextFrame uses this IV by default, so a test that encrypts with it has only the key to pass.
const Bytes kIv = patternBytes(16, 7);

// Each test gets a fresh world with the scene Home open. Its one object, HomeMenu, serves as a
// marker: while it can be found, no other scene has replaced Home.
class BundleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.addScene("Home", R"({"scene": "Home", "objects": [{"id": 1, "name": "HomeMenu"}]})");
        ASSERT_TRUE(h.loadScene("Home"));
    }

    // Returns a finished load whether it succeeded or not, so callers must look at bundle and
    // error themselves. The check before the step pins down that nothing is decrypted or unpacked
    // inside the call itself.
    std::shared_ptr<BundleLoad> loadNextFrame(Bytes encrypted, const std::string& key,
                                              const std::string& iv = b64(kIv)) {
        auto op = engine::loadBundleFromMemoryAsync(h.world(), std::move(encrypted), key, iv);
        EXPECT_FALSE(op->isDone()) << "the work belongs to the next frame";
        h.step();
        EXPECT_TRUE(op->isDone());
        return op;
    }

    // True once the scene has replaced the current one.
    bool open(const std::string& scene) {
        // A load that is still pending after two frames counts as not opened, just like a failed
        // one.
        auto op = h.world().scenes().loadSceneAsync(scene);
        h.step(2);
        return op->isDone() && !op->failed;
    }

    Bundles& bundles() { return Bundles::of(h.world()); }

    Harness h;
    Bytes key = patternBytes(32, 1);
};

// The parameter is the length of the AES key in bytes; the test body runs once for each length
// listed below.
class KeyLength : public BundleTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(KeyLength, PackedChapterLoadsAndItsScenesOpenByName) {
    Bytes k = patternBytes(GetParam(), 3);
    std::string error;
    auto packed = bundle_pack::packChapter(fixtureChapter(), k, kIv, error);
    ASSERT_TRUE(packed) << error;
    EXPECT_EQ(packed->sceneName, "Fractions");
    // AES works on blocks of 16 bytes and the padding fills up the last one, so a whole number of
    // blocks must come out.
    EXPECT_EQ(packed->encrypted.size() % 16, 0u);

    auto op = loadNextFrame(packed->encrypted, packed->keyBase64);
    ASSERT_TRUE(op->bundle) << op->error;
    auto& bundle = *op->bundle;
    EXPECT_EQ(bundle.name(), "fractions");
    EXPECT_EQ(bundle.scenePaths(),
              (std::vector<std::string>{"scenes/Fractions.json", "scenes/Fractions_Quiz.json"}));
    EXPECT_EQ(bundle.sceneNames(), (std::vector<std::string>{"Fractions", "Fractions_Quiz"}));
    EXPECT_EQ(bundles().lastLoaded(), op->bundle);
    // The expected bytes come from the source folder, so this compares the file before packing
    // with the file after unpacking.
    std::ifstream media(fixtureChapterDir() / "media/notes.bin", std::ios::binary);
    EXPECT_EQ(bundle.readFile("media/notes.bin"),
              Bytes(std::istreambuf_iterator<char>(media), std::istreambuf_iterator<char>()));
    EXPECT_FALSE(bundle.readFile("media/none.bin"));

    ASSERT_TRUE(open("Fractions"));
    // The chapter's scene replaces Home instead of being added to it.
    EXPECT_EQ(h.find("HomeMenu"), nullptr);
    auto* board = h.find("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->tag, "Board");
    auto* half = h.find("Half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->parent(), board);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Fractions");
    // A bundle's scenes are numbered after the app's build list, which this world has none of.
    EXPECT_EQ(h.world().scenes().activeSceneIndex(), 0);

    // The bundle's templates load by name like the content folder's.
    auto* marker = h.world().resources().load("Marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(h.world().instantiate(*marker).name, "Marker(Clone)");

    // The key must stay out of the log on the successful path too, not just in error messages.
    EXPECT_FALSE(h.log().contains(packed->keyBase64));
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

// These are the key lengths of AES-128, AES-192 and AES-256.
INSTANTIATE_TEST_SUITE_P(Aes, KeyLength, ::testing::Values(16, 24, 32));

TEST(BundleDecryptor, RefusesKeysAndIvsAesCannotTake) {
    struct Case {
        std::string key;
        std::string iv;
        std::string why;
    };
    // Lengths are counted after decoding: the 20-byte key is 28 characters of Base64, yet the
    // message has to say 20. In the last two cases the key is valid, so only the IV can be the
    // reason for the refusal.
    const std::vector<Case> cases = {
        {"not base64!", b64(kIv), "not Base64"},
        {b64(patternBytes(20, 1)), b64(kIv), "20 bytes"},
        {"", b64(kIv), "0 bytes"},
        {b64(patternBytes(16, 1)), b64(patternBytes(8, 1)), "IV"},
        {b64(patternBytes(16, 1)), "not*base64!", "IV is not Base64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(engine::BundleDecryptor::make(c.key, c.iv, error).has_value());
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // Searching for an empty string always matches at 0, and a very short key could turn up in
        // the message by chance, so only longer keys are looked for.
        if (c.key.size() > 8) {
            EXPECT_EQ(error.find(c.key), std::string::npos) << "the key is in the error";
        }
    }
}

// The way the shell drives it: a timed step waits on the load, then on the scene.
class ChapterOpener : public engine::Behaviour {
  public:
    Bytes bytes;
    std::string key, iv, scene;
    std::vector<std::string> trace;

    engine::Step run() {
        auto load = engine::loadBundleFromMemoryAsync(world(), bytes, key, iv);
        co_await load;
        trace.push_back(load->bundle ? "loaded" : "failed");
        // A failed load ends the step here, leaving "failed" as the whole trace.
        if (!load->bundle) co_return;
        auto op = world().scenes().loadSceneAsync(scene);
        co_await op;
        trace.push_back(op->failed ? "no scene" : "opened");
    }
};

TEST_F(BundleTest, ATimedStepAwaitsTheLoadThenTheScene) {
    auto& host = h.world().createObject("Opener");
    // Opening the chapter's scene destroys the objects of the current one. Without this the opener
    // would go with Home while its step is still waiting, and "opened" would never be recorded.
    h.world().dontDestroyOnLoad(host);
    auto* opener = host.addComponent<ChapterOpener>();
    opener->bytes = encrypt(zipOf(fixtureChapter().files), key, kIv);
    opener->key = b64(key);
    opener->iv = b64(kIv);
    opener->scene = "Fractions_Quiz";
    opener->startStep(opener->run());
    // Enough frames for both waits: the load takes one, and the scene change needs more.
    h.step(4);
    EXPECT_EQ(opener->trace, (std::vector<std::string>{"loaded", "opened"}));
    EXPECT_NE(h.find("QuizPanel"), nullptr);
}

TEST_F(BundleTest, EveryFailureIsReportedAndChangesNothing) {
    auto chapter = fixtureChapter();
    Bytes zip = zipOf(chapter.files);
    // A good bundle goes in first, so that the checks in the loop can tell a store left alone from
    // one that was emptied.
    ASSERT_TRUE(loadNextFrame(encrypt(zip, key, kIv), b64(key))->bundle);
    auto good = bundles().lastLoaded();
    size_t sources = h.world().scenes().sources().size();

    // A stored (uncompressed) zip with one scene byte changed fails its checksum.
    Bytes corrupt = zipOf(chapter.files, {.compress = false});
    const std::string needle = "Quarter";
    // Uncompressed entries hold the scene text literally, so the word can be found in the archive.
    // Swapping Q for q keeps every length and offset intact, which leaves the checksum as the one
    // thing that no longer fits.
    auto at = std::search(corrupt.begin(), corrupt.end(), needle.begin(), needle.end());
    ASSERT_NE(at, corrupt.end());
    *at = 'q';

    auto without = [&](const std::string& path) {
        auto files = chapter.files;
        std::erase_if(files, [&](auto& f) { return f.path == path; });
        return files;
    };
    // The extra entry goes last, after a complete and valid chapter, so one bad name at the end
    // must be enough to refuse the whole archive.
    auto with = [&](std::string path, std::string_view data) {
        auto files = chapter.files;
        files.push_back({std::move(path), text(data)});
        return files;
    };
    // The original manifest is removed first, since the archive would otherwise hold two entries
    // of that name.
    auto withManifest = [&](std::string_view manifest) {
        auto files = without("manifest.json");
        files.insert(files.begin(), {"manifest.json", text(manifest)});
        return files;
    };
    Bytes encrypted = encrypt(zip, key, kIv);
    // Taking 7 bytes off a multiple of 16 leaves a broken block. Taking 16 off leaves whole
    // blocks, so the length alone cannot give that loss away, and its case below accepts any error
    // wording.
    Bytes truncated(encrypted.begin(), encrypted.end() - 7);
    Bytes blockShort(encrypted.begin(), encrypted.end() - 16);

    // error is a piece of text the load's message must contain, not the whole message.
    struct Case {
        const char* what;
        Bytes bytes;
        std::string key;
        std::string iv;
        engine::BundleLimits limits;
        const char* error;
    };
    // Each of these lowers one limit and leaves the others at their defaults, so the refusal can
    // only come from the limit being tested. The total of 200, for example, is passed by the sum
    // of the files while the limit for a single entry stays as it was.
    engine::BundleLimits tinyEntries;
    tinyEntries.maxEntryBytes = 32;
    engine::BundleLimits tinyArchive;
    tinyArchive.maxArchiveBytes = 100;
    engine::BundleLimits tinyTotal;
    tinyTotal.maxTotalBytes = 200;
    engine::BundleLimits fewEntries;
    // The fixture chapter has 5 entries, as the expected message says.
    fewEntries.maxEntries = 2;
    const Case cases[] = {
        {"wrong key", encrypted, b64(patternBytes(32, 99)), b64(kIv), {}, "do not decrypt"},
        {"key not Base64", encrypted, "not*base64!", b64(kIv), {}, "key is not Base64"},
        {"key of 20 bytes", encrypted, b64(patternBytes(20, 1)), b64(kIv), {}, "AES takes 16, 24 or 32"},
        {"IV of 8 bytes", encrypted, b64(key), b64(patternBytes(8, 1)), {}, "IV is 8 bytes"},
        {"truncated inside a block", truncated, b64(key), b64(kIv), {}, "do not decrypt"},
        {"truncated by a block", blockShort, b64(key), b64(kIv), {}, ""},
        {"empty download", {}, b64(key), b64(kIv), {}, "empty"},
        {"not a zip",
         encrypt(text("plain words, no archive"), key, kIv),
         b64(key),
         b64(kIv),
         {},
         "not a zip"},
        {"corrupt entry", encrypt(corrupt, key, kIv), b64(key), b64(kIv), {}, "is corrupt"},
        {"no manifest",
         encrypt(zipOf(without("manifest.json")), key, kIv),
         b64(key),
         b64(kIv),
         {},
         "no manifest.json"},
        {"manifest not JSON",
         encrypt(zipOf(withManifest("{name: ")), key, kIv),
         b64(key),
         b64(kIv),
         {},
         "not a JSON record"},
        {"manifest scene missing",
         encrypt(zipOf(withManifest(
                     R"({"name": "x", "scenes": [{"name": "Gone", "path": "scenes/Gone.json"}]})")),
                 key, kIv),
         b64(key),
         b64(kIv),
         {},
         "which the archive lacks"},
        {"entry leaving the archive",
         encrypt(zipOf(with("../evil.json", "{}")), key, kIv),
         b64(key),
         b64(kIv),
         {},
         "leaves the archive"},
        {"absolute entry",
         encrypt(zipOf(with("/etc/evil", "{}")), key, kIv),
         b64(key),
         b64(kIv),
         {},
         "leaves the archive"},
        {"oversize entry", encrypted, b64(key), b64(kIv), tinyEntries, "more than the limit of 32"},
        {"oversize archive", encrypted, b64(key), b64(kIv), tinyArchive, "more than the limit of 100"},
        {"files adding up past the limit", encrypted, b64(key), b64(kIv), tinyTotal, "add up to more than"},
        {"too many entries", encrypted, b64(key), b64(kIv), fewEntries,
         "5 entries, more than the limit of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.log().clear();
        // Limits stay set on the store between loads, so they are set for every case; the default
        // ones undo what an earlier case lowered.
        bundles().setLimits(c.limits);
        auto op = loadNextFrame(c.bytes, c.key, c.iv);
        EXPECT_EQ(op->bundle, nullptr);
        EXPECT_NE(op->error.find(c.error), std::string::npos) << op->error;
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Cannot load the bundle"));
        EXPECT_FALSE(h.log().contains(c.key)) << "keys never reach the log";
        // The earlier bundle is still the latest and the only one, no scene source was added or
        // dropped, and Home is still open.
        EXPECT_EQ(bundles().lastLoaded(), good);
        EXPECT_EQ(bundles().loaded().size(), 1u);
        EXPECT_EQ(h.world().scenes().sources().size(), sources);
        EXPECT_NE(h.find("HomeMenu"), nullptr);
        EXPECT_EQ(h.world().scenes().activeSceneName(), "Home");
    }
}

// Having a bundle loaded does not make an unknown name acceptable: the request fails, the log
// names the scene, and Home stays open.
TEST_F(BundleTest, ASceneTheBundleLacksDoesNotOpen) {
    ASSERT_TRUE(loadNextFrame(encrypt(zipOf(fixtureChapter().files), key, kIv), b64(key))->bundle);
    h.log().clear();
    EXPECT_FALSE(open("Decimals"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Decimals"));
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Home");
    EXPECT_NE(h.find("HomeMenu"), nullptr);
}

TEST_F(BundleTest, ScenesCanBeReadByPathAndResourcesStayInTheirFolder) {
    auto op = loadNextFrame(encrypt(zipOf(fixtureChapter().files), key, kIv), b64(key));
    ASSERT_TRUE(op->bundle);
    auto byName = op->bundle->scene("Fractions");
    auto byPath = op->bundle->scene("scenes/Fractions.json");
    ASSERT_TRUE(byName && byPath);
    EXPECT_EQ(byName->text, byPath->text);
    // The text carries the name of its entry, so messages about the scene can say where it came
    // from.
    EXPECT_NE(byName->file.find("scenes/Fractions.json"), std::string::npos);
    EXPECT_TRUE(op->bundle->resource("Marker"));
    // Resource names are looked up inside the resource folder. The manifest and the scene both
    // exist in the archive, but neither may be reached this way, by climbing out or by naming
    // another folder.
    EXPECT_FALSE(op->bundle->resource("../manifest"));
    EXPECT_FALSE(op->bundle->resource("scenes/Fractions"));
}

TEST_F(BundleTest, ReloadingAChapterReplacesItsOlderCopy) {
    Bytes encrypted = encrypt(zipOf(fixtureChapter().files), key, kIv);
    auto first = loadNextFrame(encrypted, b64(key))->bundle;
    auto second = loadNextFrame(encrypted, b64(key))->bundle;
    ASSERT_TRUE(first && second);
    // Both pointers are held, so the first bundle is still alive and its address cannot have been
    // reused for the second. The same bytes therefore gave a new object, and the store swapped it
    // in under the shared name.
    EXPECT_NE(first, second);
    EXPECT_EQ(bundles().loaded(), (std::vector<std::shared_ptr<engine::Bundle>>{second}));
    EXPECT_EQ(bundles().lastLoaded(), second);
    EXPECT_EQ(bundles().find("fractions"), second);
    EXPECT_TRUE(open("Fractions"));
}

TEST_F(BundleTest, UnloadingAllMakesTheirScenesUnknown) {
    ASSERT_TRUE(loadNextFrame(encrypt(zipOf(fixtureChapter().files), key, kIv), b64(key))->bundle);
    // Counted while the bundle is loaded, so it includes the bundle's own source; unloading must
    // take away exactly that one.
    size_t sources = h.world().scenes().sources().size();
    bundles().unloadAll();
    EXPECT_TRUE(bundles().loaded().empty());
    EXPECT_EQ(bundles().lastLoaded(), nullptr);
    EXPECT_EQ(h.world().scenes().sources().size(), sources - 1);
    EXPECT_TRUE(bundles().clearCache());
    EXPECT_FALSE(open("Fractions"));
    EXPECT_NE(h.find("HomeMenu"), nullptr);
}

TEST_F(BundleTest, LoadsFromAFileOfTheDataFolderPlainOrEncrypted) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("orrery_bundle_file_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Bytes zip = zipOf(fixtureChapter().files);
    auto write = [&](const char* name, const Bytes& bytes) {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before its path is handed to the loader.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return dir / name;
    };
    // Without a key the file is read as a plain zip. loadFromFile returns the bundle directly, so
    // no frame has to be stepped.
    auto plain = bundles().loadFromFile(write("scene", zip));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->scenePaths().front(), "scenes/Fractions.json");
    // This is the same chapter again, now encrypted, and it becomes the latest bundle in place of
    // the plain one.
    auto sealed = bundles().loadFromFile(write("scene.bundle", encrypt(zip, key, kIv)), b64(key), b64(kIv));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(bundles().lastLoaded(), sealed);
    EXPECT_TRUE(open("Fractions"));

    h.log().clear();
    EXPECT_FALSE(bundles().loadFromFile(dir / "missing"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Cannot load the bundle file missing"));
    EXPECT_EQ(bundles().lastLoaded(), sealed);
    fs::remove_all(dir);
}

TEST(BundleWorlds, ABundleStoreEndsWithItsWorld) {
    Bytes key = patternBytes(16, 5);
    Bytes encrypted = encrypt(zipOf(fixtureChapter().files), key, kIv);
    {
        Harness first;
        // The returned handle is dropped at once, yet the load still completes in the next step,
        // so it does not depend on the caller keeping it.
        engine::loadBundleFromMemoryAsync(first.world(), encrypted, b64(key), b64(kIv));
        first.step();
        ASSERT_EQ(Bundles::of(first.world()).loaded().size(), 1u);
        // A load still pending when the world ends never completes and leaks nothing.
        engine::loadBundleFromMemoryAsync(first.world(), encrypted, b64(key), b64(kIv));
    }
    Harness second;
    // Neither the loaded bundle nor the pending load of the first world shows up here, and the new
    // world can load the same bytes itself.
    EXPECT_TRUE(Bundles::of(second.world()).loaded().empty());
    auto op = engine::loadBundleFromMemoryAsync(second.world(), encrypted, b64(key), b64(kIv));
    second.step();
    EXPECT_TRUE(op->bundle);
}

TEST(BundleEntryNames, OnlyRelativeNamesInsideTheArchivePass) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots count only when they make up a whole path part, so "a..b" and "..hidden" pass.
    // Backslashes separate parts just as slashes do, and a leading separator or a drive letter
    // makes a name absolute.
    const Case cases[] = {
        {"manifest.json", true},
        {"scenes/A.json", true},
        {"media/..hidden/x", true},
        {"a..b", true},
        {"", false},
        {"../x", false},
        {"scenes/../../x", false},
        {"..", false},
        {"/etc/passwd", false},
        {"\\x", false},
        {"C:/x", false},
        {"a\\..\\b", false},
    };
    for (auto& c : cases) EXPECT_EQ(engine::safeEntryName(c.name), c.safe) << c.name;
}

}  // namespace

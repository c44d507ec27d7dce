#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "bundle_fixture.h"
#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"

// The largest single allocation while `trackAllocations` is on: how far a refused archive got.
// GCC cannot tell that these replace the global pair, and warns of malloc memory freed by delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<bool> trackAllocations{false};
std::atomic<size_t> largestAllocation{0};
}  // namespace

void* operator new(size_t size) {
    if (trackAllocations.load(std::memory_order_relaxed) &&
        size > largestAllocation.load(std::memory_order_relaxed))
        largestAllocation.store(size, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

using engine::testing::Harness;
using namespace bundle_test;

namespace {

const Bytes kIv = patternBytes(16, 7);

std::optional<engine::ArchiveFiles> read(const Bytes& zip, std::string& error,
                                         const engine::BundleLimits& limits = {}) {
    largestAllocation = 0;
    trackAllocations = true;
    auto files = engine::readArchive(zip, limits, error);
    trackAllocations = false;
    return files;
}

TEST(ZipBombs, AnEntryInflatingFarPastItsSizeIsRefusedBeforeItIsInflated) {
    // 16 MiB of zeros, well within the 64 MiB entry cap, deflate to about 16 KiB.
    auto files = fixtureChapter().files;
    files.push_back({"media/zeros.bin", Bytes(size_t{16} << 20, 0)});
    const Bytes zip = zipOf(files);
    ASSERT_LT(zip.size(), size_t{1} << 20);
    std::string error;
    EXPECT_FALSE(read(zip, error));
    EXPECT_NE(error.find("the entry \"media/zeros.bin\" would inflate"), std::string::npos) << error;
    EXPECT_NE(error.find("more than 100 times its compressed size"), std::string::npos) << error;
    EXPECT_LT(largestAllocation.load(), size_t{1} << 20) << "nothing was inflated";

    // The same bytes stored, not deflated, are no bomb.
    files.back().data.resize(size_t{4} << 20);
    std::string storedError;
    EXPECT_TRUE(read(zipOf(files, {.compress = false}), storedError)) << storedError;
}

TEST(ZipBombs, ManyEntriesEachWithinTheirRatioAreRefusedForTheArchive) {
    auto files = fixtureChapter().files;
    for (int i = 0; i < 12; ++i)
        files.push_back({"media/part" + std::to_string(i) + ".bin", Bytes(size_t{1} << 20, 0)});
    const Bytes zip = zipOf(files);
    engine::BundleLimits limits;
    limits.maxEntryRatio = 2000;
    std::string error;
    EXPECT_FALSE(read(zip, error, limits));
    EXPECT_NE(error.find("the archive's files would inflate " + std::to_string(zip.size()) +
                         " bytes to more than 50 times that"),
              std::string::npos)
        << error;
    EXPECT_LT(largestAllocation.load(), size_t{1} << 20);

    limits.maxArchiveRatio = 2000;
    EXPECT_TRUE(read(zip, error, limits)) << error;
}

// Stored entries are checked where they lie in the archive and served from there: opening one
// allocates nothing near the size of its files, and what it serves is byte for byte the file.
TEST(StoredEntries, AreServedFromTheArchiveWithoutACopy) {
    auto files = fixtureChapter().files;
    files.push_back({"media/a.bin", engine::crypto::randomBytes(size_t{3} << 20)});
    files.push_back({"media/b.bin", engine::crypto::randomBytes(size_t{2} << 20)});
    Bytes zip = zipOf(files, {.compress = false});
    std::string error;
    largestAllocation = 0;
    trackAllocations = true;
    auto bundle = engine::Bundle::fromArchive(std::move(zip), error);
    trackAllocations = false;
    ASSERT_TRUE(bundle) << error;
    EXPECT_LT(largestAllocation.load(), size_t{1} << 20);
    for (const auto& f : files) {
        auto view = bundle->view(f.path);
        ASSERT_TRUE(view) << f.path;
        EXPECT_TRUE(std::equal(view->begin(), view->end(), f.data.begin(), f.data.end())) << f.path;
        EXPECT_EQ(bundle->readFile(f.path), f.data) << f.path;
    }
    EXPECT_FALSE(bundle->view("media/none.bin"));

    // The same files deflated are inflated once and read the same.
    auto deflated = engine::Bundle::fromArchive(zipOf(files), error);
    ASSERT_TRUE(deflated) << error;
    EXPECT_EQ(deflated->filePaths(), bundle->filePaths());
    for (const auto& f : files) EXPECT_EQ(deflated->readFile(f.path), f.data) << f.path;
}

// A download is handed to the loader as it came: decrypted where it lies, its stored files are
// served from those same bytes, so a large bundle is never held twice.
TEST(StoredEntries, AnEncryptedDownloadIsDecryptedAndServedWhereItLies) {
    auto files = fixtureChapter().files;
    files.push_back({"media/a.bin", engine::crypto::randomBytes(size_t{4} << 20)});
    const Bytes key = patternBytes(16, 5);
    Bytes encrypted = encrypt(zipOf(files, {.compress = false}), key, kIv);
    const auto first = reinterpret_cast<std::uintptr_t>(encrypted.data());
    const auto end = first + encrypted.size();
    Harness h;
    auto op = engine::loadBundleFromMemoryAsync(h.world(), std::move(encrypted), b64(key), b64(kIv));
    largestAllocation = 0;
    trackAllocations = true;
    h.step();
    trackAllocations = false;
    ASSERT_TRUE(op->bundle) << op->error;
    EXPECT_LT(largestAllocation.load(), size_t{1} << 20);
    auto view = op->bundle->view("media/a.bin");
    ASSERT_TRUE(view);
    const auto at = reinterpret_cast<std::uintptr_t>(view->data());
    EXPECT_GE(at, first);
    EXPECT_LE(at + view->size(), end);
}

class BadBundle : public ::testing::Test {
  protected:
    void SetUp() override {
        h.addScene("Home", R"({"scene": "Home", "objects": [{"id": 1, "name": "HomeMenu"}]})");
        ASSERT_TRUE(h.loadScene("Home"));
    }

    // Packs the fixture chapter with `path` replaced by `data` and loads it.
    std::shared_ptr<engine::BundleLoad> load(const std::string& path, const std::string& data) {
        auto files = fixtureChapter().files;
        for (auto& f : files)
            if (f.path == path) f.data = text(data);
        auto op =
            engine::loadBundleFromMemoryAsync(h.world(), encrypt(zipOf(files), key, kIv), b64(key), b64(kIv));
        h.step();
        EXPECT_TRUE(op->isDone());
        return op;
    }

    Harness h;
    Bytes key = patternBytes(32, 1);
};

TEST_F(BadBundle, AMistypedNameInABundledSceneFailsThatSceneOnly) {
    auto op = load("scenes/Fractions_Quiz.json",
                   R"({"scene": "Fractions_Quiz", "objects": [{"id": 1, "name": {"text": "QuizPanel"}}]})");
    ASSERT_TRUE(op->bundle) << op->error;
    size_t objects = h.world().objectCount();
    h.log().clear();
    EXPECT_FALSE(h.world().scenes().loadSceneNow("Fractions_Quiz"));
    EXPECT_TRUE(
        h.log().contains(engine::LogLevel::Error,
                         "fractions.bundle:scenes/Fractions_Quiz.json: object 'GameObject': object name "
                         "must be a text, got a record"));
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Home");
    EXPECT_EQ(h.world().objectCount(), objects);
    EXPECT_TRUE(h.world().scenes().loadSceneNow("Fractions")) << "the bundle's other scenes still open";
}

TEST_F(BadBundle, ManifestsNestedTooDeepOrWithHugeEntriesAreRefusedInShort) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string nested = std::string(12, '[') + "1" + std::string(12, ']');
    struct Case {
        std::string manifest;
        std::string error;
    };
    const Case cases[] = {
        {R"({"name": "fractions", "scenes": )" + deep + "}",
         "manifest.json nests deeper than the limit of 16 levels"},
        {R"({"name": "fractions", "scenes": [)" + nested + "]}",
         "manifest.json has a scene without name and path: " + nested},
        {R"({"name": "fractions", "scenes": [{"name": ")" + std::string(100000, 'n') + R"(", "path": 5}]})",
         "manifest.json has a scene without name and path: {\"name\":\"nnnn"},
        {R"({"name": "fractions", "scenes": [], "resources": "../)" + std::string(100000, 'r') + "\"}",
         "resources folder leaves the archive: \"../rrrr"},
        // The packer refuses such a chapter too; the fuzz runs found one made by hand.
        {R"({"name": "fractions", "scenes": []})", "manifest.json has no scenes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        h.log().clear();
        auto op = load("manifest.json", c.manifest);
        EXPECT_EQ(op->bundle, nullptr);
        EXPECT_NE(op->error.find(c.error), std::string::npos) << op->error.substr(0, 300);
        EXPECT_LT(op->error.size(), 300u);
        EXPECT_NE(h.find("HomeMenu"), nullptr);
    }
}

}  // namespace

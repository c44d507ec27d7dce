/*
 * Runs the real content through the default bundle limits, so that a chapter or scene grown too
 * large fails here and not in the app. One test packs the largest chapter folder, loads it as an
 * encrypted bundle and builds each of its scenes; the other builds the scenes and templates of the
 * content folder. Both need the app's component types registered, which the suite does once before
 * its first test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/register_all.h"
#include "bundle_fixture.h"
#include "engine/core/registry.h"
#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_source.h"

using engine::testing::Harness;
using namespace bundle_test;

namespace {

namespace fs = std::filesystem;

size_t folderBytes(const fs::path& folder) {
    size_t total = 0;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

// The chapter folder (content/chapters/<grade>/<chapter>) with the most bytes.
fs::path largestChapter() {
    fs::path best;
    // A folder must beat the best so far, so a tie keeps the one seen first. The path stays empty
    // if no chapter folder is found, which the caller has to check.
    size_t bestBytes = 0;
    for (auto& grade : fs::directory_iterator(fs::path(engine::testing::sourceDir()) / "content/chapters")) {
        if (!grade.is_directory()) continue;
        for (auto& chapter : fs::directory_iterator(grade.path())) {
            // Folders without a scenes directory do not count as chapters.
            if (!chapter.is_directory() || !fs::exists(chapter.path() / "scenes")) continue;
            size_t bytes = folderBytes(chapter.path());
            if (bytes > bestBytes) {
                bestBytes = bytes;
                best = chapter.path();
            }
        }
    }
    return best;
}

// Builds a scene or template text as the app does and frees it again.
void expectBuilds(Harness& h, const engine::SceneText& text) {
    engine::BuiltObjects built;
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::buildObjects(h.world(), text.text, text.file, built, errors)) << text.file;
    for (auto& e : errors) ADD_FAILURE() << e;
    // The built objects are not part of an open scene, so no scene change would free them; each
    // root has to be discarded here.
    for (auto* root : built.roots) h.world().discardDetached(*root);
}

class ContentLimits : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { orrery::registerAllComponents(engine::registry()); }
    Harness h;
};

TEST_F(ContentLimits, TheLargestChapterPacksOpensAndBuildsWithinTheLimits) {
    const fs::path folder = largestChapter();
    ASSERT_FALSE(folder.empty());
    SCOPED_TRACE(folder.string());
    std::string error;
    auto chapter = bundle_pack::readChapter(folder, error);
    ASSERT_TRUE(chapter) << error;
    ASSERT_TRUE(h.useContent());
    // Loaded as the app does, so its templates resolve; default limits throughout.
    const Bytes key = patternBytes(32, 5);
    const Bytes iv = patternBytes(16, 9);
    auto op = engine::loadBundleFromMemoryAsync(h.world(), encrypt(zipOf(chapter->files), key, iv), b64(key),
                                                b64(iv));
    h.step();
    ASSERT_TRUE(op->isDone());
    ASSERT_TRUE(op->bundle) << op->error;
    auto bundle = op->bundle;
    // With no names the loop below would pass without having built anything.
    ASSERT_FALSE(bundle->sceneNames().empty());
    for (const auto& name : bundle->sceneNames()) {
        auto text = bundle->scene(name);
        ASSERT_TRUE(text) << name;
        expectBuilds(h, *text);
    }
}

TEST_F(ContentLimits, TheContentFolderBuildListAndScenesAreWithinTheLimits) {
    ASSERT_TRUE(h.useContent());
    engine::ContentFolder content(engine::testing::sourceDir() + "/content");
    // The build list has to be read before buildList and sceneNames are used.
    ASSERT_TRUE(content.loadBuildList());
    ASSERT_FALSE(content.buildList().empty());
    for (const auto& name : content.sceneNames()) {
        auto text = content.scene(name);
        ASSERT_TRUE(text) << name;
        expectBuilds(h, *text);
    }
    for (auto& e : fs::directory_iterator(fs::path(engine::testing::sourceDir()) / "content/resources")) {
        // Templates are asked for by file name without the extension, so Marker.json is loaded as
        // Marker.
        auto text = content.resource(e.path().stem().string());
        ASSERT_TRUE(text) << e.path();
        expectBuilds(h, *text);
    }
}

}  // namespace

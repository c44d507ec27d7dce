/*
 * Reads assets by path from a world with a content folder and loaded chapter bundles. The same
 * path holds different text in each place, so the text that comes back tells which place served
 * it. Paths that could climb out of the content are refused with their own wording, apart from
 * files that are simply missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/assets.h"
#include "tests/engine/scene/scene_world.h"

using engine::readAsset;
using scene_test::chapterZip;
using scene_test::SceneWorld;

namespace {

std::string textOf(const engine::AssetBytes& a) {
    return std::string(a.bytes.begin(), a.bytes.end());
}

// Turns a failure into text too, so a failed comparison prints the reason.
std::string read(SceneWorld& w, const std::string& path) {
    auto a = readAsset(w.h.world(), path);
    return a.ok() ? textOf(a) : "error: " + a.error;
}

TEST(Assets, ActiveScenesBundleThenLastLoadedBundleThenContentFolder) {
    SceneWorld w;
    w.write("media/note.txt", "content");
    w.write("media/only_content.txt", "content only");
    w.load(
        chapterZip("alpha", {"AlphaMenu"}, {{"media/note.txt", "alpha"}, {"media/alpha.txt", "alpha only"}}));
    w.load(chapterZip("beta", {"BetaMenu"}, {{"media/note.txt", "beta"}}));

    // Home belongs to neither bundle, so loading order decides, and beta came last.
    ASSERT_TRUE(w.scenes().loadSceneNow("Home"));
    EXPECT_EQ(read(w, "media/note.txt"), "beta");
    // An active scene from alpha puts its bundle ahead of beta, although beta was loaded later.
    ASSERT_TRUE(w.scenes().loadSceneNow("AlphaMenu"));
    EXPECT_EQ(read(w, "media/note.txt"), "alpha");
    ASSERT_TRUE(w.scenes().loadSceneNow("BetaMenu"));
    EXPECT_EQ(read(w, "media/note.txt"), "beta");
    // Beta is active but lacks this file, so the search goes on to alpha; the next path is in
    // neither bundle and comes from the content folder.
    EXPECT_EQ(read(w, "media/alpha.txt"), "alpha only");
    EXPECT_EQ(read(w, "media/only_content.txt"), "content only");

    // Loading alpha again makes it the last loaded.
    w.load(chapterZip("alpha", {"AlphaMenu"}, {{"media/note.txt", "alpha again"}}));
    ASSERT_TRUE(w.scenes().loadSceneNow("Home"));
    EXPECT_EQ(read(w, "media/note.txt"), "alpha again");

    engine::Bundles::of(w.h.world()).unloadAll();
    EXPECT_EQ(read(w, "media/note.txt"), "content");
    auto missing = readAsset(w.h.world(), "media/none.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("media/none.txt"), std::string::npos);
    EXPECT_TRUE(missing.bytes.empty());
}

TEST(Assets, PathsThatCouldLeaveTheContentAreRefusedEvenWhenTheFileExists) {
    SceneWorld w;
    // The file really exists, so a failed read cannot be put down to its absence.
    w.writeBeside("secret.txt", "secret");
    w.write("media/x.txt", "x");
    w.write("media/a..b.txt", "dots");
    for (std::string path : {"../secret.txt", "media/../../secret.txt", "media/..", "..", "media\\x.txt", "",
                             "media//x.txt", "media/", "C:/secret.txt"}) {
        SCOPED_TRACE(path);
        auto a = readAsset(w.h.world(), path);
        EXPECT_FALSE(a.ok());
        EXPECT_TRUE(a.bytes.empty());
        EXPECT_NE(a.error.find("refused"), std::string::npos) << a.error;
    }
    auto absolute = readAsset(w.h.world(), w.temp.path("secret.txt"));
    EXPECT_FALSE(absolute.ok());
    EXPECT_TRUE(absolute.bytes.empty());
    // Dots inside a name and "." parts are harmless.
    EXPECT_EQ(read(w, "media/a..b.txt"), "dots");
    EXPECT_EQ(read(w, "./media/x.txt"), "x");
}

TEST(Assets, AFolderIsNoAsset) {
    SceneWorld w;
    w.write("media/x.txt", "x");
    EXPECT_FALSE(readAsset(w.h.world(), "media").ok());
}

}  // namespace

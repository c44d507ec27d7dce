/*
 * Checks how build indices are dealt out when chapter bundles are loaded next to the app's own
 * scenes. SceneWorld starts with two listed scenes, Home at 0 and Menu at 1, and a bundle with a
 * new name appends its scenes after those already numbered. The tests load bundles first, then ask
 * the scene manager for names, indices and scene changes. loadSceneNow takes effect at once, while
 * loadScene and loadSceneAsync need frames stepped through w.h before the active scene changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/bundle/bundles.h"
#include "tests/engine/scene/scene_world.h"

using scene_test::chapterZip;
using scene_test::SceneWorld;

namespace {

std::vector<std::string> namesByIndex(engine::SceneManager& scenes) {
    std::vector<std::string> out;
    for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) out.push_back(scenes.sceneNameAt(i));
    return out;
}

using Names = std::vector<std::string>;

TEST(BuildIndex, BundleScenesFollowTheAppsListInLoadAndManifestOrder) {
    SceneWorld w;
    EXPECT_EQ(w.scenes().sceneCountInBuildSettings(), 2);
    w.load(chapterZip("motion", {"MotionMenu", "MotionGame", "MotionReport"}));
    w.load(chapterZip("light", {"LightMenu", "LightGame"}));
    EXPECT_EQ(namesByIndex(w.scenes()),
              (Names{"Home", "Menu", "MotionMenu", "MotionGame", "MotionReport", "LightMenu", "LightGame"}));
    // Two app scenes plus the three of motion put the first scene of light at 5.
    EXPECT_EQ(w.scenes().buildIndexOf("LightMenu"), 5);
    // Seven scenes fill 0 to 6, so 7 is the first index past the end.
    EXPECT_THROW(w.scenes().sceneNameAt(7), std::out_of_range);

    ASSERT_TRUE(w.scenes().loadSceneNow("Home"));
    ASSERT_TRUE(w.scenes().loadScene(3));
    w.h.step();
    EXPECT_EQ(w.scenes().activeSceneName(), "MotionGame");
    EXPECT_EQ(w.scenes().activeSceneIndex(), 3);
    EXPECT_NE(w.h.find("MotionGameRoot"), nullptr);

    // Reloading by build index, and "the next build index".
    ASSERT_TRUE(w.scenes().loadScene(w.scenes().activeSceneIndex() + 1));
    w.h.step();
    EXPECT_EQ(w.scenes().activeSceneName(), "MotionReport");

    auto op = w.scenes().loadSceneAsync(5);
    ASSERT_FALSE(op->failed);
    w.h.step(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(w.scenes().activeSceneName(), "LightMenu");
    EXPECT_EQ(w.scenes().activeSceneIndex(), 5);
}

TEST(BuildIndex, AnIndexOutOfRangeIsOneErrorAndTheSceneGoesOn) {
    SceneWorld w;
    w.load(chapterZip("motion", {"MotionMenu"}));
    ASSERT_TRUE(w.scenes().loadSceneNow("MotionMenu"));
    // Home, Menu and MotionMenu fill 0 to 2, so 3 is the first index past the end. -1 is also what
    // buildIndexOf returns for an unknown scene.
    for (int index : {3, -1, 100}) {
        SCOPED_TRACE(index);
        // Without this the errors of the previous index would be added to the count of two below.
        w.h.log().clear();
        EXPECT_FALSE(w.scenes().loadScene(index));
        auto op = w.scenes().loadSceneAsync(index);
        EXPECT_TRUE(op->failed);
        EXPECT_TRUE(op->isDone());
        w.h.step(2);
        EXPECT_EQ(w.h.log().count(engine::LogLevel::Error), 2u);  // one per request
        EXPECT_TRUE(w.h.log().contains(engine::LogLevel::Error, "build index " + std::to_string(index)));
        EXPECT_EQ(w.scenes().activeSceneName(), "MotionMenu");
        EXPECT_NE(w.h.find("MotionMenuRoot"), nullptr);
    }
}

TEST(BuildIndex, AReplacingBundleTakesOverTheIndicesOfTheOneItReplaces) {
    SceneWorld w;
    w.load(chapterZip("motion", {"MotionMenu", "MotionGame"}));
    w.load(chapterZip("light", {"LightMenu"}));
    EXPECT_EQ(w.scenes().buildIndexOf("LightMenu"), 4);
    // A newer copy of the first chapter, now with one scene more.
    w.load(chapterZip("motion", {"MotionMenu", "MotionGame", "MotionQuiz"}));
    EXPECT_EQ(namesByIndex(w.scenes()),
              (Names{"Home", "Menu", "MotionMenu", "MotionGame", "MotionQuiz", "LightMenu"}));
    // Index 4 was LightMenu before the reload. Motion now holds 2 to 4, and light has moved up to
    // 5.
    ASSERT_TRUE(w.scenes().loadScene(4));
    w.h.step();
    EXPECT_EQ(w.scenes().activeSceneName(), "MotionQuiz");
}

TEST(BuildIndex, AChapterScenesIndexLastsWhileItsBundleIsLoaded) {
    SceneWorld w;
    w.load(chapterZip("motion", {"MotionMenu"}));
    ASSERT_TRUE(w.scenes().loadSceneNow("MotionMenu"));
    const int stored = w.scenes().activeSceneIndex();
    EXPECT_EQ(stored, 2);
    ASSERT_TRUE(w.scenes().loadSceneNow("Home"));
    ASSERT_TRUE(w.scenes().loadScene(stored));
    w.h.step();
    EXPECT_EQ(w.scenes().activeSceneName(), "MotionMenu");

    // The active scene belongs to the bundle being unloaded, so it loses its index, and the stored
    // 2 now lies just past the two app scenes.
    engine::Bundles::of(w.h.world()).unloadAll();
    EXPECT_EQ(w.scenes().activeSceneIndex(), -1);
    EXPECT_EQ(w.scenes().sceneCountInBuildSettings(), 2);
    EXPECT_EQ(w.scenes().buildIndexOf("MotionMenu"), -1);
    EXPECT_FALSE(w.scenes().loadScene(stored));
}

}  // namespace

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/store/preferences.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "science/physics/circuit_chapter/circuit_chapter.h"
#include "tests/science/physics/common/circuit_support.h"

namespace {

class CircuitChapter : public CircuitFixture {
  protected:
    void SetUp() override {
        CircuitFixture::SetUp();
        ASSERT_TRUE(a.addChapter("class7/electric_current_and_its_effects"));
        a.stubScenes({"PhysicsMainMenu"});
        // The bundle's scenes in its manifest's order, as the bundle store numbers them.
        auto manifest =
            engine::readTextFile(engine::testing::sourceDir() +
                                 "/content/chapters/class7/electric_current_and_its_effects/manifest.json");
        ASSERT_TRUE(manifest);
        const nlohmann::json parsed = nlohmann::json::parse(*manifest);
        for (const auto& scene : parsed["scenes"]) order.push_back(scene["name"]);
    }
    // Opens a scene numbered as in the chapter's bundle.
    void openNumbered(const std::string& scene) {
        a.world().scenes().setBundleScenes(order);
        ASSERT_TRUE(a.open(scene));
    }
    std::vector<std::string> order;
    bool enabled(int level) {
        return a.object("Level" + std::to_string(level) + "Button")
            ->getComponent<engine::Button>()
            ->interactable();
    }
};

TEST_F(CircuitChapter, TheMenuOpensLevelsAsTheyAreWon) {
    ASSERT_TRUE(a.open("Menu_EC"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(engine::prefs().hasKey("levels_EC" + std::to_string(i)));
        EXPECT_EQ(engine::prefs().getInt("levels_EC" + std::to_string(i)), 0);
        EXPECT_FALSE(enabled(i + 1));
    }
    EXPECT_TRUE(enabled(1));

    // Level 1 plain, won, then back to the menu by its button.
    auto* toggle = a.object("ARToggle")->getComponent<engine::Toggle>();
    if (toggle->isOn()) tapUi("ARToggle");
    EXPECT_FALSE(Class7::UiManager_EC::_change);
    tapUi("Level1Button");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), "Level1_EC");
    a.addShell(7, "70102", "Electric Current and its Effects");
    a.frames();
    tapUi("StartButton");
    place("MetalStrip1", 1);
    place("Battery", 2);
    place("MetalStrip2", 3);
    closeSwitch();
    a.seconds(2.7f);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    tapUi("WinMenu");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), "Menu_EC_7");
    EXPECT_TRUE(enabled(2));
    EXPECT_FALSE(enabled(3));
    // The mode chosen holds on the next visit.
    EXPECT_FALSE(a.object("ARToggle")->getComponent<engine::Toggle>()->isOn());
    tapUi("Level2Button");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Level2_EC");
}

TEST_F(CircuitChapter, NextLevelSkipsTheOtherModesScene) {
    for (const char* from : {"Level1_EC", "Level2_EC_AR", "Level3_EC"}) {
        SCOPED_TRACE(from);
        openNumbered(from);
        engine::SceneManager& scenes = a.world().scenes();
        const int index = scenes.activeSceneIndex();
        ASSERT_GE(index, 0);
        a.frames();
        tapUi("NextButton");
        a.frames(3);
        EXPECT_EQ(scenes.activeSceneIndex(), index + 2);
    }
    // The last level has no next one; an index past the build reports and stays.
    openNumbered("Level4_EC");
    a.frames();
    EXPECT_EQ(a.world().find("NextButton"), nullptr);
    auto* nav = a.object("LevelNavigation")->getComponent<Class7::UiManager_EC>();
    nav->currentLevel = a.world().scenes().sceneCountInBuildSettings();
    nav->NextLevel();
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Level4_EC");
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "for the next level"));
}

TEST_F(CircuitChapter, TimeSpentAddsTheRunSoFarAtEachExit) {
    ASSERT_TRUE(a.open("Menu_EC"));
    a.seconds(3.f);
    ASSERT_TRUE(a.open("Learn_EC"));
    const int first = engine::prefs().getInt("circuittime");
    EXPECT_GE(first, 3);
    a.seconds(2.f);
    ASSERT_TRUE(a.open("Menu_EC_7"));
    a.seconds(1.f);
    const double run = a.world().time().unscaledTime;
    ASSERT_TRUE(a.open("Learn_EC"));
    // The second exit adds the whole run so far to what was stored.
    EXPECT_EQ(engine::prefs().getInt("circuittime"), first + static_cast<int>(run));
}

TEST_F(CircuitChapter, TheLearnSceneLightsTheBulbAtEightAndAHalfSeconds) {
    ASSERT_TRUE(a.open("Learn_EC"));
    auto* learn = a.object("CircuitLearn")->getComponent<Class7::circuitlearn>();
    EXPECT_EQ(learn->itext->text, learn->line1);
    a.seconds(3.05f);
    EXPECT_EQ(learn->itext->text, learn->line2);
    a.seconds(4.f);
    EXPECT_EQ(learn->itext->text, learn->line3);
    a.seconds(1.3f);
    EXPECT_FALSE(shown("BulbLight"));
    a.seconds(0.3f);
    EXPECT_TRUE(shown("BulbLight"));
}

}  // namespace

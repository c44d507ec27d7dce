/*
 * Covers what surrounds the circuit levels: the menu's unlocking, the step to the next level, the
 * stored time spent, and the learning scene's timed text and layout. Progress passes between
 * scenes through preferences, so the menu and time tests leave a scene and then read the effect in
 * the next one or in the stored value. The manifest's scene order is loaded in set-up but applied
 * by openNumbered, which the next-level test needs because it compares scene indices; the others
 * open scenes by name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/transform.h"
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
        // Must hold before the parse below, which dereferences the result.
        ASSERT_TRUE(manifest);
        const nlohmann::json parsed = nlohmann::json::parse(*manifest);
        for (const auto& scene : parsed["scenes"]) order.push_back(scene["name"]);
    }
    // Opens a scene numbered as in the chapter's bundle.
    void openNumbered(const std::string& scene) {
        // The numbering has to be in place before the scene opens, so that the active scene gets
        // its index from this order.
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
        // The first visit itself creates these keys with 0. Key i governs button i + 1, so level 1
        // is open without a key and three keys serve four levels.
        EXPECT_TRUE(engine::prefs().hasKey("levels_EC" + std::to_string(i)));
        EXPECT_EQ(engine::prefs().getInt("levels_EC" + std::to_string(i)), 0);
        EXPECT_FALSE(enabled(i + 1));
    }
    EXPECT_TRUE(enabled(1));

    // Level 1 plain, won, then back to the menu by its button.
    auto* toggle = a.object("ARToggle")->getComponent<engine::Toggle>();
    // A tap flips the toggle, so it is tapped only when on; from either start the mode ends up
    // plain.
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
    // Waits out the delay between a working check and the recorded win.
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
        // The two modes of a level are neighbours in the order, so the same mode of the next level
        // lies two further: from index 3 to 5, where 4 is the other mode.
        EXPECT_EQ(scenes.activeSceneIndex(), index + 2);
    }
    // The last level has no next one; an index past the build reports and stays.
    openNumbered("Level4_EC");
    a.frames();
    EXPECT_EQ(a.world().find("NextButton"), nullptr);
    auto* nav = a.object("LevelNavigation")->getComponent<Class7::UiManager_EC>();
    // With no button to tap, the method is called directly. The scene count is one past the last
    // valid index: 10 scenes have indices 0 to 9.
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
    // Read just before leaving, so its whole seconds match those added. About 3 + 2 + 1 = 6 s have
    // run: with 3 stored first, the result is 9. It also shows that leaving Learn_EC stored
    // nothing.
    const double run = a.world().time().unscaledTime;
    ASSERT_TRUE(a.open("Learn_EC"));
    // The second exit adds the whole run so far to what was stored.
    EXPECT_EQ(engine::prefs().getInt("circuittime"), first + static_cast<int>(run));
}

TEST_F(CircuitChapter, TheLearnSceneLightsTheBulbAtEightAndAHalfSeconds) {
    ASSERT_TRUE(a.open("Learn_EC"));
    auto* learn = a.object("CircuitLearn")->getComponent<Class7::circuitlearn>();
    ASSERT_FALSE(learn->line4.empty());
    // What the text says of the bulb, at each moment, agrees with the glow.
    struct Moment {
        float at;
        const std::string* line;
        bool lit;
    };
    // The times bracket the changes: 3.05 and 7.05 fall just after a new line is due, while 8.35
    // and 8.65 lie on either side of 8.5, when text and bulb must change together.
    const Moment moments[] = {{0.f, &learn->line1, false},   {3.05f, &learn->line2, false},
                              {7.05f, &learn->line3, false}, {8.35f, &learn->line3, false},
                              {8.65f, &learn->line4, true},  {12.f, &learn->line4, true}};
    float now = 0.f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The call takes a duration, not a moment, so the time already run is subtracted: 7.05 -
        // 3.05 = 4 s.
        a.seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(learn->itext->text, *m.line);
        EXPECT_EQ(shown("BulbLight"), m.lit);
        // The phrase "does not glow" does not contain "glows", so a dark line cannot satisfy the
        // second search by accident.
        const bool saysDark = learn->itext->text.find("does not glow") != std::string::npos;
        const bool saysLit = learn->itext->text.find("glows") != std::string::npos;
        EXPECT_FALSE(saysDark && m.lit);
        EXPECT_FALSE(saysLit && !m.lit);
    }
    // The key lies in the gap of the circuit while the bulb glows.
    EXPECT_LT(engine::Vector3::distance(a.object("MetalKey")->transform().position(),
                                        a.object("Slot")->transform().position()),
              0.2f);
}

TEST_F(CircuitChapter, TheLearnCircuitIsOneLoopThroughCellBulbAndGap) {
    ASSERT_TRUE(a.open("Learn_EC"));
    // Footprints on the board (every part is an unturned box or ball).
    struct Box {
        std::string name;
        float x0, x1, z0, z1;
    };
    auto footprint = [&](const std::string& name) {
        engine::GameObject* o = a.object(name);
        const engine::Vector3 p = o->transform().position();
        const engine::Vector3 s = o->transform().lossyScale();
        // The scale is taken as the full size around the centre: centre 1 and width 2 cover 0 to
        // 2. A turned part would need its rotation taken into account.
        return Box{name, p.x - s.x / 2, p.x + s.x / 2, p.z - s.z / 2, p.z + s.z / 2};
    };
    auto touch = [](const Box& u, const Box& v) {
        const float e = 0.02f;
        // The ranges must meet on both axes. The tolerance lets a small gap pass as contact: edges
        // at 1.00 and 1.01 touch, edges at 1.00 and 1.05 do not.
        return u.x0 <= v.x1 + e && v.x0 <= u.x1 + e && u.z0 <= v.z1 + e && v.z0 <= u.z1 + e;
    };
    EXPECT_TRUE(shown("Cell"));
    const std::vector<Box> parts = {footprint("Body"), footprint("Bulb"), footprint("Slot")};
    std::vector<Box> wires;
    // Stops at the first missing number, so wires must be numbered from 1 without gaps to be
    // included.
    for (int i = 1; a.world().find("Wire" + std::to_string(i)); ++i)
        wires.push_back(footprint("Wire" + std::to_string(i)));
    ASSERT_GE(wires.size(), 3u);
    // In series: each part meets two wires, and each wire two things (a part or a wire).
    std::vector<Box> all = parts;
    all.insert(all.end(), wires.begin(), wires.end());
    for (const Box& p : all) {
        int meets = 0;
        // A contact counts only if at least one side is a wire, so two parts touching each other
        // add nothing. Comparing addresses excludes the item itself, which works because both
        // loops refer to elements of the same vector.
        for (const Box& q : all)
            if (&p != &q && touch(p, q) && (p.name.starts_with("Wire") || q.name.starts_with("Wire")))
                ++meets;
        EXPECT_EQ(meets, 2) << p.name;
    }
    // And one loop: from the cell every part and wire is reached.
    std::vector<bool> seen(all.size(), false);
    // Two contacts each would also hold for two separate rings, so connection is checked as well.
    // The walk starts at index 0, which is Body because the parts come before the wires.
    std::vector<size_t> stack = {0};
    seen[0] = true;
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        for (size_t j = 0; j < all.size(); ++j)
            if (!seen[j] && touch(all[i], all[j])) {
                // Marked when pushed, not when popped, so nothing enters the stack twice.
                seen[j] = true;
                stack.push_back(j);
            }
    }
    for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(seen[i]) << all[i].name;
}

}  // namespace

// Grade 7 light: the lens levels, plain and in AR, on the parent and PIN road.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/text_mesh.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using LightRoad = PhysicsRoad;

// Each lens is dragged onto the mark of the same number, and the NextControls that follow show the
// level as won. Level 1 is also checked through its post, level 2 through its flame, and level 3
// is only opened and photographed.
TEST_P(LightRoad, PlainLevelOneLensPlacedBurnsThePaperAndIsPostedWon) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "light", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "LightButton"}, {"waitFor": "Level1Button"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_lens");
    // The ARToggle tap decides which scene Level1Button opens: with it the plain Level1_Lens,
    // without it Level1_Lens_AR, as in the timeout test below.
    play(app, shot("lens_menu") +
                  R"js(, {"tap": "LearnButton"}, {"wait": 2}, {"tap": "ConvexButton"}, {"wait": 3}, )js" +
                  shot("lens_learn") +
                  R"js(, {"tap": "LearnClose"}, {"wait": 2}, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_Lens");
    play(app, shot("lens_level1") + R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    const engine::Vector3 mark = at(app, "Mark1");
    const engine::Vector3 lens = at(app, "Lens1");
    // The drop point takes x and z from the mark but keeps the lens's own height. With a lens at
    // (2, 1, 0) and a mark at (5, 0, 3), the drag ends at (5, 1, 3), turned into a screen position
    // by px.
    play(app, "{\"drag\": {\"from\": \"Lens1\", \"to\": " + px(engine::Vector3(mark.x, lens.y, mark.z)) +
                  ", \"frames\": 30}}, {\"wait\": 5}");
    play(app, R"js({"waitFor": "NextControls"}, {"wait": 3}, )js" + shot("lens_won"));
    // The find is tested first, so a missing flame fails the check instead of dereferencing null.
    EXPECT_TRUE(app.world().find("Flame1") && app.world().find("Flame1")->activeSelf());
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70101");

    // Level 2: its paper clear of the countdown; both lenses onto their marks burn it.
    play(app, R"js({"tap": "NextButton"}, {"waitFor": "Lens2"}, {"wait": 5}, )js" + shot("lens_level2") +
                  R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level2_Lens");
    // Lens2 goes first, then Lens1. Positions are read inside the loop, so the second pass uses
    // those that hold after the first drag.
    for (const char* i : {"2", "1"}) {
        const engine::Vector3 m = at(app, std::string("Mark") + i);
        const engine::Vector3 l = at(app, std::string("Lens") + i);
        play(app, "{\"drag\": {\"from\": \"Lens" + std::string(i) + "\", \"to\": " +
                      px(engine::Vector3(m.x, l.y, m.z)) + ", \"frames\": 30}}, {\"wait\": 5}");
    }
    play(app, R"js({"waitFor": "NextControls"}, {"wait": 3}, )js" + shot("lens_level2_won"));
    EXPECT_TRUE(app.world().find("Flame1") && app.world().find("Flame1")->activeSelf());
    // Level 3 from the menu, its paper clear of the light source.
    play(app, R"js({"tap": "WinMenu"}, {"waitFor": "Level3Button"}, {"wait": 3}, {"tap": "Level3Button"},
        {"waitFor": "Lens2"}, {"wait": 5}, )js" +
                  shot("lens_level3"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Level3_Lens");
}

// Level 1 in AR is started and left alone until its time runs out, then retried. The panel, button
// and clock must all be back at their opening state, and the lost round must give one post.
TEST_P(LightRoad, ArLevelOneTimedOutTriesAgainFromItsStart) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "light", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "LightButton"}, {"waitFor": "Level1Button"}, {"wait": 3},
        {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_Lens_AR");
    // The clock starts from 60, so 62 seconds of waiting passes its end with two to spare.
    play(app, R"js({"ar": "found"}, {"tap": "StartButton"}, {"waitSeconds": 62}, )js" + shot("lens_timeout"));
    // Only what is shown is found.
    auto shown = [&](const char* name) {
        // An absent object counts as not shown, so the LostPanel check after the retry holds
        // whether the panel is hidden or gone.
        engine::GameObject* o = app.world().find(name);
        return o && o->activeInHierarchy();
    };
    ASSERT_TRUE(shown("LostPanel"));
    play(app, R"js({"tap": "LostRetry"}, {"waitSeconds": 1}, {"waitFor": "StartButton"}, {"wait": 5}, )js" +
                  shot("lens_retried"));
    // The scene has the same name before and after the retry, so this alone proves no restart; the
    // checks that follow do.
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Level1_Lens_AR");
    EXPECT_FALSE(shown("LostPanel"));
    EXPECT_TRUE(shown("StartButton"));
    auto clockText = [&] {
        engine::GameObject* o = app.world().find("ClockText");
        return o ? o->getComponent<engine::TextMesh>()->text : std::string("(no ClockText)");
    };
    // Read before StartButton is tapped again: the clock is back at its full time and has not
    // begun to run.
    EXPECT_EQ(clockText(), "Time Left:60");
    play(app, R"js({"ar": "found"}, {"tap": "StartButton"}, {"waitSeconds": 2.5})js");
    // After 2.5 seconds 57.5 remain, which shows as 57. The half second keeps the reading away
    // from the moment the number changes.
    EXPECT_EQ(clockText(), "Time Left:57");
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    // Counted while the second round is running, so this also shows that retrying and starting
    // again have added no post of their own.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], false);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70101");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LightRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

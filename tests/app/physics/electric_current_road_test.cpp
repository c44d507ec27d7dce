// Grade 7 electric current and its effects, on the parent and PIN road.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "science/physics/circuit_building/circuit_parts.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using ElectricCurrentRoad = PhysicsRoad;

// Plays level one to a win and follows the result two ways: to the server, where one post with
// status true must arrive, and back to the menu, where the button for level two must have become
// usable.
TEST_P(ElectricCurrentRoad, PlainLevelOneWonOpensLevelTwo) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "electric_current_and_its_effects", 70100,
                                       true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "ElectricCircuitButton"}, {"waitFor": "Level1Button"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_EC");
    // Checked before playing, because a button that was usable from the start would also pass the
    // check after the win.
    EXPECT_FALSE(app.world().find("Level2Button")->getComponent<engine::Button>()->interactable());
    play(app, shot("ec_menu") + R"js(, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_EC");
    play(app, shot("ec_level1") + R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    const char* pieces[] = {"MetalStrip1", "Battery", "MetalStrip2"};
    // Piece i goes to socket i + 1, so MetalStrip1 lands in Socket1, Battery in Socket2 and
    // MetalStrip2 in Socket3. The socket's place on the screen is looked up anew on each pass,
    // just before its drag is played.
    for (int i = 0; i < 3; ++i)
        play(app, "{\"drag\": {\"from\": " + q(pieces[i]) + ", \"to\": " +
                      px(at(app, "Socket" + std::to_string(i + 1))) + ", \"frames\": 20}}, {\"wait\": 3}");
    play(app, R"js({"tap": "SwitchOff"}, {"waitFor": "WinPanel"}, {"wait": 3}, )js" + shot("ec_won"));
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    // Ends the test here if the count is wrong, so that sent[0] is not read from an empty list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70102");
    // The way back leads to the scene Menu_EC_7, not to the Menu_EC the test started from. Finding
    // Level2Button there does not show that it is open, since the first menu had it too while it
    // was locked; hence the separate check of interactable().
    play(app, R"js({"tap": "WinMenu"}, {"waitFor": "Level2Button"}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Menu_EC_7");
    EXPECT_TRUE(app.world().find("Level2Button")->getComponent<engine::Button>()->interactable());
    play(app, R"js({"tap": "LearnButton"}, {"waitFor": "CircuitLearn"}, {"waitSeconds": 9}, )js" +
                  shot("ec_learn"));
}

// Loses once by the clock and then wins through the retry button, so the server must hold two
// posts in that order: false, then true.
TEST_P(ElectricCurrentRoad, TryAgainAfterTheTimeOutStartsTheLevelAfresh) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "electric_current_and_its_effects", 70100,
                                       true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "ElectricCircuitButton"}, {"waitFor": "Level1Button"}, {"wait": 3},
        {"tap": "ARToggle"}, {"wait": 2}, {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    // The level has to be up before the static _clock pointer is followed below; with another
    // scene active the test stops here.
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_EC");
    // The level's 90 s shortened, so the time-out comes soon.
    Class7::clock::_clock->timeleft = 6.f;
    play(app, R"js({"tap": "StartButton"}, {"wait": 2})js");
    // One piece in, the switch closed: the check tells what is missing.
    play(app, "{\"drag\": {\"from\": \"MetalStrip1\", \"to\": " + px(at(app, "Socket1")) +
                  ", \"frames\": 20}}, {\"tap\": \"SwitchOff\"}, {\"waitFor\": \"EmptySlot\"}, " +
                  shot("ec_fault") + R"js(, {"waitForText": "Time is up!"}, {"wait": 2}, )js" +
                  shot("ec_time_up"));
    // The time-out's post is awaited before the retry, which keeps it the first entry when the two
    // posts are compared at the end.
    ASSERT_TRUE(postAnswered(app));
    play(app, R"js({"tap": "LostRetry"}, {"waitSeconds": 1}, {"waitFor": "StartButton"}, {"wait": 3}, )js" +
                  shot("ec_retry"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Level1_EC");
    EXPECT_EQ(app.world().find("LostPanel"), nullptr) << "the time-out panel is hidden again";
    // The first run was cut to 6 seconds by hand, so reading 90 shows that the clock was set anew
    // and not carried over.
    EXPECT_EQ(app.world().find("ClockText")->getComponent<engine::TextMesh>()->text, "Time Left:90");
    // MetalStrip1 was dragged to this socket in the lost run, so a cleared flag shows that the
    // retry emptied the board.
    EXPECT_FALSE(app.world().find("Socket1")->getComponent<Class7::holder_ES>()->issnaped);
    // Afresh means playable to its end: the fresh level is won.
    play(app, R"js({"tap": "StartButton"}, {"wait": 2})js");
    const char* pieces[] = {"MetalStrip1", "Battery", "MetalStrip2"};
    for (int i = 0; i < 3; ++i)
        play(app, "{\"drag\": {\"from\": " + q(pieces[i]) + ", \"to\": " +
                      px(at(app, "Socket" + std::to_string(i + 1))) + ", \"frames\": 20}}, {\"wait\": 3}");
    play(app, R"js({"tap": "SwitchOff"}, {"waitFor": "WinPanel"}, {"wait": 3})js");
    EXPECT_TRUE(app.world().find("BulbLight")->activeSelf());
    // One post is already there from the time-out, so the wait is for a count of two; otherwise
    // the win's post might not have arrived when sent[1] is read.
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() >= 2; }));
    auto sent = posts(app);
    EXPECT_EQ(sent[0]["data"]["status"], false) << "the time-out";
    EXPECT_EQ(sent[1]["data"]["status"], true) << "the fresh level's win";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ElectricCurrentRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

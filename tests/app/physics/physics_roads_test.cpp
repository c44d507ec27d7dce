// The physics chapters through the real program in an offscreen window, at a landscape and a
// portrait size: grades 6 and 8 from the chapter list of the student login (the chapter packed and
// served by the stand-in), grade 7 through the parent and PIN road and its fixed menus, where its
// results go out. Each run plays one activity to its end and photographs its screens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "play/results/result_journal.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "science/physics/circuit_building/circuit_parts.h"
#include "science/physics/conducting_liquids/c_814_manager.h"
#include "science/physics/reflection_rays/reflection_rays.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"
#include "tests/app/road_support.h"
#include "tests/app/showcase_road.h"

namespace fs = std::filesystem;

namespace {

using physics_road::PhysicsRoad;
using physics_road::q;
using Size = apptest::ScreenSize;
// Passed to the instantiations at the end, where it turns a screen size into the last part of a
// test's name. GoogleTest needs those names to differ within a suite.
constexpr auto sizeName = apptest::screenSizeName;

using ConductingLiquidsRoad = PhysicsRoad;

// The fixture is an alias of PhysicsRoad, not a subclass: GoogleTest takes the suite's name from
// the word written here, so chapters share one fixture class and still run as suites of their own.
// The road drops thirteen liquids, one per button, and then reads the final score from the game
// and from the end panel.
TEST_P(ConductingLiquidsRoad, ThirteenRightDropsEndInNiceJob) {
    // Seed and bundle have to be on disk before the app starts, because scripted() only hands over
    // the folder paths. The seed gets the last part of the folder path as the chapter's name, here
    // chemical_effects_of_electric_current.
    serve(8, "class8/chemical_effects_of_electric_current", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "LiquidsGame")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("liquids_start"));

    // The right zone of each button's liquid, in button order.
    const char* zones[] = {"InsulatorZone", "PoorZone",      "GoodZone",     "GoodZone",      "GoodZone",
                           "InsulatorZone", "GoodZone",      "PoorZone",     "InsulatorZone", "PoorZone",
                           "InsulatorZone", "InsulatorZone", "InsulatorZone"};
    // Button n belongs to zones[n], so the bound of 13 must match the length of that table. Button
    // 0, for example, goes to InsulatorZone and button 3 to GoodZone.
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(n);
        play(app, "{\"tap\": \"LiquidButton" + std::to_string(n) + "\"}, {\"wait\": 3}");
        // The tap has to run before this point, since it brings out the liquid whose name the drag
        // needs. Each button is its own play() call for that reason: a single long script could
        // not contain names that are not known yet.
        auto* game = app.world().find("LiquidsGame")->getComponent<Class8::c_814_Manager>();
        // A fatal check, because the next line reads liquidObj, which is meaningful here only once
        // a liquid is out.
        ASSERT_TRUE(game->spawned);
        const std::string name = game->liquidObj->name;
        if (n == 3) play(app, shot("liquids_mercury"));
        play(app, "{\"drag\": {\"from\": " + q(name) + ", \"to\": " + px(at(app, zones[n])) +
                      ", \"frames\": 20}}, {\"wait\": 3}");
        // The flag falls again once the drop has been taken, so a true value in the next round can
        // only come from the next button's tap.
        EXPECT_FALSE(game->spawned);
    }
    play(app, "{\"waitForText\": \"Nice Job\"}, " + shot("liquids_end"));
    auto* game = app.world().find("LiquidsGame")->getComponent<Class8::c_814_Manager>();
    // One point a drop: 13 right drops make 13. The same number is then checked in two separate
    // texts, the running score and the end panel, since either could lag behind the field.
    EXPECT_EQ(game->score, 13);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->scoreText->text, "Score : 13");
    EXPECT_EQ(app.world().find("GameOverScore")->getComponent<engine::Text>()->text, "Score : 13 of 13");
    // Grade 8 records nothing on the server.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

using HeatRoad = PhysicsRoad;

TEST_P(HeatRoad, SixRightAnswersArePostedWonOnLeaving) {
    // Only the seed is written and no bundle is packed, unlike serve(): this grade is reached
    // through its fixed menus, with build-class7.json as the build list.
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "heat", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "HeatButton"}, {"waitFor": "ConductorButton"}, {"wait": 3})js",
                             "build-class7.json"));
    // The flag sets the clock to 10:00:00 after the app has started but before the login script
    // runs, so the whole scripted visit takes place at a known time of day.
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_Heat");
    play(app, shot("heat_menu") + R"js(, {"tap": "LearnButton"}, {"wait": 3}, )js" + shot("heat_learn") +
                  R"js(, {"tap": "LearnClose"}, {"wait": 2}, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "ConductorButton"}, {"waitFor": "QuestionCheck"}, {"wait": 5})js");
    // ARToggle was tapped on the menu before ConductorButton, so the scene without AR is expected.
    // The check is fatal because the object names used below belong to this scene.
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Scene2_Heatwithout");
    play(app, shot("heat_table"));
    const char* objects[] = {"Spoon", "Pan", "Wire", "Ruler", "Cup", "Glove"};
    // Runs parallel to objects, index by index: i = 1 is Pan and true, so ConductorAnswer is
    // tapped; i = 3 is Ruler and false, so InsulatorAnswer is. A new object needs an entry in both
    // tables and a higher loop bound.
    const bool conductor[] = {true, true, true, false, false, false};
    // The question and answer panels are photographed for the first object only; the other five
    // rounds would show the same layout.
    for (int i = 0; i < 6; ++i) {
        play(app, "{\"tap\": " + q(objects[i]) + "}, {\"waitFor\": \"QuestionPanel\"}, {\"wait\": 2}" +
                      (i == 0 ? ", " + shot("heat_question") : std::string()) +
                      ", {\"tap\": " + q(conductor[i] ? "ConductorAnswer" : "InsulatorAnswer") +
                      "}, {\"wait\": 2}" + (i == 0 ? ", " + shot("heat_answer") : std::string()));
    }
    play(app, R"js({"tap": "MenuButton"}, {"waitFor": "ConductorButton"}, {"wait": 2})js");
    // Sending takes some frames, so the app is run on until a request has arrived. That wait is
    // met by one or more requests, which is why the exact count is checked separately below.
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    // The expected id is a string and lies three above the chapter id given to the seed: 70100 + 3
    // = 70103. Changing the seed's id means changing this value too.
    EXPECT_EQ(sent[0]["data"]["gameId"], "70103");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Heat");

    // Goes on to the second activity only after the result was counted, so nothing that activity
    // might send can disturb the count of one.
    play(app, R"js({"tap": "TemperatureButton"}, {"waitFor": "BoxSort"}, {"wait": 5})js");
    play(app, shot("heat_temperature"));
}

using ElectricCurrentRoad = PhysicsRoad;

// Builds the first circuit without AR, and follows the lock on level 2 from closed before the win
// to open after it.
TEST_P(ElectricCurrentRoad, PlainLevelOneWonOpensLevelTwo) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "electric_current_and_its_effects", 70100,
                                       true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "ElectricCircuitButton"}, {"waitFor": "Level1Button"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_EC");
    // The starting state is checked so that the same button being open at the end proves that the
    // win opened it.
    EXPECT_FALSE(app.world().find("Level2Button")->getComponent<engine::Button>()->interactable());
    play(app, shot("ec_menu") + R"js(, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_EC");
    play(app, shot("ec_level1") + R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    const char* pieces[] = {"MetalStrip1", "Battery", "MetalStrip2"};
    // Piece i goes to socket i + 1: MetalStrip1 to Socket1, Battery to Socket2, MetalStrip2 to
    // Socket3. The socket's world position is projected to a pixel just before its drag, so it
    // fits the current camera and screen size.
    for (int i = 0; i < 3; ++i)
        play(app, "{\"drag\": {\"from\": " + q(pieces[i]) + ", \"to\": " +
                      px(at(app, "Socket" + std::to_string(i + 1))) + ", \"frames\": 20}}, {\"wait\": 3}");
    // The switch comes last, when the three sockets are filled; tapping the object named SwitchOff
    // closes the circuit.
    play(app, R"js({"tap": "SwitchOff"}, {"waitFor": "WinPanel"}, {"wait": 3}, )js" + shot("ec_won"));
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70102");
    play(app, R"js({"tap": "WinMenu"}, {"waitFor": "Level2Button"}, {"wait": 3})js");
    // The way back from a won level leads to Menu_EC_7, not to the Menu_EC scene the visit began
    // in. Both have a Level2Button, so the scene name is what tells them apart.
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Menu_EC_7");
    EXPECT_TRUE(app.world().find("Level2Button")->getComponent<engine::Button>()->interactable());
    play(app, R"js({"tap": "LearnButton"}, {"waitFor": "CircuitLearn"}, {"waitSeconds": 9}, )js" +
                  shot("ec_learn"));
}

// Lets a level run out of time with one piece placed, retries it and wins. This covers what must
// not survive a retry: the panel, the clock and the filled socket, and that both outcomes are
// sent.
TEST_P(ElectricCurrentRoad, TryAgainAfterTheTimeOutStartsTheLevelAfresh) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "electric_current_and_its_effects", 70100,
                                       true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "ElectricCircuitButton"}, {"waitFor": "Level1Button"}, {"wait": 3},
        {"tap": "ARToggle"}, {"wait": 2}, {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    // Must hold before the clock is touched, because the shortened time is written straight into
    // the live clock of this scene. It is set before StartButton is tapped, so the countdown
    // begins from 6.
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_EC");
    // The level's 90 s shortened, so the time-out comes soon.
    Class7::clock::_clock->timeleft = 6.f;
    play(app, R"js({"tap": "StartButton"}, {"wait": 2})js");
    // One piece in, the switch closed: the check tells what is missing.
    play(app, "{\"drag\": {\"from\": \"MetalStrip1\", \"to\": " + px(at(app, "Socket1")) +
                  ", \"frames\": 20}}, {\"tap\": \"SwitchOff\"}, {\"waitFor\": \"EmptySlot\"}, " +
                  shot("ec_fault") + R"js(, {"waitForText": "Time is up!"}, {"wait": 2}, )js" +
                  shot("ec_time_up"));
    // The time-out's result is awaited before the retry, so that it is surely the first of the two
    // in the list read at the end.
    ASSERT_TRUE(postAnswered(app));
    play(app, R"js({"tap": "LostRetry"}, {"waitSeconds": 1}, {"waitFor": "StartButton"}, {"wait": 3}, )js" +
                  shot("ec_retry"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Level1_EC");
    // find() gives back only what is shown, so a null result here means hidden or gone.
    EXPECT_EQ(app.world().find("LostPanel"), nullptr) << "the time-out panel is hidden again";
    // The full 90 seconds also show that the 6 written into the earlier clock did not carry over
    // into the retried level.
    EXPECT_EQ(app.world().find("ClockText")->getComponent<engine::TextMesh>()->text, "Time Left:90");
    // Socket1 was the one filled before the time ran out, so it is the socket that would betray a
    // leftover state.
    EXPECT_FALSE(app.world().find("Socket1")->getComponent<Class7::holder_ES>()->issnaped);
    // Afresh means playable to its end: the fresh level is won.
    play(app, R"js({"tap": "StartButton"}, {"wait": 2})js");
    const char* pieces[] = {"MetalStrip1", "Battery", "MetalStrip2"};
    for (int i = 0; i < 3; ++i)
        play(app, "{\"drag\": {\"from\": " + q(pieces[i]) + ", \"to\": " +
                      px(at(app, "Socket" + std::to_string(i + 1))) + ", \"frames\": 20}}, {\"wait\": 3}");
    play(app, R"js({"tap": "SwitchOff"}, {"waitFor": "WinPanel"}, {"wait": 3})js");
    EXPECT_TRUE(app.world().find("BulbLight")->activeSelf());
    // postAnswered() would return at once here, because the time-out's request is already in the
    // list. Waiting for two entries is what makes the win's result certain to be there.
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() >= 2; }));
    auto sent = posts(app);
    EXPECT_EQ(sent[0]["data"]["status"], false) << "the time-out";
    EXPECT_EQ(sent[1]["data"]["status"], true) << "the fresh level's win";
}

using LightRoad = PhysicsRoad;

// Wins the first two lens levels without AR, checks the one result sent after level 1, and then
// opens level 3 from the menu to photograph it.
TEST_P(LightRoad, PlainLevelOneLensPlacedBurnsThePaperAndIsPostedWon) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "light", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "LightButton"}, {"waitFor": "Level1Button"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_lens");
    play(app, shot("lens_menu") +
                  R"js(, {"tap": "LearnButton"}, {"wait": 2}, {"tap": "ConvexButton"}, {"wait": 3}, )js" +
                  shot("lens_learn") +
                  R"js(, {"tap": "LearnClose"}, {"wait": 2}, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_Lens");
    play(app, shot("lens_level1") + R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    const engine::Vector3 mark = at(app, "Mark1");
    const engine::Vector3 lens = at(app, "Lens1");
    // The drag's end takes x and z from the mark but keeps the lens's own height. With a mark at
    // (2, 0, 3) and a lens at height 1 it aims at (2, 1, 3); projecting the mark itself could give
    // a different pixel and leave the lens beside it.
    play(app, "{\"drag\": {\"from\": \"Lens1\", \"to\": " + px(engine::Vector3(mark.x, lens.y, mark.z)) +
                  ", \"frames\": 30}}, {\"wait\": 5}");
    play(app, R"js({"waitFor": "NextControls"}, {"wait": 3}, )js" + shot("lens_won"));
    EXPECT_TRUE(app.world().find("Flame1") && app.world().find("Flame1")->activeSelf());
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70101");

    // Level 2: its paper clear of the countdown; both lenses onto their marks burn it.
    play(app, R"js({"tap": "NextButton"}, {"waitFor": "Lens2"}, {"wait": 5}, )js" + shot("lens_level2") +
                  R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    // Checked before any position is read: Lens1 and Mark1 exist in level 1 as well, so the names
    // alone do not prove that the scene has changed.
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level2_Lens");
    // Positions are looked up again for this level, since those read in level 1 belong to another
    // scene. Lens2 is placed first and Lens1 second, and the win is awaited only after both.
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

// The same lens level in its AR form, left to run out and then retried. ARToggle is not tapped on
// the menu here, and that is why Level1Button leads to the AR scene.
TEST_P(LightRoad, ArLevelOneTimedOutTriesAgainFromItsStart) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "light", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "LightButton"}, {"waitFor": "Level1Button"}, {"wait": 3},
        {"tap": "Level1Button"}, {"waitFor": "StartButton"}, {"wait": 5})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Level1_Lens_AR");
    // The AR target is reported found before StartButton is tapped. The wait of 62 seconds
    // outlasts the level's 60 by two, enough for the panel to appear.
    play(app, R"js({"ar": "found"}, {"tap": "StartButton"}, {"waitSeconds": 62}, )js" + shot("lens_timeout"));
    // Only what is shown is found.
    auto shown = [&](const char* name) {
        // Tests the whole parent chain, so an object that is active itself under a hidden parent
        // counts as not shown.
        engine::GameObject* o = app.world().find(name);
        return o && o->activeInHierarchy();
    };
    ASSERT_TRUE(shown("LostPanel"));
    play(app, R"js({"tap": "LostRetry"}, {"waitSeconds": 1}, {"waitFor": "StartButton"}, {"wait": 5}, )js" +
                  shot("lens_retried"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Level1_Lens_AR");
    EXPECT_FALSE(shown("LostPanel"));
    EXPECT_TRUE(shown("StartButton"));
    // Looks the text up at each call, so it reads the clock of the scene now running. The fallback
    // string makes a missing clock fail the comparison with a readable message.
    auto clockText = [&] {
        engine::GameObject* o = app.world().find("ClockText");
        return o ? o->getComponent<engine::TextMesh>()->text : std::string("(no ClockText)");
    };
    EXPECT_EQ(clockText(), "Time Left:60");
    play(app, R"js({"ar": "found"}, {"tap": "StartButton"}, {"waitSeconds": 2.5})js");
    // After 2.5 of the 60 seconds about 57.5 remain, and the text shows the whole number 57. This
    // proves that the retried clock runs, not merely that it was reset.
    EXPECT_EQ(clockText(), "Time Left:57");
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    // One result although the level was started twice: the second attempt is still running, so the
    // single entry is the time-out, with status false.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], false);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70101");
}

using ElectricityRoad = PhysicsRoad;

TEST_P(ElectricityRoad, ABuiltBoardLightsTheBulbAndIsRecordedWon) {
    serve(6, "class6/electricity_and_circuits", 60100);
    orrery::App app(scripted(chapterListSteps("kabir6", "Kabir@123", "Circuit")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("electricity_board"));
    const char* pieces[] = {"MetalStrip1", "Battery", "MetalStrip2"};
    for (int i = 0; i < 3; ++i)
        play(app, "{\"drag\": {\"from\": " + q(pieces[i]) + ", \"to\": " +
                      px(at(app, "Socket" + std::to_string(i + 1))) + ", \"frames\": 20}}, {\"wait\": 3}");
    play(app, shot("electricity_built") +
                  R"js(, {"tap": "SwitchOff"}, {"waitFor": "WinPanel"}, {"wait": 3}, )js" +
                  shot("electricity_won"));
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].grade, 6);
    EXPECT_TRUE(journal[0].won);
    EXPECT_EQ(journal[0].gameId, "60103");
}

// The reflection game's aim: where the torch is let go so that the reflected ray leaves the mirror
// towards `point` (angle out = angle in: the forward axis turned by 180 degrees less the angle of
// incidence).
engine::Vector3 torchAimingAt(const engine::Vector3& mirror, const engine::Vector3& point) {
    // The x difference comes first, so the angle is measured from the z axis towards x. Height
    // plays no part, and neither does the distance to the point, only its direction.
    const float theta = std::atan2(point.x - mirror.x, point.z - mirror.z) * 180.f / 3.14159265f;
    const float x = (180.f - theta) * 3.14159265f / 180.f;
    // Steps back 4 units from the mirror against the ray's direction, at the mirror's height. For
    // a mirror at the origin and a point at (3, 0, 3), theta is 45 and x is 135 degrees, which
    // puts the torch at about (-2.83, 0, 2.83): the point's direction mirrored across the z axis.
    return mirror - engine::Vector3(std::sin(x), 0.f, std::cos(x)) * 4.f;
}

using LightShadowsRoad = PhysicsRoad;

// Plays two games in one visit: a hit followed by a miss, then ten hits in a row. The first checks
// what is sent, the second the winning end.
TEST_P(LightShadowsRoad, AHitIsRecordedWonThenAWallEndsTheGame) {
    serve(6, "class6/light_shadows_and_reflections", 60100);
    orrery::App app(scripted(chapterListSteps("kabir6", "Kabir@123", "LearnContinue")));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    // Grade 6 posts with the token the parent and PIN road leaves, which has no way to this
    // chapter: the student's own token stands in for it, so the post reaches the stand-in.
    ASSERT_NE(userDetails::live(), nullptr);
    // Has to stand between begin(), whose login provides the student's token, and the first hit,
    // whose result is sent with it.
    Class6::resultsToken() = userDetails::live()->AccessToken;
    play(app, shot("light6_learn") + R"js(, {"tap": "LearnContinue"}, {"wait": 2},
        {"tap": "MirrorHotspot"}, {"wait": 2}, )js" +
                  shot("light6_hotspot") + R"js(,
        {"tap": "MirrorClose"}, {"wait": 2}, {"tap": "PlayGameButton"}, {"waitFor": "Torch"}, {"wait": 3},
        )js" + shot("light6_start") +
                  R"js(, {"tap": "PlayButton"}, {"wait": 2})js");
    const engine::Vector3 mirror = at(app, "Mirror");
    // The throw is watched for 5 seconds in all: a picture at 1.5, while the ray is under way, and
    // 3.5 more before the score is read.
    play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " + px(torchAimingAt(mirror, at(app, "Target"))) +
                  ", \"frames\": 20}}, {\"waitSeconds\": 1.5}, " + shot("light6_flight") +
                  ", {\"waitSeconds\": 3.5}");
    // This pointer serves the first game only. After PlayAgainButton the component is looked up
    // afresh, as the old one need not outlive the restart.
    auto* game = app.world().find("Game")->getComponent<Class6::Rays_Lights>();
    EXPECT_EQ(game->WinScore, 1);
    // The win must have arrived before the losing throw, so that the single result counted
    // afterwards is known to be the win.
    ASSERT_TRUE(postAnswered(app));
    // A throw into the bottom wall, far from every place of the target.
    play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " +
                  px(torchAimingAt(mirror, engine::Vector3(-1.5f, 0.5f, -3.6f))) +
                  ", \"frames\": 20}}, {\"waitForText\": \"Game over\"}, {\"wait\": 2}, " +
                  shot("light6_end"));
    // The miss ends the game but takes no point away, so the score of the first hit stands.
    EXPECT_EQ(game->WinScore, 1);
    EXPECT_EQ(app.world().find("ScoreText")->getComponent<engine::Text>()->text, "1");
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u) << "only the first result of the scene goes out";
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "60102");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Light, Shadows and Reflections");

    // Played again: ten hits of ten end on the win title.
    play(app, R"js({"tap": "PlayAgainButton"}, {"waitSeconds": 1}, {"waitFor": "PlayButton"}, {"wait": 2},
        {"tap": "PlayButton"}, {"wait": 2})js");
    // Mirror and target are read again for each throw because the target changes place. The 5.5
    // seconds let the flight end and the next round get ready.
    for (int hit = 1; hit <= 10; ++hit) {
        SCOPED_TRACE(hit);
        play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " +
                      px(torchAimingAt(at(app, "Mirror"), at(app, "Target"))) +
                      ", \"frames\": 20}}, {\"waitSeconds\": 5.5}");
        // The score must equal the number of throws so far, which also shows that the second game
        // began at 0. It is fatal, so a miss stops the loop at its own throw instead of failing
        // the later ones as well.
        ASSERT_EQ(app.world().find("Game")->getComponent<Class6::Rays_Lights>()->WinScore, hit);
    }
    play(app, R"js({"waitForText": "Well done! Ten hits!"}, {"wait": 2}, )js" + shot("light6_ten"));
    EXPECT_EQ(app.world().find("LostTitle"), nullptr) << "no \"Game over\" beside the win";
    EXPECT_EQ(app.world().find("ScoreText")->getComponent<engine::Text>()->text, "10");
}

using Light8Road = PhysicsRoad;

// Runs the grade 8 ray game to its end, then solves the first mirror level by turning the torch
// and a mirror with one shared slider.
TEST_P(Light8Road, TheRayGameAndTheFirstMirrorLevelPostNothing) {
    serve(8, "class8/light_8", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "LearnContinue")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("light8_learn") + R"js(, {"tap": "LearnContinue"}, {"wait": 2}, )js" +
                  shot("light8_start") + R"js(, {"tap": "PlayButton"}, {"wait": 2})js");
    const engine::Vector3 mirror = at(app, "Mirror");
    play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " + px(torchAimingAt(mirror, at(app, "Target"))) +
                  ", \"frames\": 20}}, {\"waitSeconds\": 4}, " + shot("light8_caught") +
                  ", {\"waitSeconds\": 2}");
    EXPECT_EQ(app.world().find("Game")->getComponent<Class8::Rays_Lights>()->WinScore, 1);
    play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " +
                  px(torchAimingAt(mirror, engine::Vector3(-1.5f, 0.5f, -3.6f))) +
                  ", \"frames\": 20}}, {\"waitForText\": \"Game over\"}, {\"wait\": 2}, " +
                  shot("light8_end") +
                  R"js(, {"tap": "PlayAgainButton"}, {"waitSeconds": 1}, {"waitForText": "Continue"},
        {"wait": 3}, {"tap": "LearnContinue"}, {"wait": 2}, {"tap": "MirrorLevelsButton"},
        {"waitFor": "Emitter"}, {"wait": 3}, )js" +
                  shot("mirror1_tutorial") +
                  R"js(, {"tap": "StartButton"}, {"wait": 2}, {"tap": "Emitter"}, {"wait": 2})js");
    // Mirror_Level1 must be open before the slider is fetched, since the lines below use that
    // scene's objects directly.
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Mirror_Level1");
    // The torch turned to 120 degrees, a mirror selected, the torch again: nothing turns.
    auto* slider = app.world().find("AngleSlider")->getComponent<engine::Slider>();
    // The value is set on the component, not by dragging, so the angle is exact. The short wait in
    // the next script lets the app run on and apply it. The torch is turned because Emitter was
    // the last thing tapped.
    slider->setValue(120.f);
    // The light leaves along the torch's forward axis.
    auto beam = [&] { return app.world().find("Emitter")->transform().forward(); };
    play(app, "{\"wait\": 2}, " + shot("mirror1_torch120"));
    // A copy of the direction at this moment. beam() reads the transform anew at each call, so the
    // two can be compared after the selection has changed.
    const engine::Vector3 turned = beam();
    // Loose bounds that fix the direction, not the exact angle: a unit vector such as (0.5, -0.87)
    // meets both.
    EXPECT_GT(turned.x, 0.3f) << "down and to the right";
    EXPECT_LT(turned.y, -0.5f);
    play(app, R"js({"tap": "Mirror1"}, {"wait": 2}, {"tap": "Emitter"}, {"wait": 2})js");
    // The slider serves whichever part is selected, so coming back to the torch has to bring back
    // its 120. The beam is compared as well, because the slider could be right while the torch
    // itself had moved.
    EXPECT_NEAR(slider->value(), 120.f, 0.01f);
    EXPECT_LT(engine::Vector3::distance(beam(), turned), 1e-3f);
    // Order matters here: the torch is still selected, so this turns it back to 0. Only then is
    // Mirror1 tapped, and the 45 that follows goes to the mirror. Setting 45 before that tap would
    // turn the torch.
    slider->setValue(0.f);
    play(app, R"js({"wait": 2}, {"tap": "Mirror1"}, {"wait": 2})js");
    slider->setValue(45.f);
    play(app, "{\"wait\": 1}, " + shot("mirror1_solved") +
                  R"js(, {"waitForText": "Nice Job !"},
        {"wait": 2}, )js" +
                  shot("mirror1_won") + R"js(, {"tap": "NextButton"}, {"waitFor": "Block1"},
        {"wait": 3}, )js" +
                  shot("mirror2_tutorial"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Mirror_Level2");
    // Grade 8 records nothing on the server.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

// SetUp builds the run folder's name from the width alone, physics-1280 and physics-720, so a
// further size should have a width not yet in this list.
const Size kSizes[] = {{1280, 720}, {720, 1280}};
// Each alias counts as a suite of its own and needs its own line here; without one its tests would
// have no sizes to run at. With two sizes, every TEST_P above runs twice.
INSTANTIATE_TEST_SUITE_P(Sizes, ConductingLiquidsRoad, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, HeatRoad, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ElectricCurrentRoad, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, LightRoad, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ElectricityRoad, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, LightShadowsRoad, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, Light8Road, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

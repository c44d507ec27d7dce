// Grade 7 heat, on the parent and PIN road and its fixed menus.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using HeatRoad = PhysicsRoad;

// Control runs from the seeded chapter through the heat menu to the table, answers six questions,
// then leaves by the menu button. The result is looked for only after that exit.
TEST_P(HeatRoad, SixRightAnswersArePostedWonOnLeaving) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "heat", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "HeatButton"}, {"waitFor": "ConductorButton"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_Heat");
    // Tapping ARToggle before ConductorButton leads to the plain scene asserted below, so no print
    // has to be found here.
    play(app, shot("heat_menu") + R"js(, {"tap": "LearnButton"}, {"wait": 3}, )js" + shot("heat_learn") +
                  R"js(, {"tap": "LearnClose"}, {"wait": 2}, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "ConductorButton"}, {"waitFor": "QuestionCheck"}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Scene2_Heatwithout");
    play(app, shot("heat_table"));
    const char* objects[] = {"Spoon", "Pan", "Wire", "Ruler", "Cup", "Glove"};
    // Paired by index with the objects above: entry 3, false, belongs to "Ruler", so its turn taps
    // InsulatorAnswer. Reordering one array without the other gives wrong answers.
    const bool conductor[] = {true, true, true, false, false, false};
    for (int i = 0; i < 6; ++i) {
        // Waiting for QuestionPanel keeps the answer tap from running before the question is up.
        // Only the first pass, i == 0, adds the two photographs.
        play(app, "{\"tap\": " + q(objects[i]) + "}, {\"waitFor\": \"QuestionPanel\"}, {\"wait\": 2}" +
                      (i == 0 ? ", " + shot("heat_question") : std::string()) +
                      ", {\"tap\": " + q(conductor[i] ? "ConductorAnswer" : "InsulatorAnswer") +
                      "}, {\"wait\": 2}" + (i == 0 ? ", " + shot("heat_answer") : std::string()));
    }
    play(app, R"js({"tap": "MenuButton"}, {"waitFor": "ConductorButton"}, {"wait": 2})js");
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    // This must stop the test on a mismatch, since sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70103");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Heat");

    play(app, R"js({"tap": "TemperatureButton"}, {"waitFor": "BoxSort"}, {"wait": 5})js");
    play(app, shot("heat_temperature"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeatRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

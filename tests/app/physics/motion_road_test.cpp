// The grade 9 rocket speed game through the real program at a landscape and a portrait size: the
// student reads the opening story, launches with the right distance and time (the rocket collects
// its diamonds), then with a wrong time (one health point gone); leaves and comes back with the
// counters kept; loses the last two points, sees the lose panel and tries again. Nothing is posted.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "science/physics/rocket_speed/rocket_speed.h"
#include "standin/server.h"
#include "tests/app/physics/physics_road.h"

namespace {

using Class9::GRM::QuestionSet;
using physics_road::PhysicsRoad;

class MotionRoad : public PhysicsRoad {
  protected:
    static QuestionSet* game(orrery::App& app) {
        engine::GameObject* o = app.world().find("GameManager");
        return o ? o->getComponent<QuestionSet>() : nullptr;
    }
    static std::string textOf(orrery::App& app, const char* name) {
        engine::GameObject* o = app.world().find(name);
        return o ? o->getComponent<engine::Text>()->text : std::string("(no ") + name + ")";
    }
    // Holds on block d + 1 of the bar and taps time slot t + 1.
    void pick(orrery::App& app, int d, int t) {
        play(app, "{\"hold\": {\"at\": \"Block" + std::to_string(d + 1) +
                      "\", \"frames\": 10}}, {\"wait\": 3}, {\"tap\": \"TimeSlot" + std::to_string(t + 1) +
                      "\"}, {\"wait\": 3}");
        EXPECT_EQ(Class9::GRM::SliderGraphRep::indi, d + 1);
        EXPECT_EQ(Class9::GRM::TimeSelect::Indix, t + 1);
    }
    void pickWrongTime(orrery::App& app) {
        QuestionSet* g = game(app);
        ASSERT_NE(g, nullptr);
        pick(app, g->WinPositionDistance, (g->WinPositionTime + 1) % 3);
    }
    // Launches and waits out the flight and the reset.
    void launch(orrery::App& app, const std::string& midFlight = "") {
        play(app, R"js({"tap": "LaunchButton"}, {"waitSeconds": 0.7})js");
        if (!midFlight.empty()) play(app, shot(midFlight));
        play(app, R"js({"waitSeconds": 5})js");
        ASSERT_FALSE(game(app)->Block);
    }
};

TEST_P(MotionRoad, ARightLaunchAWrongOneAndTheLastHealthPoint) {
    // Served under an id below the grade's others, so that its card comes first.
    serve(9, "class9/motion", 90100);
    orrery::App app(scripted(chapterListSteps("asha9", "Asha@123", "Rocket")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Motion");
    play(app, R"js({"waitSeconds": 3})js" + std::string(", ") + shot("motion_story") +
                  R"js(, {"tap": "StartButton"}, {"wait": 3})js");
    QuestionSet* g = game(app);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(textOf(app, "TargetText"), std::to_string(static_cast<int>(g->RandomGoalSpeed)) + " Km/Hr");

    pick(app, g->WinPositionDistance, g->WinPositionTime);
    play(app, shot("motion_picked"));
    launch(app, "motion_right_flight");
    EXPECT_EQ(QuestionSet::DiamondCount, 4);
    EXPECT_EQ(textOf(app, "DiamondText"), "4");
    EXPECT_EQ(textOf(app, "HealthText"), "3");

    pickWrongTime(app);
    launch(app, "motion_wrong_flight");
    EXPECT_EQ(QuestionSet::HealthCount, 2);
    EXPECT_EQ(textOf(app, "HealthText"), "2");
    EXPECT_GE(QuestionSet::DiamondCount, 4);
    play(app, shot("motion_after_two"));

    // Leaving and coming back keeps the counters.
    play(app, R"js({"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "Rocket", "timeout": 120}, {"wait": 5},
        {"tap": "StartButton"}, {"wait": 3})js");
    EXPECT_EQ(textOf(app, "HealthText"), "2");

    pickWrongTime(app);
    launch(app);
    pickWrongTime(app);
    play(app, R"js({"tap": "LaunchButton"}, {"waitFor": "LosePanel", "timeout": 60}, {"wait": 3})js");
    EXPECT_EQ(QuestionSet::HealthCount, 3);
    EXPECT_EQ(QuestionSet::DiamondCount, 0);
    play(app, shot("motion_lost"));
    play(app, R"js({"tap": "LosePanelRetry"}, {"waitFor": "StartPanel", "timeout": 60}, {"wait": 5})js");
    EXPECT_EQ(textOf(app, "HealthText"), "3");
    EXPECT_EQ(textOf(app, "DiamondText"), "0");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Motion");
    // The game posts nothing.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

const apptest::ScreenSize kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, MotionRoad, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace

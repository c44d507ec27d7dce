// Grade 7 Motion and Time through the real program on the parent and PIN road, at a landscape and a
// portrait size: the plain speed level won and reloaded with new values, a level lost and left,
// the AR level on its print, and the learn drive.

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "science/physics/motion_time_cars/car_control.h"
#include "science/physics/motion_time_cars/motion_time_menu.h"
#include "science/physics/motion_time_cars/target_points.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;

class MotionAndTimeRoad : public PhysicsRoad {
  protected:
    static Class7::CarControl* speedCar(orrery::App& app) {
        engine::GameObject* car = app.world().find("Car");
        return car ? car->getComponent<Class7::CarControl>() : nullptr;
    }
    static bool shown(orrery::App& app, const std::string& name) {
        engine::GameObject* o = app.world().find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_P(MotionAndTimeRoad, TheSpeedLevelWonPostsOnceAndComesBackWithNewValues) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "motion_and_time", 70105, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "MotionTimeButton"}, {"waitFor": "SpeedButton"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_MotionTime");
    play(app, shot("motion_menu") + R"js(, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "SpeedButton"}, {"waitFor": "GoButton"}, {"wait": 3})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Speed_MotionTimeNonar");
    play(app, shot("motion_speed_start"));

    Class7::CarControl* car = speedCar(app);
    ASSERT_NE(car, nullptr);
    const int required = car->requiredSpeed;
    EXPECT_EQ(car->distance, car->time * required);
    ASSERT_NO_FATAL_FAILURE(slide(app, "SpeedSlider", static_cast<float>(required)));
    EXPECT_EQ(car->speed, required);
    EXPECT_EQ(app.world().find("SpeedText")->getComponent<engine::Text>()->text,
              "Speed: " + std::to_string(required) + " m/s");
    play(app, shot("motion_speed_set") +
                  R"js(, {"tap": "GoButton"}, {"waitFor": "SuccessText"}, {"wait": 2}, )js" +
                  shot("motion_speed_won"));
    EXPECT_TRUE(app.world().find("CorrectPoint")->getComponent<Class7::CorrectPoint>()->haveGameCmplt);
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70105");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Motion and Time");

    // Four seconds on, the level opens again: the car at its start, nothing shown, go not pressed.
    engine::Ref<engine::GameObject> old(&car->gameObject());
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return !old && speedCar(app) != nullptr; }));
    play(app, "{\"wait\": 3}, " + shot("motion_speed_again"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Speed_MotionTimeNonar");
    EXPECT_EQ(speedCar(app)->count, 0);
    EXPECT_FALSE(shown(app, "SuccessText"));
    EXPECT_EQ(posts(app).size(), 1u);

    // Too fast this time: over the edge, lost; then back to the menu, which posts nothing more.
    car = speedCar(app);
    const int wrong = car->requiredSpeed == 9 ? 1 : 9;
    ASSERT_NO_FATAL_FAILURE(slide(app, "SpeedSlider", static_cast<float>(wrong)));
    EXPECT_EQ(car->speed, wrong);
    play(app,
         R"js({"tap": "GoButton"}, {"waitFor": "LoseText"}, {"wait": 1}, )js" + shot("motion_speed_lost"));
    EXPECT_EQ(shown(app, "HighPoint"), wrong > car->requiredSpeed);
    EXPECT_EQ(shown(app, "SlowPoint"), wrong < car->requiredSpeed);
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == 2u; }));
    EXPECT_EQ(posts(app)[1]["data"]["status"], false);
    play(app, R"js({"tap": "MenuButton"}, {"waitFor": "DistanceButton"}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Menu_MotionTime_7");
    EXPECT_EQ(posts(app).size(), 2u);

    // The AR distance level: nothing on screen until the print is found.
    play(app, R"js({"tap": "ARToggle"}, {"wait": 2}, {"tap": "DistanceButton"}, {"waitFor": "GoButton"},
        {"wait": 3}, )js" +
                  shot("motion_distance_ar_waiting") + R"js(, {"ar": "found"}, {"wait": 3}, )js" +
                  shot("motion_distance_ar_found"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Distance_MotionTime");
    // Left unplayed through the navigator: one lost post.
    play(app, R"js({"tap": "MenuButton"}, {"waitFor": "LearnButton"}, {"wait": 3})js");
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == 3u; }));
    EXPECT_EQ(posts(app)[2]["data"]["status"], false);

    // The learn drive, the slider set to speed x time before the car sets off.
    play(app, R"js({"tap": "LearnButton"}, {"waitFor": "DistanceLearn"}, {"wait": 3})js");
    auto* learnCar = app.world().find("Car")->getComponent<Class7::CarControl2>();
    const int product = learnCar->speed * learnCar->time;
    ASSERT_NO_FATAL_FAILURE(slide(app, "DistanceSlider", static_cast<float>(product)));
    EXPECT_EQ(learnCar->distance, product);
    play(
        app,
        R"js({"waitSeconds": 2.5}, )js" + shot("motion_learn_line1") + R"js(, {"waitSeconds": 6.5}, )js" +
            shot("motion_learn_readout") + R"js(, {"waitForText": )js" +
            physics_road::q(app.world().find("DistanceLearn")->getComponent<Class7::distancelearn>()->line3) +
            "}, " + shot("motion_learn_end"));
    EXPECT_TRUE(app.world().find("CorrectPoint")->getComponent<Class7::CorrectPoint>()->haveGameCmplt);
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Learn_MotionTime_7");
    EXPECT_EQ(posts(app).size(), 3u) << "the learn drive posts nothing";
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, MotionAndTimeRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

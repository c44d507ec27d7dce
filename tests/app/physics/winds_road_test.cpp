// Grade 7 Winds, Storms and Cyclones through the real program on the parent and PIN road, at a
// landscape and a portrait size: the wind demonstration, then the plain boat game steered to ten
// boxes by the pressure, played until the time runs out and left through the navigator, then
// tried again and the AR game opened on its print.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/render/light.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "science/physics/wind_and_boat/wind_storm.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;

class WindsRoad : public PhysicsRoad {
  protected:
    static Class7::ScoreCounter* score(orrery::App& app) {
        engine::GameObject* o = app.world().find("Score");
        return o ? o->getComponent<Class7::ScoreCounter>() : nullptr;
    }
    static Class7::BoatMotion* boat(orrery::App& app) {
        engine::GameObject* o = app.world().find("Boat");
        return o ? o->getComponent<Class7::BoatMotion>() : nullptr;
    }
    // Sets the pressure that matches (or, `against`, opposes) the air speed now drawn, whenever it
    // changes, until `done`.
    void steer(orrery::App& app, bool against, const std::function<bool()>& done, double seconds) {
        float set = -1.f;
        ASSERT_TRUE(apptest::frameUntil(
            app,
            [&] {
                if (done()) return true;
                const bool strong = boat(app)->speedOfAir > 0.5f;
                const float want = (strong != against) ? 1.f : 0.f;
                if (want != set) {
                    slide(app, "PressureSlider", want);
                    set = want;
                }
                return false;
            },
            seconds));
    }
};

TEST_P(WindsRoad, TenBoxesCollectedAndTheTimeRunOutPostWonOnLeaving) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "winds_storms_and_cyclones", 70104, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "WindStormButton"}, {"waitFor": "PlayButton"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_WindStorm");
    auto* zone = app.world().find("WindZone")->getComponent<engine::WindZone>();
    EXPECT_FLOAT_EQ(zone->windMain, 5.f);
    play(app, shot("winds_menu") + R"js(, {"drag": {"from": "WindHandle", "to": )js" +
                  px(engine::Vector3(2.6f, -2.6f, 0.f)) + R"js(, "frames": 20}}, {"waitSeconds": 2}, )js" +
                  shot("winds_strong"));
    EXPECT_GT(zone->windMain, 8.f);
    EXPECT_NE(app.world().find("HighPressureText"), nullptr) << "the strong-wind label shows";
    EXPECT_EQ(app.world().find("LowPressureText"), nullptr);

    play(
        app,
        R"js({"tap": "ARToggle"}, {"wait": 2}, {"tap": "PlayButton"}, {"waitFor": "Boat"}, {"wait": 3}, )js" +
            shot("winds_game_start"));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Scene1_WindStormwithout");
    // The first tap starts the clock.
    play(app, R"js({"tap": [20, 400]}, {"wait": 2})js");
    ASSERT_TRUE(score(app)->TimerRunning);
    steer(
        app, false, [&] { return score(app)->boxCount >= 10; }, 120);
    // Against the wind the boat stands still until the time is up.
    bool photographed = false;
    steer(
        app, true,
        [&] {
            if (!photographed && boat(app)->_speed == 0.f) {
                play(app, shot("winds_ten_boxes"));
                photographed = true;
            }
            return score(app)->gameOver();
        },
        300);
    const int boxes = score(app)->boxCount;
    EXPECT_GE(boxes, 10);
    play(app, "{\"wait\": 3}, " + shot("winds_time_up"));
    EXPECT_EQ(score(app)->boxCount, boxes) << "nothing counts after the time is up";
    EXPECT_EQ(app.world().find("BoxesValue")->getComponent<engine::Text>()->text, std::to_string(boxes));
    EXPECT_EQ(app.world().find("Controls"), nullptr) << "the controls go with the time";
    EXPECT_EQ(app.world().find("HighScore")->getComponent<engine::Text>()->text,
              "High Score: " + std::to_string(boxes));
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty()) << "posted only on leaving";

    play(app, R"js({"tap": "MenuButton"}, {"waitFor": "PlayButton"}, {"wait": 3})js");
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70104");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Winds, Storms and Cyclones");

    // Again, left at once: lost; then the AR game, nothing shown until its print is found.
    play(app, R"js({"tap": "PlayButton"}, {"waitFor": "Boat"}, {"wait": 3}, {"tap": "MenuButton"},
        {"waitFor": "PlayButton"}, {"wait": 3})js");
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == 2u; }));
    EXPECT_EQ(posts(app)[1]["data"]["status"], false);
    play(
        app,
        R"js({"tap": "ARToggle"}, {"wait": 2}, {"tap": "PlayButton"}, {"waitFor": "Score"}, {"wait": 3}, )js" +
            shot("winds_ar_waiting") + R"js(, {"ar": "found"}, {"wait": 3}, )js" + shot("winds_ar_found"));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Scene1_WindStorm");
    EXPECT_TRUE(score(app)->TrackerFound);
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, WindsRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

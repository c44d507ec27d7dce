// The grade 8 friction runner through the real program at a landscape and a portrait size: at no
// friction an obstacle soon catches the runner; the student tries again at full friction, lasts
// the minute, and visits the learn scene.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "standin/server.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using FrictionRoad = PhysicsRoad;

engine::Slider* frictionSlider(orrery::App& app) {
    engine::GameObject* o = app.world().find("FrictionSlider");
    return o ? o->getComponent<engine::Slider>() : nullptr;
}

std::string textOf(orrery::App& app, const char* name) {
    engine::GameObject* o = app.world().find(name);
    return o ? o->getComponent<engine::Text>()->text : std::string("(no ") + name + ")";
}

TEST_P(FrictionRoad, FullFrictionLastsTheMinute) {
    // Served under an id below the grade's others, so that its card comes first.
    serve(8, "class8/friction", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "Runner")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    const int w = GetParam().width;
    // No friction: the track rushes and the first obstacle arrives within seconds.
    play(app, R"js({"drag": {"from": "Handle", "to": [2, 41], "frames": 15}}, {"wait": 3})js");
    ASSERT_NE(frictionSlider(app), nullptr);
    EXPECT_FLOAT_EQ(frictionSlider(app)->value(), 0.f);
    play(app, shot("friction_start") + R"js(, {"waitFor": "GameOverText", "timeout": 60}, {"wait": 2})js");
    EXPECT_EQ(textOf(app, "GameOverText"), "Game Over");
    play(app, shot("friction_caught"));

    play(app, R"js({"tap": "TryAgainButton"}, {"waitFor": "Runner"}, {"wait": 3})js");
    EXPECT_EQ(app.world().time().timeScale, 1.f);
    play(app, R"js({"drag": {"from": "Handle", "to": [)js" + std::to_string(w - 2) +
                  R"js(, 41], "frames": 15}}, {"wait": 3})js");
    EXPECT_FLOAT_EQ(frictionSlider(app)->value(), 1.f);
    play(app, R"js({"waitSeconds": 20}, )js" + shot("friction_running") +
                  R"js(, {"waitForText": "Nice Job", "timeout": 200}, {"wait": 2}, )js" +
                  shot("friction_won"));
    EXPECT_EQ(app.world().time().timeScale, 0.f);

    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "Turntable"}, {"wait": 3},
        {"drag": {"from": "Handle", "to": [)js" +
                  std::to_string(w - 2) + R"js(, 41], "frames": 15}}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "FrictionLearn");
    EXPECT_EQ(app.world().time().timeScale, 1.f);
    EXPECT_EQ(textOf(app, "LearnText").rfind("Max friction decrease", 0), 0u) << textOf(app, "LearnText");
    play(app, shot("friction_learn"));
    // Grade 8 records nothing on the server.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

const apptest::ScreenSize kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, FrictionRoad, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace

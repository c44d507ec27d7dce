// Grade 8 light: the ray game and the mirror levels, from the chapter list.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/slider.h"
#include "science/physics/reflection_rays/reflection_rays.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using Light8Road = PhysicsRoad;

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
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Mirror_Level1");
    // The torch turned to 120 degrees, a mirror selected, the torch again: nothing turns.
    auto* slider = app.world().find("AngleSlider")->getComponent<engine::Slider>();
    slider->setValue(120.f);
    // The light leaves along the torch's forward axis.
    auto beam = [&] { return app.world().find("Emitter")->transform().forward(); };
    play(app, "{\"wait\": 2}, " + shot("mirror1_torch120"));
    const engine::Vector3 turned = beam();
    EXPECT_GT(turned.x, 0.3f) << "down and to the right";
    EXPECT_LT(turned.y, -0.5f);
    play(app, R"js({"tap": "Mirror1"}, {"wait": 2}, {"tap": "Emitter"}, {"wait": 2})js");
    EXPECT_NEAR(slider->value(), 120.f, 0.01f);
    EXPECT_LT(engine::Vector3::distance(beam(), turned), 1e-3f);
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

INSTANTIATE_TEST_SUITE_P(Sizes, Light8Road, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

// Grade 6 light, shadows and reflections: the ray game, from the chapter list.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/graphic.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "science/physics/reflection_rays/reflection_rays.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using LightShadowsRoad = PhysicsRoad;

TEST_P(LightShadowsRoad, AHitIsRecordedWonThenAWallEndsTheGame) {
    serve(6, "class6/light_shadows_and_reflections", 60100);
    orrery::App app(scripted(chapterListSteps("kabir6", "Kabir@123", "LearnContinue")));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    // Grade 6 posts with the token the parent and PIN road leaves, which has no way to this
    // chapter: the student's own token stands in for it, so the post reaches the stand-in.
    ASSERT_NE(userDetails::live(), nullptr);
    Class6::resultsToken() = userDetails::live()->AccessToken;
    play(app, shot("light6_learn") + R"js(, {"tap": "LearnContinue"}, {"wait": 2},
        {"tap": "MirrorHotspot"}, {"wait": 2}, )js" +
                  shot("light6_hotspot") + R"js(,
        {"tap": "MirrorClose"}, {"wait": 2}, {"tap": "PlayGameButton"}, {"waitFor": "Torch"}, {"wait": 3},
        )js" + shot("light6_start") +
                  R"js(, {"tap": "PlayButton"}, {"wait": 2})js");
    const engine::Vector3 mirror = at(app, "Mirror");
    play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " + px(torchAimingAt(mirror, at(app, "Target"))) +
                  ", \"frames\": 20}}, {\"waitSeconds\": 1.5}, " + shot("light6_flight") +
                  ", {\"waitSeconds\": 3.5}");
    auto* game = app.world().find("Game")->getComponent<Class6::Rays_Lights>();
    EXPECT_EQ(game->WinScore, 1);
    ASSERT_TRUE(postAnswered(app));
    // A throw into the bottom wall, far from every place of the target.
    play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " +
                  px(torchAimingAt(mirror, engine::Vector3(-1.5f, 0.5f, -3.6f))) +
                  ", \"frames\": 20}}, {\"waitForText\": \"Game over\"}, {\"wait\": 2}, " +
                  shot("light6_end"));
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
    for (int hit = 1; hit <= 10; ++hit) {
        SCOPED_TRACE(hit);
        play(app, "{\"drag\": {\"from\": \"Torch\", \"to\": " +
                      px(torchAimingAt(at(app, "Mirror"), at(app, "Target"))) +
                      ", \"frames\": 20}}, {\"waitSeconds\": 5.5}");
        ASSERT_EQ(app.world().find("Game")->getComponent<Class6::Rays_Lights>()->WinScore, hit);
    }
    play(app, R"js({"waitForText": "Well done! Ten hits!"}, {"wait": 2}, )js" + shot("light6_ten"));
    EXPECT_EQ(app.world().find("LostTitle"), nullptr) << "no \"Game over\" beside the win";
    EXPECT_EQ(app.world().find("ScoreText")->getComponent<engine::Text>()->text, "10");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LightShadowsRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace

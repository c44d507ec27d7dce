// The grade 8 push game through the real program at a landscape and a portrait size: the student
// taps the lanes for the whole minute, sees the result, tries again and visits the learn scene.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "science/physics/push_game/push_game.h"
#include "standin/server.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using ForceAndPressureRoad = PhysicsRoad;

// Runs one full round, checks the shown verdict against the game's own scores, then checks that a
// retry starts from zero and that the switch button leads to the learn scene and back.
TEST_P(ForceAndPressureRoad, LanesTappedForAMinuteEndOnTheResult) {
    serve(8, "class8/force_and_pressure", 80101);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "ForceController")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("push_start"));
    std::string taps;
    // Taps go round the lanes as Cube1, Cube2, Cube3, Cube1 and so on. With 2 seconds after each,
    // 31 taps take about 62 seconds, just past the minute. The picture is taken after the sixth
    // tap, while the round still runs.
    for (int i = 0; i < 31; ++i) {
        taps += std::string(i ? ", " : "") + "{\"tap\": \"Cube" + std::to_string(i % 3 + 1) +
                "\"}, {\"waitSeconds\": 2}";
        if (i == 5) taps += ", " + shot("push_playing");
    }
    play(app, taps);
    auto* game = app.world().find("ForceController")->getComponent<Class8::ForceController>();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->timer);
    EXPECT_TRUE(app.world().find("ResultPanel")->activeSelf());
    const std::string verdict = app.world().find("ResultText")->getComponent<engine::Text>()->text;
    // The outcome is not fixed, so the expected text is worked out from the scores: 5 to 3 for
    // white gives "Nice Job !!", 4 to 4 "Draw", 3 to 5 the failure text.
    const std::string expected = game->whiteScore() > game->redScore()    ? "Nice Job !!"
                                 : game->whiteScore() == game->redScore() ? "Draw"
                                                                          : "Oops !! Level Failed";
    EXPECT_EQ(verdict, expected) << game->whiteScore() << ":" << game->redScore();
    // Without this a round in which nothing moved would pass as a 0 to 0 draw.
    EXPECT_GT(game->whiteScore() + game->redScore(), 0) << "a minute of pushing scores";
    play(app, shot("push_result"));

    // Try again: a fresh minute; then the learn scene and back.
    play(app, R"js({"tap": "TryAgainButton"}, {"wait": 5})js");
    // Looked up again after the retry instead of reusing the pointer from the finished round.
    game = app.world().find("ForceController")->getComponent<Class8::ForceController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->timer);
    EXPECT_EQ(game->whiteScore(), 0);
    EXPECT_EQ(app.world().time().timeScale, 1.f);
    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "SpeedSlider"}, {"wait": 5})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "ForceAndPressureLearn");
    // The target is three quarters of the width, 960 of 1280 or 540 of 720, so the handle is
    // dragged to the same share of either screen.
    play(app, R"js({"drag": {"from": "Handle", "to": [)js" + std::to_string(GetParam().width * 3 / 4) + ", " +
                  std::to_string(80) + R"js(], "frames": 20}}, {"waitSeconds": 3})js");
    play(app, shot("push_learn"));
    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "ForceController"}, {"wait": 5})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "ForceAndPressure");
    // Grade 8 records nothing on the server.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

// This file's own list, as only PhysicsRoad is brought in from the shared namespace.
const apptest::ScreenSize kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, ForceAndPressureRoad, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace

// Grade 9's Statistics through the real program in an offscreen window: the grade 9 student opens the
// chapter from the chapter list, taps each bar and drags the slider to its value, submits: the win panel
// and one won post. Restart draws another question; submitted untouched it loses, and that scene's post
// is a loss. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "bar_graph_road.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "maths/numbers/bar_graph/bar_graph.h"
#include "standin/server.h"

namespace {

class StatisticsRoad
    : public apptest::BarGraphRoad<Class9::graphmanager8, Class9::pillars, &Class9::pillars::_pillars> {};

TEST_P(StatisticsRoad, EveryBarAtItsValueWinsThenARestartedGraphLoses) {
    start(9, "statistics", "Statistics", "asha9", "Asha@123", "SubmitButton", "Maths", 90424);
    EXPECT_EQ(world().scenes().activeSceneName(), "Statistics");
    ASSERT_NE(manager(), nullptr);
    photograph("statistics_question");

    for (size_t k = 0; k < manager()->pillars().size(); ++k) setBar(k, manager()->_graphsval.at(k));
    photograph("statistics_built");
    play(R"js([{"tap": "SubmitButton"}, {"wait": 2}])js");
    EXPECT_TRUE(shown("correctPanel"));
    EXPECT_FALSE(shown("wrongPanel"));
    photograph("statistics_won");
    auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"]["gameId"], "90424");
    EXPECT_EQ(posts[0]["data"]["chapterName"], "Statistics");
    EXPECT_EQ(posts[0]["data"]["status"], true);
    EXPECT_NE(app_->server()->requestsTo(standin::Route::ResultPost)[0].path.find("beta/game/Vemtora_game/"),
              std::string::npos);

    // Restart: another question, nothing selected; untouched bars lose.
    const int first = Class9::graphmanager8::previouslevel;
    play(R"js([{"tap": "correctPanelRestart"}, {"wait": 5}, {"waitFor": "SubmitButton", "timeout": 60},
        {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_NE(Class9::graphmanager8::previouslevel, first);
    EXPECT_FALSE(Class9::pillars::_pillars);
    EXPECT_FALSE(shown("correctPanel"));
    play(R"js([{"tap": "SubmitButton"}, {"wait": 2}])js");
    EXPECT_TRUE(shown("wrongPanel"));
    photograph("statistics_lost");
    posts = postsAnswered(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1]["data"]["status"], false);

    // Away to the subjects.
    play(R"js([{"tap": "wrongPanelClose"}, {"wait": 2}, {"tap": "MenuButton"}, {"wait": 10}])js");
    EXPECT_NE(world().scenes().activeSceneName(), "Statistics");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, StatisticsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

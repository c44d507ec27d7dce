// Grade 6's Data Handling through the real program in an offscreen window: the grade 6 student opens
// the chapter from the chapter list and plays the plain bar graph: a wrong graph loses, "Play again"
// draws another question, then every bar is selected and set with the slider to its value: the win
// verdict, journaled (grade 6 sends only with the PIN step's token, so nothing reaches the stand-in).
// The menu and back opens a fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "bar_graph_road.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "maths/numbers/bar_graph/bar_graph.h"
#include "maths/numbers/common/panels.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

class DataHandling6Road
    : public apptest::BarGraphRoad<Class6::graphmanager, Class6::sliderobj, &Class6::sliderobj::_sliderobj> {
  protected:
    void enter() {
        play(R"js([{"tap": "PlayButton"}, {"waitFor": "GraphManager", "timeout": 60}, {"wait": 5},
            {"tap": "StartButton"}, {"wait": 2}])js");
        ASSERT_NE(manager(), nullptr);
        ASSERT_FALSE(shown("TutorialPanel"));
    }
    void solve() {
        for (size_t k = 0; k < manager()->pillars().size(); ++k) setBar(k, manager()->_graphsval.at(k));
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "60419") ++n;
        return n;
    }
    std::string verdict() { return numbers::panelText(world().find("ResultPanel")); }
};

TEST_P(DataHandling6Road, AWrongGraphLosesThenEveryBarAtItsValueWins) {
    start(6, "data_handling_6", "Data Handling", "kabir6", "Kabir@123", "PlayButton", "Maths", 60419);
    EXPECT_EQ(world().scenes().activeSceneName(), "DataHandling6");
    photograph("bargraph6_menu");
    enter();
    photograph("bargraph6_question");

    // Submitted with the bars untouched: the loss.
    play(R"js([{"tap": "SubmitButton"}, {"wait": 2}])js");
    EXPECT_EQ(verdict(), "You Lose !!");
    photograph("bargraph6_lost");
    ASSERT_EQ(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);

    // Play again: another question of the bank.
    const int first = Class6::graphmanager::previouslevel;
    play(R"js([{"tap": "PlayAgainButton"}, {"wait": 5}, {"waitFor": "GraphManager", "timeout": 60},
        {"wait": 5}, {"tap": "StartButton"}, {"wait": 2}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_NE(Class6::graphmanager::previouslevel, first);
    EXPECT_FALSE(shown("ResultPanel"));

    solve();
    photograph("bargraph6_built");
    play(R"js([{"tap": "SubmitButton"}, {"wait": 2}])js");
    EXPECT_EQ(verdict(), "You Win !");
    photograph("bargraph6_won");
    ASSERT_EQ(journaled(), 2);
    EXPECT_TRUE(shell::sentDataJournal().back().won);
    EXPECT_TRUE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "no PIN step, no token";

    // Away to the menu and back: a fresh question, nothing selected.
    play(R"js([{"tap": "ResultMenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3}])js");
    enter();
    EXPECT_FALSE(Class6::sliderobj::_sliderobj);
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_EQ(manager()->pillars().size(), manager()->_graphsval.size());
    EXPECT_EQ(journaled(), 2);

    // The learn scene from the menu: the pie, with a slice explained under the pointer.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tap": "LearnButton"}, {"waitFor": "PieChart", "timeout": 60}, {"wait": 3}])js");
    engine::GameObject* pie = world().find("PieChart");
    ASSERT_NE(pie, nullptr);
    const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(pie->transform().position() +
                                                                         engine::Vector3(0.5f, 1.2f, 0.f));
    world().input().mouseMove(engine::Vector2(p.x, p.y));
    play(R"js([{"wait": 3}])js");
    photograph("bargraph6_learn");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, DataHandling6Road,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

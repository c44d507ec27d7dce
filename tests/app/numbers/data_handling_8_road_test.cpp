// Grade 8's Data Handling through the real program in an offscreen window: the grade 8 student opens
// the chapter from the chapter list and plays the bar graphs and histograms: three wrong graphs lose
// (journaled, nothing reaches the stand-in), "Play again" starts over, then every bar of five questions
// is dragged to its class's frequency, read from the table: the win panel. The menu and back opens a
// fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "grade_chapter_road.h"
#include "maths/numbers/histogram/graph.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::DataHandling::Bar;
using Class8::DataHandling::Graph;
using Class8::DataHandling::GraphManager;

// The bar's full height in world units, the finger travel over its whole range, and the most one drag
// moves, so that every drag begins and ends on screen.
constexpr float kBarHeight = 7.f;
constexpr float kDragSpan = 20.f;
constexpr float kMostPerDrag = 5.f;

class DataHandlingRoad : public apptest::GradeChapterRoad {
  protected:
    GraphManager* manager() { return component<GraphManager>("GraphManager"); }
    Graph* graph() { return component<Graph>("Graph"); }
    int frequency(size_t k) { return std::stoi(graph()->graphValues.at(k)->text); }
    // Bar k dragged to `value` by a finger on its column, in drags of at most kMostPerDrag units.
    void dragTo(size_t k, int value) {
        for (int i = 0; i < 4; ++i) {
            Bar* bar = graph()->barArray.at(k).get();
            const float dy =
                (static_cast<float>(value) / static_cast<float>(graph()->maxYValue) - bar->height()) *
                kDragSpan;
            if (bar->value == value) return;
            const float move = std::clamp(dy, -kMostPerDrag, kMostPerDrag);
            const engine::Vector3 from =
                bar->transform().position() + engine::Vector3(0.f, move > 0 ? 0.4f : kBarHeight - 0.4f, 0.f);
            play("[{\"drag\": {\"from\": " + screenPoint(from) + ", \"to\": " +
                 screenPoint(from + engine::Vector3(0.f, move, 0.f)) + ", \"frames\": 6}}, {\"wait\": 2}]");
        }
        EXPECT_EQ(graph()->barArray.at(k)->value, value) << "bar " << k;
    }
    void solve() {
        for (size_t k = 0; k < graph()->barArray.size(); ++k) dragTo(k, frequency(k));
        ASSERT_TRUE(graph()->CheckValues());
    }
    void spoil() {
        const int f = frequency(0);
        if (graph()->barArray.at(0)->value == f) dragTo(0, f > 10 ? f - 10 : f + 10);
    }
    // Check pressed; back once the verdict's second is over.
    void check(const std::string& shot = "") {
        tapObject("CheckButton");
        ASSERT_TRUE(manager()->judging());
        if (!shot.empty()) photograph(shot);
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !manager()->judging(); })) << "no next question";
        play(R"js([{"wait": 3}])js");
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80415") ++n;
        return n;
    }
};

TEST_P(DataHandlingRoad, ThreeWrongGraphsLoseThenFiveRightOnesWin) {
    start(8, "data_handling_8", "Data Handling", "tara8", "Tara@123", "HistogramButton", "Maths", 80415);
    EXPECT_EQ(world().scenes().activeSceneName(), "DataHandling8");
    photograph("datahandling_menu");

    play(R"js([{"tap": "HistogramButton"}, {"waitFor": "GraphManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    photograph("datahandling_question");

    // Three wrong graphs: the loss panel, a journaled loss, nothing sent.
    for (int wrong = 1; wrong <= 3; ++wrong) {
        spoil();
        check(wrong == 1 ? "datahandling_wrong" : "");
        EXPECT_EQ(manager()->_Health, 3 - wrong);
        EXPECT_EQ(apptest::textOf(world(), "HealthText"), std::to_string(3 - wrong));
    }
    EXPECT_TRUE(shown("PanelGameOver"));
    photograph("datahandling_lost");
    ASSERT_EQ(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";

    // Play again: the scene again, three lives and no points.
    play(R"js([{"tap": "PanelGameOverAgain"}, {"wait": 10}, {"waitFor": "GraphManager", "timeout": 60},
        {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->_Health, 3);
    EXPECT_EQ(manager()->_Score, 0);
    EXPECT_FALSE(shown("PanelGameOver"));

    // Five right graphs, every bar at its frequency.
    for (int right = 1; right <= 5; ++right) {
        SCOPED_TRACE(right);
        solve();
        if (right == 1) photograph("datahandling_dragged");
        check(right == 1 ? "datahandling_right" : "");
        EXPECT_EQ(manager()->_Score, right);
    }
    EXPECT_TRUE(shown("PanelGameWon"));
    EXPECT_TRUE(manager()->gameWon);
    photograph("datahandling_won");
    ASSERT_EQ(journaled(), 2);
    EXPECT_TRUE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());

    // Away to the menu and back: a fresh game.
    play(R"js([{"tap": "PanelGameWonMenu"}, {"waitFor": "PieChartButton", "timeout": 60}, {"wait": 3},
        {"tap": "HistogramButton"}, {"waitFor": "GraphManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->_Score, 0);
    EXPECT_EQ(manager()->_Health, 3);
    EXPECT_FALSE(shown("PanelGameWon"));
    EXPECT_EQ(graph()->barArray.size(), static_cast<size_t>(graph()->NoOfBarsRequired));
    EXPECT_EQ(journaled(), 2);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, DataHandlingRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

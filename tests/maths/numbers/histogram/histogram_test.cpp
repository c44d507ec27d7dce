/*
 * Plays the class 8 histogram game through its scenes and checks what the player sees. `play` goes
 * from the menu into the game and `take` fetches the GraphManager and Graph that the other helpers
 * work through, so a test calls `play` before it builds, drags or solves. Drags are sent as
 * touches at projected world points, the check button judges the bars against the table, and the
 * tests then read panels, score, health and journal. After a restart `take` has to run again,
 * since `m` and `g` are plain pointers to components of the scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/common/buttons.h"
#include "maths/numbers/histogram/graph.h"
#include "maths/numbers/histogram/register_histogram.h"
#include "maths/numbers/pie_chart/register_pie_chart.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::DataHandling::Bar;
using Class8::DataHandling::Graph;
using Class8::DataHandling::GraphManager;
using numbers_test::pressButton;

constexpr const char* kMenu = "DataHandling8";
constexpr const char* kGame = "DataHandlingHistogram";
// The bar's full height in world units and the finger travel over its whole range.
constexpr float kBarHeight = 7.f;
// Moving the finger 2 units changes a bar's height by 2 / 20 = 0.1, which is 10 on an axis up to
// 100.
constexpr float kDragSpan = 20.f;

// GoogleTest builds a new fixture for each test, so the harness, scenes, score and journal do not
// carry over from one test to the next.
class Histogram : public ::testing::Test {
  protected:
    // The component types are registered before the chapter is added and its scenes are opened.
    // The pie chart is registered too because the chapter's menu leads to it, and MainHomeMenu is
    // stubbed as the place the menu goes back to.
    void SetUp() override {
        registerHistogram(engine::registry());
        registerPieChart(engine::registry());
        registerNumbersButtons(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/data_handling_8"));
        a.stubScenes({"MainHomeMenu"});
        // As the app numbers a chapter's scenes: the restart reloads by build index.
        a.world().scenes().setBundleScenes({kMenu, kGame, "DataHandlingPieChart"});
    }
    // An ASSERT that fails in here or in `take` ends only that helper, not the test that called
    // it.
    void play() {
        ASSERT_TRUE(a.open(kMenu));
        pressButton(a, "HistogramButton");
        // The scene change needs some time to run after the press, so the active scene is read
        // only after it.
        a.seconds(0.2f);
        ASSERT_EQ(a.activeScene(), kGame);
        take();
    }
    // Looks both components up in the scene that is active now. Call it again after a restart,
    // before `m` or `g` is used.
    void take() {
        m = a.object("GraphManager")->getComponent<GraphManager>();
        g = a.object("Graph")->getComponent<Graph>();
        ASSERT_TRUE(m && g);
    }
    // A question of the given draw, built as a drawn one is.
    void build(int bars, int minX, int maxX, int maxY) {
        // The old bars are cleared and a frame passes before the new draw is set up, the same
        // order as in the loop over 150 draws.
        g->CleanAll();
        a.frames(1);
        g->NoOfBarsRequired = bars;
        g->minXValue = minX;
        g->maxXValue = maxX;
        g->minYValue = 0;
        g->maxYValue = maxY;
        // Starts of 0 and 10 use the normal graph, and 20, 30 and 40 the histogram one. ResetGraph
        // runs after this, so the flag has to match minXValue by then.
        g->isGraphNormal = minX == 0 || minX == 10;
        // Only the ranges are replaced. The column names stay those of the current question, so a
        // question must already have been drawn.
        g->ResetGraph(g->curruntQuestion.xAxisColumnName, g->curruntQuestion.yAxisColumnName);
        g->ResetPanel();
        a.frames(2);
    }
    // Projects through the main camera, so a touch lands where the player sees the world point.
    // The depth is dropped.
    engine::Vector2 screenOf(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger pressed on bar k's column, moved up by `dy` world units in `steps` moves, lifted.
    void drag(size_t k, float dy, int steps = 10) {
        Bar* bar = g->barArray.at(k).get();
        const engine::Vector3 base = bar->transform().position();
        // An upward drag starts 0.5 above the column's foot and a downward one at 7 - 0.5 = 6.5,
        // so either way the press lands inside the column and not on its edge.
        const engine::Vector3 from = base + engine::Vector3(0.f, dy > 0 ? 0.5f : kBarHeight - 0.5f, 0.f);
        auto& h = a.harness();
        // The mouse position is kept at the finger's point before each press or move, so both
        // kinds of input report the same place.
        a.world().input().mouseMove(screenOf(from));
        h.touchDown(0, screenOf(from));
        h.step();
        // The number of moves matters at the ends of the range: a move that would leave it is not
        // taken, so larger moves stop the bar further from the end.
        for (int i = 1; i <= steps; ++i) {
            const engine::Vector2 p = screenOf(
                from + engine::Vector3(0.f, dy * static_cast<float>(i) / static_cast<float>(steps), 0.f));
            a.world().input().mouseMove(p);
            h.touchMove(0, p);
            h.step();
        }
        // The finger lifts where the last move left it, so the lift adds no travel.
        h.touchUp(0, screenOf(from + engine::Vector3(0.f, dy, 0.f)));
        h.step();
    }
    // Bar k dragged from where it stands to `value`.
    void dragTo(size_t k, int value) {
        // Turns a value into finger travel. From 0.5 to 20 on an axis up to 80 the target is 0.25,
        // so the finger moves (0.25 - 0.5) * 20 = -5 units. This holds because the axis starts at
        // 0. The snap on lifting absorbs small rounding errors.
        Bar* bar = g->barArray.at(k).get();
        const float target = static_cast<float>(value) / static_cast<float>(g->maxYValue);
        drag(k, (target - bar->height()) * kDragSpan, 4);
    }
    // Reads the frequency from the table cell, as the player does. std::stoi throws if the cell
    // holds no number.
    int frequency(size_t k) { return std::stoi(g->graphValues.at(k)->text); }
    // Bars that already show their frequency are left alone, so a frequency of half the top value
    // needs no drag.
    void solve() {
        for (size_t k = 0; k < g->barArray.size(); ++k)
            if (g->barArray[k]->value != frequency(k)) dragTo(k, frequency(k));
    }
    // Bar 0 made to differ from its frequency.
    void spoil() {
        // Goes one below the frequency, or to 1 when the frequency is 0, so the target stays on
        // the axis. A bar that is already wrong is not moved. `at` throws when there are no bars,
        // so wait for the next question after a verdict.
        if (g->barArray.at(0)->value == frequency(0)) dragTo(0, frequency(0) == 0 ? 1 : frequency(0) - 1);
    }
    void check() { a.tapObject("CheckButton"); }
    // Reads the object's own active flag only, so a hidden parent does not change the answer.
    bool shown(const char* name) { return a.object(name)->activeSelf(); }
    std::string uiText(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    std::vector<std::string> texts(const std::vector<engine::Ref<engine::Text>>& cells) {
        std::vector<std::string> out;
        for (const auto& c : cells) out.push_back(c->text);
        return out;
    }
    // Collects the label of each bar's upper class limit, from left to right.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& b : g->barArray) out.push_back(b->maxXValueText->text);
        return out;
    }

    kit_test::ActivityHarness a;
    // Null until `take` has run. Neither pointer owns its component.
    GraphManager* m = nullptr;
    Graph* g = nullptr;
};

// The draws are random, so each one is checked against its own numbers, and the sets gathered on
// the way show at the end that the whole spread of draws was reached.
TEST_F(Histogram, EveryDrawBuildsBarsTableAndAxesThatAgree) {
    play();
    EXPECT_FALSE(shown("PanelWon") || shown("PanelLoose") || shown("PanelGameOver") || shown("PanelGameWon"));
    std::set<int> counts, tops, starts;
    std::set<std::string> asked;
    for (int draw = 0; draw < 150; ++draw) {
        SCOPED_TRACE(draw);
        // Draw 0 is the question the scene opened with. Later ones are asked for here.
        if (draw > 0) {
            g->CleanAll();
            a.frames(1);
            g->NextQuestion();
            a.frames(1);
        }
        const int n = g->NoOfBarsRequired, minX = g->minXValue, maxX = g->maxXValue, maxY = g->maxYValue;
        ASSERT_GE(n, 4);
        ASSERT_LE(n, 10);
        ASSERT_TRUE(maxY == 70 || maxY == 80 || maxY == 90 || maxY == 100) << maxY;
        ASSERT_EQ(minX % 10, 0);
        ASSERT_LE(minX, 40);
        ASSERT_GE(maxX - minX, 20);
        // With 4 bars the range is 20 or 30 wide, with 10 bars 20 to 90, so the class width stays
        // between 2 and 9.
        ASSERT_LE(maxX - minX, 10 * (n - 1));
        counts.insert(n);
        tops.insert(maxY);
        starts.insert(minX);
        asked.insert(g->curruntQuestion.xAxisColumnName);
        EXPECT_EQ(shown("NormalGraph"), minX < 20);
        EXPECT_EQ(shown("HistogramGraph"), minX >= 20);

        // Integer division drops the remainder, so the last class can end below maxX: 0 to 30 in 4
        // bars gives width 7 and ends at 28.
        const int w = (maxX - minX) / n;
        ASSERT_EQ(g->barArray.size(), static_cast<size_t>(n));
        ASSERT_EQ(g->graphHeadValues.size(), static_cast<size_t>(n));
        ASSERT_EQ(g->graphValues.size(), static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            const Bar& bar = *g->barArray[static_cast<size_t>(k)];
            EXPECT_EQ(g->graphHeadValues[static_cast<size_t>(k)]->text,
                      std::to_string(minX + w * k) + " - " + std::to_string(minX + w * (k + 1)));
            EXPECT_EQ(bar.maxXValueText->text, std::to_string(minX + w * (k + 1)));
            // The tops are 70, 80, 90 and 100, so half of each is a whole number and a height of
            // 0.5 stands for it exactly.
            EXPECT_EQ(bar.value, maxY / 2);
            EXPECT_FLOAT_EQ(bar.height(), 0.5f);
            EXPECT_TRUE(bar.gameObject().activeSelf());
            const int f = frequency(static_cast<size_t>(k));
            EXPECT_GE(f, 0);
            EXPECT_LT(f, maxY) << "a frequency is never the top value";
            if (k > 0) {
                const engine::Vector3 step = bar.transform().position() -
                                             g->barArray[static_cast<size_t>(k - 1)]->transform().position();
                // Columns stand one world unit apart on a level line, which the drags rely on when
                // they aim at a single bar.
                EXPECT_FLOAT_EQ(step.x, 1.f);
                EXPECT_FLOAT_EQ(step.y, 0.f);
            }
        }
        EXPECT_EQ(g->X_AxisText->text, g->curruntQuestion.xAxisColumnName);
        EXPECT_EQ(g->Y_AxisText->text, g->curruntQuestion.yAxisColumnName);
        EXPECT_EQ(uiText("XHead"), g->curruntQuestion.xAxisColumnName);
        EXPECT_EQ(uiText("YHead"), g->curruntQuestion.yAxisColumnName);
        EXPECT_EQ(uiText("QuestionText"), g->curruntQuestion.questionText);
        EXPECT_EQ(g->X_MinValueText->text, std::to_string(minX));
        EXPECT_EQ(g->Y_MinValueText->text, "0");
        EXPECT_EQ(g->Y_AxisNoText.back()->text, std::to_string(maxY));
        // The scroll content holds the head and one 40-unit row per class.
        const engine::RectTransform* content = a.object("TableContent")->rectTransform();
        // The pivot share of the height is taken off the anchored position to get the lower edge.
        // It is 0 with 4 rows and -240 with 10, so the content grows downwards by a row for each
        // further class.
        const float bottom = content->anchoredPosition.y - content->sizeDelta.y * content->pivot.y;
        EXPECT_FLOAT_EQ(bottom, 160.f - 40.f * static_cast<float>(n));
    }
    EXPECT_EQ(counts.size(), 7u) << "4 to 10 bars";
    EXPECT_EQ(tops.size(), 4u);
    // The five starts are 0, 10, 20, 30 and 40.
    EXPECT_EQ(starts.size(), 5u);
    EXPECT_GE(asked.size(), 4u) << "the bank's questions are all asked";
}

// Fixed draws with texts written out by hand, so an error in the width formula of the test above
// would not go unseen here.
TEST_F(Histogram, AGivenDrawShowsItsClassesLabelsMarksAndDecoration) {
    play();
    struct Case {
        int bars, minX, maxX, maxY;
        std::vector<std::string> cells, labels;
        std::string topMark;
        bool normal;
    };
    // Widths are 30 / 4 = 7, 50 / 5 = 10, 20 / 4 = 5 and 50 / 6 = 8 after truncation. In the last
    // case the classes therefore end at 88 although the range goes to 90.
    const Case cases[] = {
        {4, 0, 30, 70, {"0 - 7", "7 - 14", "14 - 21", "21 - 28"}, {"7", "14", "21", "28"}, "70", true},
        {5,
         20,
         70,
         100,
         {"20 - 30", "30 - 40", "40 - 50", "50 - 60", "60 - 70"},
         {"30", "40", "50", "60", "70"},
         "100",
         false},
        {4, 10, 30, 80, {"10 - 15", "15 - 20", "20 - 25", "25 - 30"}, {"15", "20", "25", "30"}, "80", true},
        {6,
         40,
         90,
         90,
         {"40 - 48", "48 - 56", "56 - 64", "64 - 72", "72 - 80", "80 - 88"},
         {"48", "56", "64", "72", "80", "88"},
         "90",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.front());
        build(c.bars, c.minX, c.maxX, c.maxY);
        EXPECT_EQ(texts(g->graphHeadValues), c.cells);
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(g->Y_AxisNoText.back()->text, c.topMark);
        EXPECT_EQ(shown("NormalGraph"), c.normal);
        EXPECT_EQ(shown("HistogramGraph"), !c.normal);
        for (const auto& b : g->barArray) EXPECT_EQ(b->value, c.maxY / 2);
    }
    // The marks of 70: 7, 14, ..., 70.
    build(4, 0, 30, 70);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(g->Y_AxisNoText[i]->text, std::to_string(7 * (i + 1)));
    // Even and odd classes counted from 0 alternate their label colours.
    EXPECT_EQ(g->barArray[0]->maxXValueText->color, g->barArray[0]->colorEven);
    EXPECT_EQ(g->barArray[1]->maxXValueText->color, g->barArray[1]->colorOdd);
    // If the two colours were equal, the two checks before this would prove nothing.
    EXPECT_NE(g->barArray[0]->colorEven, g->barArray[0]->colorOdd);
}

// The heights are exact binary fractions, so the products are true ties: 12.5 goes down to 12,
// 37.5 up to 38 and 62.5 down to 62. Rounding halves away from zero would give 13 and 63.
TEST_F(Histogram, BarValuesRoundHalvesToEven) {
    struct Case {
        float h;
        int maxY, value;
    };
    const Case cases[] = {{0.5f, 70, 35}, {0.125f, 100, 12}, {0.375f, 100, 38}, {0.625f, 100, 62},
                          {0.f, 80, 0},   {1.f, 90, 90},     {0.0625f, 80, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(Class8::DataHandling::barValue(c.h, 0, c.maxY), c.value) << c.h << " of " << c.maxY;
}

// Uses an axis up to 100, so a bar's value is its height in hundredths and 0.2 units of travel
// make one step of value.
TEST_F(Histogram, ADraggedBarFollowsTheFingerStaysInRangeAndSnaps) {
    play();
    build(4, 0, 40, 100);
    struct Case {
        float dy;
        int value;
    };
    // Moves of a tenth of the way each: past the top or the bottom the bar keeps its last height.
    const Case cases[] = {{2.f, 60}, {-4.f, 30}, {12.f, 98}, {-12.f, 2}, {0.6f, 53}, {0.33f, 52}};
    // From 0.5, a drag of 12 moves 0.06 at a time: eight moves reach 0.98 and the ninth would pass
    // 1, so the bar stays at 98. Downwards it stops at 0.02. A drag of 0.33 ends at 0.5165, which
    // snaps to 52.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        drag(1, c.dy);
        const Bar& bar = *g->barArray[1];
        EXPECT_EQ(bar.value, c.value);
        EXPECT_FLOAT_EQ(bar.height(), static_cast<float>(c.value) / 100.f) << "snapped to its whole value";
        EXPECT_FALSE(bar.changeTransformFlag);
        EXPECT_FALSE(bar.valueText->gameObject().activeSelf()) << "the value shows only while dragging";
        EXPECT_EQ(g->barArray[0]->value, 50) << "the other bars stay";
        // Takes the bar back to half height, so that each case starts from 50.
        drag(1, (0.5f - bar.height()) * kDragSpan);
    }
    // While dragged the bar shows its value.
    Bar& bar = *g->barArray[2];
    const engine::Vector3 at = bar.transform().position() + engine::Vector3(0.f, 1.f, 0.f);
    a.harness().touchDown(0, screenOf(at));
    a.harness().step();
    // Two units up add 0.1, so the label reads 60 while the finger is still down.
    a.harness().touchMove(0, screenOf(at + engine::Vector3(0.f, 2.f, 0.f)));
    a.harness().step();
    EXPECT_TRUE(bar.valueText->gameObject().activeSelf());
    EXPECT_EQ(bar.valueText->text, "60");
    a.harness().touchUp(0, screenOf(at + engine::Vector3(0.f, 2.f, 0.f)));
    a.harness().step();
    EXPECT_EQ(bar.value, 60);
    // A finger that starts beside the bars moves none of them.
    const engine::Vector3 off = g->barArray[3]->transform().position() + engine::Vector3(3.f, 1.f, 0.f);
    a.harness().touchDown(0, screenOf(off));
    a.harness().step();
    a.harness().touchMove(0, screenOf(off + engine::Vector3(0.f, 3.f, 0.f)));
    a.harness().step();
    a.harness().touchUp(0, screenOf(off + engine::Vector3(0.f, 3.f, 0.f)));
    a.harness().step();
    // Bar 2 is left out because the drag before this one set it to 60.
    for (size_t k : {0u, 1u, 3u}) EXPECT_EQ(g->barArray[k]->value, 50) << k;

    // A cancelled touch leaves its bar armed: the next finger, wherever it lands, drags it.
    Bar& held = *g->barArray[0];
    const engine::Vector3 on = held.transform().position() + engine::Vector3(0.f, 1.f, 0.f);
    a.harness().touchDown(0, screenOf(on));
    a.harness().step();
    a.world().input().touchCancel(0);
    a.harness().step();
    // The flag is cleared by a lift, and a cancel is not one, so the bar still counts as held.
    EXPECT_TRUE(held.changeTransformFlag);
    EXPECT_EQ(held.value, 50);
    a.harness().touchDown(0, screenOf(off));
    a.harness().step();
    a.harness().touchMove(0, screenOf(off + engine::Vector3(0.f, -4.f, 0.f)));
    a.harness().step();
    a.harness().touchUp(0, screenOf(off + engine::Vector3(0.f, -4.f, 0.f)));
    a.harness().step();
    // The finger went down 4 units, so the height falls by 0.2 from 0.5, although the touch began
    // beside the bars.
    EXPECT_EQ(held.value, 30);
    EXPECT_FALSE(held.changeTransformFlag);
}

// The bars start at 70 / 2 = 35, so writing 35 into the cells makes the graph right without a
// drag. It also shows that the judging goes by the text in the cells.
TEST_F(Histogram, AFrequencyAtHalfHeightIsAlreadyRight) {
    play();
    build(4, 0, 30, 70);
    for (auto& cell : g->graphValues) cell->setText("35");
    check();
    EXPECT_TRUE(shown("PanelWon"));
    EXPECT_EQ(m->_Score, 1);
}

TEST_F(Histogram, FiveRightGraphsWinEvenAfterALostLife) {
    play();
    EXPECT_EQ(uiText("HealthText"), "3");
    spoil();
    check();
    EXPECT_TRUE(shown("PanelLoose"));
    EXPECT_FALSE(shown("PanelWon"));
    EXPECT_EQ(m->_Health, 2);
    EXPECT_EQ(uiText("HealthText"), "2");
    EXPECT_TRUE(g->barArray.empty()) << "the judged question is cleared at once";
    // A second press within the verdict's second counts for nothing.
    a.seconds(0.5f);
    check();
    EXPECT_EQ(m->_Health, 2);
    // 0.5 and 0.6 seconds pass the verdict's second counted from the first press. The panel is
    // gone by now, so the ignored press did not start that second again.
    a.seconds(0.6f);
    EXPECT_FALSE(shown("PanelLoose"));
    ASSERT_FALSE(g->barArray.empty()) << "the next question comes after a second";

    for (int right = 1; right <= 5; ++right) {
        SCOPED_TRACE(right);
        solve();
        // Asked before the button is pressed, so a drag that missed its value shows up here and
        // not as a wrong verdict.
        ASSERT_TRUE(g->CheckValues());
        check();
        EXPECT_TRUE(shown("PanelWon"));
        EXPECT_EQ(m->_Score, right);
        EXPECT_FALSE(shown("PanelGameWon")) << "the end waits for the verdict's second";
        a.seconds(1.1f);
        EXPECT_FALSE(shown("PanelWon"));
    }
    EXPECT_TRUE(shown("PanelGameWon"));
    EXPECT_TRUE(m->gameWon);
    // The journal gets one entry for the whole game, not one for each answer.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted) << "grade 8 sends nothing";

    // The end panel stands: further checks change nothing.
    spoil();
    check();
    a.seconds(1.1f);
    EXPECT_EQ(m->_Score, 5);
    EXPECT_EQ(m->_Health, 2);
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(Histogram, ThreeWrongGraphsLoseEvenAfterPointsAndRestartStartsOver) {
    play();
    solve();
    check();
    EXPECT_EQ(m->_Score, 1);
    a.seconds(1.1f);
    // One point is scored before this, so the loss is seen to depend on lives alone. The game over
    // panel waits for the verdict's second each time.
    for (int wrong = 1; wrong <= 3; ++wrong) {
        SCOPED_TRACE(wrong);
        spoil();
        check();
        EXPECT_EQ(m->_Health, 3 - wrong);
        EXPECT_FALSE(shown("PanelGameOver"));
        a.seconds(1.1f);
    }
    EXPECT_TRUE(shown("PanelGameOver"));
    EXPECT_FALSE(shown("PanelGameWon"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted);
    check();
    a.seconds(1.1f);
    EXPECT_EQ(m->_Health, 0) << "no check after the loss";
    EXPECT_EQ(a.journal().size(), 1u);

    pressButton(a, "PanelGameOverAgain");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), kGame);
    // The restart reloads the scene, so the pointers are fetched again before the score and health
    // are read.
    take();
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->_Score, 0);
    EXPECT_FALSE(shown("PanelGameOver"));
    EXPECT_EQ(uiText("HealthText"), "3");
    EXPECT_EQ(g->barArray.size(), static_cast<size_t>(g->NoOfBarsRequired));

    // The restart button in play: a point scored, then a fresh game.
    solve();
    check();
    a.seconds(1.1f);
    ASSERT_EQ(m->_Score, 1);
    a.tapObject("RestartButton");
    a.frames(3);
    take();
    EXPECT_EQ(m->_Score, 0);
    EXPECT_EQ(m->_Health, 3);
}

// Both the game and its menu have a MenuButton: the first leads to the chapter's menu, the second
// on to MainHomeMenu. `play` is not used here, so `m` and `g` stay null.
TEST_F(Histogram, TheMenuLeadsToBothGamesAndBack) {
    ASSERT_TRUE(a.open(kMenu));
    pressButton(a, "PieChartButton");
    a.seconds(0.2f);
    EXPECT_EQ(a.activeScene(), "DataHandlingPieChart");
    ASSERT_TRUE(a.open(kMenu));
    pressButton(a, "HistogramButton");
    a.seconds(0.2f);
    ASSERT_EQ(a.activeScene(), kGame);
    pressButton(a, "MenuButton");
    a.seconds(0.2f);
    EXPECT_EQ(a.activeScene(), kMenu);
    pressButton(a, "MenuButton");
    a.seconds(0.2f);
    EXPECT_EQ(a.activeScene(), "MainHomeMenu");
}

}  // namespace

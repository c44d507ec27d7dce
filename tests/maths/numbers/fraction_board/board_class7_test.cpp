// The grade 7 fraction board in its chapter scene: the board layout, the check by a release over
// the 3D button, the win at 20 and the loss.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/fraction_board/board_class7.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers_test::postsOf;

// Plays a board whose grid size changes with the fraction, where the check is made by releasing
// over a 3D button. The manager and its cells all hang under "CheckButton", so SetUp fetches the
// manager once and activeCells() gathers whichever cells the current grid uses. answerRight() taps
// numerator times multipleFactor of them and then checks. Layout tests instead set the denominator
// and call CreateGrid() themselves, hiding the old cells first.
class Board7 : public ::testing::Test {
  protected:
    void SetUp() override {
        numbers_test::registerActivities();
        ASSERT_TRUE(a.addChapter("class7/fractions_and_decimals"));
        ASSERT_TRUE(a.open("FractionsAndDecimalsBoard"));
        m = a.object("CheckButton")->getComponent<Class7::BoardManager>();
        ASSERT_NE(m, nullptr);
    }

    // The false argument leaves out inactive cells, so the result is the grid currently in use.
    // Fetch it again after each new fraction, because the set of active cells changes.
    std::vector<Class7::GridCell*> activeCells() {
        std::vector<Class7::GridCell*> out;
        for (auto* c : a.object("CheckButton")->getComponentsInChildren<Class7::GridCell>(false))
            out.push_back(c);
        return out;
    }
    void tapCells(int count) {
        std::vector<Class7::GridCell*> cells = activeCells();
        // Guards the indexing below. A failed ASSERT leaves this helper but not its caller, so
        // answerRight() would still go on to check.
        ASSERT_GE(static_cast<int>(cells.size()), count);
        for (int i = 0; i < count; ++i) {
            const engine::Vector2 at = screenOf(*cells[static_cast<size_t>(i)]);
            a.world().input().mouseMove(at);
            a.harness().tap(at);
        }
    }
    engine::Vector2 screenOf(const engine::Component& c) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(c.transform().position());
        return {s.x, s.y};
    }
    void check() {
        a.tapObject("CheckButton");
        a.frames();
    }
    void answerRight() {
        tapCells(m->numerator * m->multipleFactor);
        check();
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    std::string panelText() {
        return a.object("PanelLost")->getComponentInChildren<engine::Text>(true)->text;
    }

    kit_test::ActivityHarness a;
    Class7::BoardManager* m = nullptr;
};

// The side is not simply the smallest square that fits: 9 cells would fill 3 by 3 but get side 4.
// The pairs sit on both edges of each step, such as 8 and 9 or 18 and 19.
TEST(Board7Side, TheSideRuleForEachBoardSize) {
    const std::pair<int, int> cases[] = {{2, 2},  {3, 2},  {4, 2},  {5, 3},  {8, 3}, {9, 4},
                                         {12, 4}, {13, 5}, {18, 5}, {19, 6}, {36, 6}};
    for (auto [cells, side] : cases) EXPECT_EQ(Class7::BoardManager::sideFor(cells), side) << cells;
}

TEST_F(Board7, CellsPerPartRangeOverTheDenominatorsAndEveryBoardIsComplete) {
    struct Case {
        int denominator, c;
    };
    // c is 36 divided by the denominator, rounded down, and the factor runs from 1 to c - 1. For 5
    // that is 36 / 5 = 7, so factors 1 to 6 and at most 30 cells; for 13 and 18 only factor 1
    // remains.
    for (const Case k : {Case{2, 18}, Case{3, 12}, Case{5, 7}, Case{9, 4}, Case{13, 2}, Case{18, 2}}) {
        SCOPED_TRACE(k.denominator);
        std::set<int> factors;
        for (int i = 0; i < 200; ++i) {
            m->Repeat();
            // Replaces the denominator Repeat() drew, and the grid is then built again for it.
            m->denominator = k.denominator;
            // Cells from the grid Repeat() made are still active and would be counted with the new
            // ones.
            for (auto* cell : activeCells()) cell->gameObject().setActive(false);
            m->CreateGrid();
            factors.insert(m->multipleFactor);
            EXPECT_EQ(static_cast<int>(activeCells().size()), k.denominator * m->multipleFactor);
        }
        std::set<int> want;
        for (int f = 1; f < k.c; ++f) want.insert(f);
        // Set equality checks both ends: each factor in the range must turn up within the 200
        // draws, and none outside it.
        EXPECT_EQ(factors, want);
    }
}

TEST_F(Board7, NineCellsFillTwoColumnsAndOneCellOfASideOfFour) {
    do {
        for (auto* cell : activeCells()) cell->gameObject().setActive(false);
        m->denominator = 9;
        // CreateGrid() draws the factor at random, so the grid is rebuilt until it is 1 and the
        // board has exactly 9 * 1 cells.
        m->CreateGrid();
    } while (m->multipleFactor != 1);
    std::set<std::pair<float, float>> placed;
    for (auto* cell : activeCells()) {
        const engine::Vector3 p = cell->transform().position();
        placed.insert({p.x, p.y});
    }
    // Cells fill a column upwards in steps of 1.5 before moving right: 4 + 4 + 1 with side 4. The
    // coordinates are multiples of 0.25, which floats hold exactly, so comparing them without a
    // tolerance works.
    const std::set<std::pair<float, float>> want = {{-2.75f, -2.75f}, {-2.75f, -1.25f}, {-2.75f, 0.25f},
                                                    {-2.75f, 1.75f},  {-1.25f, -2.75f}, {-1.25f, -1.25f},
                                                    {-1.25f, 0.25f},  {-1.25f, 1.75f},  {0.25f, -2.75f}};
    EXPECT_EQ(placed, want);
}

TEST_F(Board7, TheFractionIsProperAndTheDigitsStandInFront) {
    for (int i = 0; i < 200; ++i) {
        m->Repeat();
        a.frames();
        ASSERT_GE(m->numerator, 1);
        ASSERT_LE(m->numerator, 8);
        ASSERT_GT(m->denominator, m->numerator);
        ASSERT_LE(m->denominator, 18);
        int live = 0;
        for (engine::GameObject* d : a.object("NumberHolder")->children()) {
            if (d->destroyPending()) continue;
            ++live;
            EXPECT_FLOAT_EQ(d->transform().position().z, -0.25f);
        }
        // The numerator is at most 8 and takes one digit; the denominator takes one or two. So 3/7
        // shows 2 digits and 3/12 shows 3.
        EXPECT_EQ(live, 1 + (m->denominator >= 10 ? 2 : 1));
    }
}

TEST_F(Board7, OnlyAReleaseOverTheButtonChecks) {
    // Pressed on the button, released beside it: no check.
    const engine::Vector2 on = a.screenOf("CheckButton");
    a.world().input().mouseMove(on);
    a.harness().touchDown(0, on);
    a.frames();
    EXPECT_EQ(m->ThisMat()->color, m->SelectedColor);
    // Far enough above the button to leave it, while the touch stays down until the separate
    // release below.
    const engine::Vector2 off{on.x, on.y + 200.f};
    a.world().input().mouseMove(off);
    a.harness().touchMove(0, off);
    a.frames();
    a.harness().touchUp(0, off);
    a.frames();
    EXPECT_EQ(m->Health, 3);
    EXPECT_EQ(m->ThisMat()->color, m->NormalColor);

    check();
    EXPECT_EQ(m->Health, 2);
    EXPECT_EQ(text("HealthTxt"), "Health: 2");
    // The pointer is still over the button after the tap, so it returns to the hover colour, not
    // to the normal one as after the release outside.
    EXPECT_EQ(m->ThisMat()->color, m->HighLightColor);

    answerRight();
    EXPECT_EQ(m->Score, 1);
    EXPECT_EQ(text("ScoreTxt"), "Score: 1");
    for (auto* cell : activeCells()) EXPECT_FALSE(cell->isSelected);
}

TEST_F(Board7, TheLossPostsAndShowsTheLostText) {
    // No cell is marked, and the answer is at least 1, so each check is wrong and takes one of the
    // 3 health points.
    for (int i = 0; i < 3; ++i) check();
    EXPECT_TRUE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(panelText(), "Out of health! Try again.");
    EXPECT_EQ(postsOf(a, false), 1);
    EXPECT_EQ(a.journal().back().grade, 7);
    check();
    EXPECT_EQ(text("HealthTxt"), "Health: -1");
    // The fourth check still lowers the health but adds no second post.
    EXPECT_EQ(postsOf(a, false), 1);
    a.tapObject("RestartButton");
    m->RestartGame();
    a.frames();
    EXPECT_FALSE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(text("HealthTxt"), "Health: 3");
}

TEST_F(Board7, TwentyRightAnswersWinAndEveryLaterPointShowsItAgain) {
    for (int i = 0; i < 20; ++i) answerRight();
    EXPECT_TRUE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(panelText(), "You Win");
    EXPECT_EQ(postsOf(a, true), 1);
    m->RestartGame();
    a.frames();
    EXPECT_FALSE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(m->Score, 20);
    // Point 21 shows the panel again, so the win condition holds from 20 upwards, while the post
    // is made just once.
    answerRight();
    EXPECT_TRUE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(panelText(), "You Win");
    EXPECT_EQ(postsOf(a, true), 1);
}

}  // namespace

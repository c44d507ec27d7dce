// The grade 6 fraction board, opened from its chapter scene through the switcher and played with
// taps on the cells and the check button.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/fraction_board/board_class6.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers_test::postsOf;
using numbers_test::pressButton;

// Drives a 20-cell fraction board through its scene: taps toggle cells, the check button compares
// the marked count with numerator times multipleFactor, and the tests read score, health, panel,
// log and journal afterwards. SetUp stops at the opened scene, so a test first calls open(), or
// play() when it wants the tutorial still up, and takes its BoardManager from there. The helpers
// mark(), check() and answerRight() then act on the fraction that manager holds at that moment.
// GoogleTest builds a new fixture for each test, so the harness starts afresh, but the tutorial
// flag is static and belongs to the class, not to a board.
class Board6 : public ::testing::Test {
  protected:
    void SetUp() override {
        numbers_test::registerActivities();
        ASSERT_TRUE(a.addChapter("class6/fractions"));
        ASSERT_TRUE(a.open("Fractions"));
    }

    // The menu's Play, in AR mode when the toggle is on.
    Class6::BoardManager* play(bool ar = false) {
        if (ar) pressButton(a, "ArToggle");
        pressButton(a, "PlayButton");
        a.seconds(0.1f);
        engine::GameObject* board = a.object("Board");
        return board ? board->getComponent<Class6::BoardManager>() : nullptr;
    }
    Class6::BoardManager* open() {
        Class6::BoardManager* m = play();
        pressButton(a, "TutorialClose");
        a.frames(2);
        return m;
    }

    // Cells are named from 1 to 20, not from 0. The lookup is dereferenced unchecked, so call it
    // after the board scene has been entered.
    Class6::GridCell* cell(int i) {
        return a.object("Cell" + std::to_string(i))->getComponent<Class6::GridCell>();
    }
    int marked() {
        int n = 0;
        for (int i = 1; i <= 20; ++i) n += cell(i)->isSelected ? 1 : 0;
        return n;
    }
    // Taps Cell1 up to Cell<count>. A tap flips a cell, so this gives exactly count marks only on
    // a board with none; a second call would unmark the same cells.
    void mark(int count) {
        for (int i = 1; i <= count; ++i) a.tapObject("Cell" + std::to_string(i));
    }
    void check() {
        pressButton(a, "CheckButton");
        a.frames(2);
    }
    // Reads the fraction at call time, because a right check replaces it. For 3/5 with factor 4 it
    // marks 12 of the 20 cells. It relies on no cell being marked beforehand, which holds after a
    // right check but not after a wrong one.
    void answerRight(Class6::BoardManager* m) {
        mark(m->numerator * m->multipleFactor);
        check();
    }
    // The true argument includes inactive objects, so the text can be read whether or not the
    // panel is showing.
    std::string panelText() {
        return a.object("PanelLost")->getComponentInChildren<engine::Text>(true)->text;
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }

    // The digits of the shown fraction: (x, y) -> material name, live ones only.
    std::map<std::pair<float, float>, std::string> digits() {
        std::map<std::pair<float, float>, std::string> out;
        for (engine::GameObject* d : a.object("NumberHolder")->children()) {
            // Digits of the previous fraction may still be children while they wait for
            // destruction; counting them would mix two fractions.
            if (d->destroyPending()) continue;
            const engine::Vector3 p = d->transform().position();
            EXPECT_NEAR(std::abs(d->transform().eulerAngles().y), 180.f, 0.01f);
            auto* r = d->getComponent<engine::MeshRenderer>();
            // x is rounded to one decimal so that float noise does not break the exact key match
            // with values such as -7.7. A digit without a renderer or material is kept with an
            // empty name, so it shows up as a mismatch instead of vanishing.
            out[{std::round(p.x * 10.f) / 10.f, p.y}] =
                r && r->sharedMaterial() ? r->sharedMaterial()->name : "";
        }
        return out;
    }

    kit_test::ActivityHarness a;
};

TEST_F(Board6, EveryRowOfTheTableAsksForItsCellsAndPrintsItsDigits) {
    Class6::BoardManager* m = open();
    ASSERT_NE(m, nullptr);
    // Denominator times factor is 20 in each row, the number of cells. One part of the fraction
    // therefore covers factor cells: in 3/4, each quarter is 5 cells and the answer is 15.
    const std::map<int, int> factorOf = {{20, 1}, {10, 2}, {5, 4}, {4, 5}, {2, 10}};
    std::set<int> rows;
    // A numerator of 10 or more can come only from the row of 20, since the next largest row, 10,
    // stops at 9. The flag proves that the two-digit layout was really exercised for the
    // numerator.
    bool twoDigitNumerator = false;
    for (int i = 0; i < 300; ++i) {
        m->GenerateNumber();
        a.frames();
        ASSERT_TRUE(factorOf.count(m->denominator)) << m->denominator;
        EXPECT_EQ(m->multipleFactor, factorOf.at(m->denominator));
        ASSERT_GE(m->numerator, 1);
        ASSERT_LT(m->numerator, m->denominator);
        rows.insert(m->denominator);
        // With denominator 2 the numerator must be 1, so the answer is half the board: 1 * 10.
        if (m->denominator == 2) {
            EXPECT_EQ(m->numerator * m->multipleFactor, 10);
        }

        std::map<std::pair<float, float>, std::string> want;
        // Builds the expected digits of one number: a single digit is centred at x -7, two digits
        // stand at -7.7 and -6.7. For 7/20 the map gets one entry at y 1 and two at y -1.
        auto line = [&want](int v, float y, const char* material) {
            if (v < 10) {
                want[{-7.f, y}] = material;
            } else {
                want[{-7.7f, y}] = material;
                want[{-6.7f, y}] = material;
            }
        };
        line(m->numerator, 1.f, "Selected");
        line(m->denominator, -1.f, "Deselected");
        ASSERT_EQ(digits(), want) << m->numerator << "/" << m->denominator;
        twoDigitNumerator = twoDigitNumerator || m->numerator >= 10;
    }
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_TRUE(twoDigitNumerator);
}

TEST_F(Board6, ChecksWithNoneTheRightCountAndOneMore) {
    struct Case {
        const char* what;
        int extra;  // cells beyond the answer; -1 marks none
        bool right;
    };
    for (const Case c : {Case{"none", -1, false}, Case{"right", 0, true}, Case{"one more", 1, false}}) {
        SCOPED_TRACE(c.what);
        // Each case reopens the scene so that it starts from score 0 and health 3; otherwise the
        // point from the "right" case would spoil the expectations of "one more".
        ASSERT_TRUE(a.open("Fractions"));
        Class6::BoardManager* m = open();
        ASSERT_NE(m, nullptr);
        const int want = m->numerator * m->multipleFactor;
        // One cell beyond the answer always exists: the largest answer is 19, for 19/20, which
        // makes 20 marks.
        mark(c.extra < 0 ? 0 : want + c.extra);
        const int before = marked();
        // Copied before the check because a right answer draws a new fraction, while the log line
        // describes the one that was judged.
        const int numerator = m->numerator, denominator = m->denominator, factor = m->multipleFactor;
        check();
        const std::string line = "selectedParts: " + std::to_string(before) +
                                 "  ##  numerator: " + std::to_string(numerator) +
                                 "  ##  multipleFactor: " + std::to_string(factor);
        EXPECT_TRUE(a.harness().log().contains(line)) << line;
        if (c.right) {
            EXPECT_EQ(m->Score, 1);
            EXPECT_EQ(text("ScoreTxt"), "1");
            EXPECT_EQ(m->Health, 3);
            EXPECT_EQ(marked(), 0);
        } else {
            EXPECT_EQ(m->Score, 0);
            EXPECT_EQ(m->Health, 2);
            EXPECT_EQ(text("HealthTxt"), "2");
            // A wrong check keeps both the marks and the fraction, so the player can correct the
            // same answer.
            EXPECT_EQ(marked(), before);
            EXPECT_EQ(m->numerator, numerator);
            EXPECT_EQ(m->denominator, denominator);
        }
    }
}

TEST_F(Board6, TheThirdWrongCheckShowsTheLostPanelAndPostsOnce) {
    Class6::BoardManager* m = open();
    ASSERT_NE(m, nullptr);
    // Checking an empty board is a wrong answer, because the numerator is at least 1 and the
    // answer is never 0 cells. Health goes 3, 2, 1 here, still short of the loss.
    check();
    check();
    EXPECT_FALSE(a.object("PanelLost")->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    check();
    EXPECT_TRUE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(panelText(), "Out of health! Try again.");
    EXPECT_EQ(text("HealthTxt"), "0");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_EQ(postsOf(a, false), 1);
    EXPECT_EQ(a.journal()[0].grade, 6);
    // Below 0 without a second panel step or post.
    check();
    a.frames();
    EXPECT_EQ(m->Health, -1);
    EXPECT_EQ(text("HealthTxt"), "-1");
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(Board6, TenRightAnswersWinThenARestartKeepsTheScore) {
    Class6::BoardManager* m = open();
    ASSERT_NE(m, nullptr);
    // Each round depends on the one before: a right check clears the marks and draws the next
    // fraction, which answerRight() then reads.
    for (int i = 0; i < 10; ++i) answerRight(m);
    EXPECT_EQ(m->Score, 10);
    EXPECT_TRUE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(panelText(), "YOU WON");
    EXPECT_EQ(postsOf(a, true), 1);
    // Repeat ran after the win: a new fraction already stands behind the panel.
    EXPECT_GE(m->numerator, 1);
    EXPECT_FALSE(digits().empty());

    pressButton(a, "RestartButton");
    a.frames(2);
    EXPECT_FALSE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(m->Health, 3);
    EXPECT_EQ(m->Score, 10);
    answerRight(m);
    // The eleventh point does not bring the panel back, so the win belongs to reaching 10, not to
    // every score from 10 upwards.
    EXPECT_EQ(m->Score, 11);
    EXPECT_FALSE(a.object("PanelLost")->activeSelf());
    // A loss now shows the scene's lost text again and posts nothing more.
    for (int i = 0; i < 3; ++i) check();
    EXPECT_TRUE(a.object("PanelLost")->activeSelf());
    EXPECT_EQ(panelText(), "Out of health! Try again.");
    // The earlier win used up the single post, so the sum over both outcomes stays at 1 after the
    // loss.
    EXPECT_EQ(postsOf(a, true) + postsOf(a, false), 1);
}

TEST_F(Board6, TheTutorialLocksTapsAndTheCheckButNotASweep) {
    Class6::BoardManager* m = play();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Class6::BoardManager::tutorialFlag);
    a.tapObject("Cell1");
    EXPECT_FALSE(cell(1)->isSelected);
    // Called directly, past the button, to show that the lock sits in the check itself. With
    // nothing marked, an unlocked check would have taken one health and logged a line.
    m->CheckCondition();
    EXPECT_EQ(m->Health, 3);
    EXPECT_FALSE(a.harness().log().contains("selectedParts: "));

    // Pressed on Cell1 and swept over Cell2 and Cell3: the press is locked, the sweep marks.
    a.world().input().mouseMove(a.screenOf("Cell1"));
    a.harness().touchDown(0, a.screenOf("Cell1"));
    a.frames();
    for (const char* name : {"Cell2", "Cell3"}) {
        a.world().input().mouseMove(a.screenOf(name));
        a.harness().touchMove(0, a.screenOf(name));
        a.frames();
    }
    a.harness().touchUp(0, a.screenOf("Cell3"));
    a.frames();
    EXPECT_FALSE(cell(1)->isSelected);
    EXPECT_TRUE(cell(2)->isSelected);
    EXPECT_TRUE(cell(3)->isSelected);
    EXPECT_EQ(cell(2)->ThisMat()->color, cell(2)->SelectedColor);
    // The finger lifted over the last cell of the sweep: it shows its mark, not the hover.
    EXPECT_EQ(cell(3)->ThisMat()->color, cell(3)->SelectedColor);

    // Open: one tap, one flip, one log line; the tapped cell shows its mark once the finger lifts.
    pressButton(a, "TutorialClose");
    a.frames();
    a.tapObject("Cell5");
    EXPECT_TRUE(cell(5)->isSelected);
    // Exactly one line means the press and the pointer's arrival on the cell were not both counted
    // as flips, which would have cancelled out.
    EXPECT_EQ(numbers_test::logCount(a, "Cell5: True"), 1);
    EXPECT_EQ(cell(5)->ThisMat()->color, cell(5)->SelectedColor);
    a.tapObject("Cell5");
    EXPECT_FALSE(cell(5)->isSelected);
    EXPECT_EQ(numbers_test::logCount(a, "Cell5: False"), 1);
    EXPECT_EQ(cell(5)->ThisMat()->color, cell(5)->NormalColor);
}

TEST_F(Board6, TheArBoardWaitsForItsTarget) {
    // A plain board opened first leaves the class-wide tutorial flag open.
    open();
    pressButton(a, "MenuButton");
    a.seconds(0.1f);
    Class6::BoardManager* m = play(true);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isAR);
    a.seconds(1.f);
    // The flag is still false from the first board, so the tutorial lock cannot be what holds this
    // board back; the absent target is.
    EXPECT_FALSE(Class6::BoardManager::tutorialFlag);
    EXPECT_EQ(m->numerator, 0);
    EXPECT_TRUE(digits().empty());
    // Nothing to judge before the first fraction: the check does nothing.
    check();
    EXPECT_EQ(m->Score, 0);
    EXPECT_EQ(m->Health, 3);
    EXPECT_EQ(m->numerator, 0);
    a.findTarget("fractions");
    a.frames(3);
    EXPECT_TRUE(m->trackFound);
    EXPECT_GE(m->numerator, 1);
    EXPECT_FALSE(digits().empty());
    pressButton(a, "TutorialClose");
    a.frames();
    answerRight(m);
    EXPECT_EQ(m->Score, 1);
}

TEST_F(Board6, AMissingDigitTemplateIsReportedAndTheBoardGoesOn) {
    Class6::BoardManager* m = open();
    ASSERT_NE(m, nullptr);
    // Clears the templates after the board has opened, so the next GenerateNumber() finds none to
    // copy for either number.
    for (auto& d : m->Numbers) d = nullptr;
    m->GenerateNumber();
    a.frames();
    EXPECT_TRUE(a.harness().log().contains(engine::LogLevel::Error, "field Numbers["));
    EXPECT_TRUE(digits().empty());
    // Judging uses the numerator and the factor, not the digit objects, so the round can be won
    // with no digits on show.
    answerRight(m);
    EXPECT_EQ(m->Score, 1);
}

}  // namespace

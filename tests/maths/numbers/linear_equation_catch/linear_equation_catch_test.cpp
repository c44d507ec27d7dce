/*
 * Tests a falling-number game, from the drawing of its equations to whole rounds played with a
 * simulated tray. The first two tests call the equation code directly; the others use the fixture,
 * whose play() must run before any helper that reads m. The helpers act like a player: they choose
 * the next number due at the tray, keep clear of the rest and wait for score or lives to change,
 * so random values and places do not decide the outcome. Timed checks stop just before and just
 * after a moment, such as 2.5 s for a release or 1.5 s for a new equation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/common/panels.h"
#include "maths/numbers/linear_equation_catch/linear_equation_catch.h"
#include "maths/numbers/linear_equation_catch/register_linear_equation_catch.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::c_M82_Learn;
using Class8::c_M82_Manager;
using Class8::c_M82_Nums;
using Class8::LinearEquation;
using numbers_test::logCount;
using numbers_test::pressButton;

// The AR test passes this one name both to find the print and to lose it, so the two calls act on
// the same print.
constexpr const char* kTarget = "linear_equations_in_one_variable";

// Rules are checked on many random draws, because the checks after the loop also need the rarer
// draws to have turned up. Ax * x is A, so both sides come to C, and N is what Mx * x leaves of C.
// With A 8, B 5, Ax 2 and Mx 1, x is 4, C is 13 and N is 13 - 4 = 9.
TEST(LinearEquationDraw, EveryDrawHoldsForItsXAloneWithinTheRanges) {
    std::map<int, std::set<int>> coefficientsOf;
    bool constantRight = false, zeroN = false;
    for (int i = 0; i < 20000; ++i) {
        const LinearEquation e = Class8::drawLinearEquation();
        ASSERT_TRUE(e.A >= 1 && e.A <= 30 && e.B >= 1 && e.B <= 30) << e.text();
        ASSERT_EQ(e.C, e.A + e.B);
        // Ax has to divide A exactly. The check of x further down uses integer division, which
        // would drop a remainder unnoticed.
        ASSERT_EQ(e.A % e.Ax, 0) << e.text();
        // 1 has no divisor but itself, so this is the one A that gives x = 1. For a larger A, Ax
        // stays below A and x is at least 2.
        if (e.A == 1) {
            ASSERT_EQ(e.Ax, 1);
            ASSERT_EQ(e.x, 1);
        } else {
            ASSERT_LT(e.Ax, e.A) << "x is never 1 past A = 1";
            ASSERT_GE(e.x, 2);
        }
        ASSERT_EQ(e.x, e.A / e.Ax);
        // With equal coefficients the x terms would cancel, and the equation would hold for every
        // x or for none.
        ASSERT_NE(e.Mx, e.Ax) << "the equation holds for one x only";
        // N is C - Mx * x, so this keeps Mx * x from passing C, which is at most 60.
        ASSERT_GE(e.N, 0);
        ASSERT_EQ(e.Ax * e.x + e.B, e.Mx * e.x + e.N) << e.text();
        // This is tighter than N >= 0 alone: x = 16 with C = 46 would still allow Mx = 2 and N =
        // 14. Since A is at most 30, an x above 15 also means Ax = 1, so together with Mx != Ax
        // the only value left is 0.
        if (e.x > 15) {
            ASSERT_LE(e.Mx, 1) << "a large x leaves Mx 0 or 1";
        }
        coefficientsOf[e.A].insert(e.Ax);
        // Notes the two short forms of the right side, a bare constant (Mx 0) and a bare x term (N
        // 0). Both must have come up by the end of the loop.
        constantRight |= e.Mx == 0;
        zeroN |= e.Mx != 0 && e.N == 0;
    }
    // Every divisor of A below A comes up: 12 has 1, 2, 3, 4 and 6.
    EXPECT_EQ(coefficientsOf[12], (std::set<int>{1, 2, 3, 4, 6}));
    // 29 is prime, so 1 is its only divisor below itself. The size check then makes sure that each
    // A from 1 to 30 was drawn at least once.
    EXPECT_EQ(coefficientsOf[29], (std::set<int>{1}));
    EXPECT_EQ(coefficientsOf.size(), 30u);
    EXPECT_TRUE(constantRight && zeroN);
}

// Fixes the wording for chosen values: a coefficient of 1 is not written, Mx = 0 leaves N alone on
// the right, and N = 0 leaves out the constant. The last case has equal coefficients, which a draw
// never gives; text() is expected to write the fields as they stand.
TEST(LinearEquationDraw, TextsReadAsWritten) {
    struct Case {
        LinearEquation e;
        const char* text;
    };
    // A, B, C, N, Ax, Mx, x
    const Case cases[] = {
        {{8, 5, 13, 9, 2, 1, 4}, "2x + 5 = x + 9"},
        {{8, 5, 13, 13, 2, 0, 4}, "2x + 5 = 13"},
        {{26, 4, 30, 30, 1, 0, 26}, "x + 4 = 30"},
        {{8, 5, 13, 1, 2, 3, 4}, "2x + 5 = 3x + 1"},
        {{8, 4, 12, 0, 4, 6, 2}, "4x + 4 = 6x"},
        {{1, 3, 4, 0, 1, 4, 1}, "x + 3 = 4x"},
        {{30, 30, 60, 45, 15, 15, 2}, "15x + 30 = 15x + 45"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.e.text(), c.text);
}

// Opens the activity at its menu for each test. play() moves on to the game and fills m, and the
// helpers below it read the live scene, so their answers hold only until the next frame runs.
class LinearEquationCatch : public ::testing::Test {
  protected:
    void SetUp() override {
        registerLinearEquationCatch(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/linear_equations_in_one_variable"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("LinearEquationsInOneVariable"));
    }
    // Can be called again after a return to the menu: the old GameManager is gone by then, so m is
    // looked up afresh. The AR toggle has to be pressed before Play, since the game is expected to
    // start with isNormal already set to match.
    void play(bool ar = false) {
        if (ar) pressButton(a, "ArToggle");
        pressButton(a, "PlayButton");
        a.frames(2);
        m = a.object("GameManager")->getComponent<c_M82_Manager>();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->isNormal, !ar);
        ASSERT_EQ(m->numberList.size(), 10u);
    }
    engine::GameObject& catcher() { return m->playObj->gameObject(); }
    float catcherY() { return catcher().transform().position().y; }
    std::string uiText(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    int showing() {
        int n = 0;
        for (auto& number : m->numberList) n += number->gameObject().activeSelf();
        return n;
    }
    // Each new equation logs its answer as a line starting with "x = ", so counting those lines
    // counts equations. The log covers the whole test, so callers keep an earlier count and
    // compare the difference.
    int equationsDrawn() {
        int n = 0;
        for (const auto& l : a.harness().log().lines()) n += l.text.rfind("x = ", 0) == 0;
        return n;
    }
    // Frames until `done`, at most `seconds` of game time.
    bool until(const std::function<bool()>& done, float seconds = 40.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            a.frames();
        }
        return done();
    }
    float xOf(const c_M82_Nums& n) { return n.gameObject().transform().position().x; }
    float yOf(const c_M82_Nums& n) { return n.gameObject().transform().position().y; }
    // Showing numbers whose height lies in lo..hi above the tray.
    std::vector<c_M82_Nums*> within(float lo, float hi) {
        std::vector<c_M82_Nums*> found;
        for (auto& number : m->numberList)
            if (number->gameObject().activeSelf() && yOf(*number) > catcherY() + lo &&
                yOf(*number) < catcherY() + hi)
                found.push_back(number.get());
        return found;
    }
    // The next number to reach the tray's height, when it is x (or not, as `right` asks) and high
    // enough for the tray to get under it first.
    c_M82_Nums* nextToCatch(bool right) {
        c_M82_Nums* lowest = nullptr;
        for (c_M82_Nums* n : within(-1.f, 100.f))
            if (!lowest || yOf(*n) < yOf(*lowest)) lowest = n;
        if (!lowest || (lowest->val() == m->x) != right || yOf(*lowest) < catcherY() + 1.5f) return nullptr;
        return lowest;
    }
    // Moves the tray clear of the numbers about to reach it, along a path no number at its height
    // blocks.
    void dodge() {
        const float tray = catcher().transform().position().x;
        // 3.5 units are a little over two seconds of falling, early enough to move before the
        // number arrives.
        const std::vector<c_M82_Nums*> coming = within(-1.f, 3.5f);
        const bool threatened = std::any_of(coming.begin(), coming.end(),
                                            [&](c_M82_Nums* n) { return std::abs(xOf(*n) - tray) < kReach; });
        if (!threatened) return;
        // These are low enough to be touched by a tray sliding sideways, so they block the path
        // and not just the place at its end.
        const std::vector<c_M82_Nums*> level = within(-1.f, 1.3f);
        // The gap of -1 lets the first free place win. If every place is blocked, best is still
        // the tray's own position and the drag leaves it where it is.
        float best = tray, bestGap = -1.f;
        for (int i = 0; i <= 40; ++i) {
            // Steps of a twentieth of WidthX: i = 0 is the left edge, 20 the middle and 40 the
            // right edge.
            const float x = -m->WidthX + m->WidthX * static_cast<float>(i) / 20.f;
            const bool blocked = std::any_of(level.begin(), level.end(), [&](c_M82_Nums* n) {
                // The span runs from the present place to the new one, widened by the reach at
                // both ends. A level number already within reach of the tray therefore blocks
                // every place, and the tray holds still.
                return xOf(*n) > std::min(x, tray) - kReach && xOf(*n) < std::max(x, tray) + kReach;
            });
            if (blocked) continue;
            float gap = 100.f;
            for (c_M82_Nums* n : coming) gap = std::min(gap, std::abs(xOf(*n) - x));
            if (gap > bestGap) best = x, bestGap = gap;
        }
        a.dragObjectTo("Catcher", engine::Vector3(best, catcherY(), 0.f), 4);
    }
    // Frames while the tray keeps out of the way, until `done` (at most `seconds` of game time).
    bool dodgeUntil(const std::function<bool()>& done, float seconds) {
        return until(
            [&] {
                if (done()) return true;
                dodge();
                return false;
            },
            seconds);
    }
    // Drags the tray under the next right (or wrong) number and waits for its verdict, keeping
    // clear of the others meanwhile.
    void catchOne(bool right) {
        c_M82_Nums* n = nullptr;
        // The condition also stores the number it finds. The long limit is there because numbers
        // of the other kind have to be let past first, and which kind comes next is random.
        ASSERT_TRUE(dodgeUntil([&] { return (n = nextToCatch(right)) != nullptr; }, 200.f))
            << "nothing to catch";
        // Read before the drag, so a catch that happens while the tray is still moving is noticed
        // too.
        const int before = m->score + m->lives;
        a.dragObjectTo("Catcher", engine::Vector3(xOf(*n), catcherY(), 0.f), 4);
        ASSERT_TRUE(until([&] { return m->score + m->lives != before; }, 15.f)) << "the tray missed";
        lastCaught = n;
    }
    // Game time passing with the tray kept clear.
    void wait(float seconds) {
        dodgeUntil([] { return false; }, seconds);
    }

    // Half the tray and half a number, with a little to spare: closer, a number coming down is caught.
    static constexpr float kReach = 2.f + 0.55f + 0.1f;
    // Set by catchOne() once a verdict has come; null before the first catch.
    c_M82_Nums* lastCaught = nullptr;
    kit_test::ActivityHarness a;
    // Borrowed from the open scene and null until play(). It must not be used between leaving for
    // the menu and the next play().
    c_M82_Manager* m = nullptr;
};

TEST_F(LinearEquationCatch, TheGameStartsWithTenHiddenNumbersHoldingTheAnswer) {
    play();
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 0");
    EXPECT_EQ(uiText("LivesText"), "LIVES : 3");
    EXPECT_TRUE(m->gamePanel->activeSelf());
    EXPECT_FALSE(m->gameOverPanel->activeSelf());
    EXPECT_FALSE(m->resultRightPanel->activeSelf());
    // Rebuilds the equation from the manager's separate fields, in the order in which
    // LinearEquation declares them, to compare its text with the one on screen.
    const LinearEquation e{m->A, m->B, m->C, m->N, m->Ax, m->Mx, m->x};
    EXPECT_EQ(m->questionText->text, e.text());
    EXPECT_EQ(&m->questionText->gameObject(), a.object("Equation"));
    EXPECT_EQ(logCount(a, "x = " + std::to_string(m->x)), 1);
    int answers = 0;
    for (auto& n : m->numberList) {
        EXPECT_EQ(n->gameObject().parent(), &m->gameObject());
        EXPECT_FALSE(n->gameObject().activeSelf());
        EXPECT_TRUE(n->isNormal);
        EXPECT_FLOAT_EQ(n->speed, 1.5f);
        EXPECT_EQ(n->gameObject().name, std::to_string(n->val()));
        EXPECT_EQ(n->text->text, std::to_string(n->val()));
        answers += n->val() == m->x;
        if (n->val() != m->x) {
            // The other values lie in -C up to C - 1, with C itself excluded. x is inside that
            // range as well, so a filler may happen to equal it; hence at least one answer is
            // asked for below, not exactly one.
            EXPECT_TRUE(n->val() >= -m->C && n->val() < m->C) << n->val();
        }
    }
    EXPECT_GE(answers, 1);
    // The play area reaches from the screen's right edge less 1.5.
    engine::Camera* camera = engine::Camera::main();
    const engine::InputSystem& input = a.world().input();
    const float edge =
        camera
            ->screenToWorldPoint(engine::Vector3(static_cast<float>(input.screenWidth()),
                                                 static_cast<float>(input.screenHeight()), 10.f))
            .x;
    EXPECT_NEAR(m->WidthX, edge - 1.5f, 1e-3f);
    EXPECT_GT(m->WidthX, 3.f);
}

// Follows one number from its release to the floor, then checks how a busy slot is handled. Here
// the tray is placed by hand, because a catch would change the score and put the number away
// early.
TEST_F(LinearEquationCatch, NumbersComeEveryTwoAndAHalfSecondsFallAndAreHiddenBelowTheFloor) {
    play();
    // The tray out of the way at the left edge.
    a.dragObjectTo("Catcher", engine::Vector3(-50.f, catcherY(), 0.f));
    EXPECT_FLOAT_EQ(catcher().transform().position().x, -m->WidthX);
    const float due = m->StartTime + 2.5f;
    // Measured from the game's own StartTime, so frames already spent on loading and dragging do
    // not shift the check. It stops 0.1 s before the release, and the next step ends 0.05 s after
    // it.
    a.seconds(due - 0.1f - static_cast<float>(engine::time().time));
    EXPECT_EQ(showing(), 0);
    a.seconds(0.15f);
    ASSERT_EQ(showing(), 1);
    EXPECT_EQ(m->index, 1);
    engine::GameObject& first = m->numberList[0]->gameObject();
    EXPECT_LE(std::abs(first.transform().position().x), m->WidthX);
    const float y0 = first.transform().position().y;
    // A number starts at 7.25 and has fallen for the short time since its release: 0.05 s at 1.5 a
    // second gives about 7.175.
    EXPECT_NEAR(y0, 7.25f - 1.5f * static_cast<float>(engine::time().time - due), 0.05f);
    a.seconds(2.f);
    EXPECT_NEAR(first.transform().position().y, y0 - 3.f, 0.05f) << "1.5 units a second";
    // About 2.65 s have now passed since the first release, just over one interval, so the second
    // number is out.
    a.seconds(0.6f);
    EXPECT_EQ(showing(), 2);
    // No more releases; the first taken to the far edge from the tray falls past the floor and is
    // put away with no life lost.
    m->TimeInterval = 1000.f;
    m->numberList[1]->gameObject().setActive(false);
    const engine::Vector3 p = first.transform().position();
    first.transform().setPosition(engine::Vector3(m->WidthX, p.y, 0.f));
    ASSERT_TRUE(until([&] { return !first.activeSelf(); }, 12.f));
    EXPECT_LE(first.transform().position().y, c_M82_Nums::kFloor);
    // One frame moves a number 1.5 / 60 = 0.025 units, so being less than 0.05 below the floor
    // shows that it was hidden as soon as it passed it.
    EXPECT_GT(first.transform().position().y, c_M82_Nums::kFloor - 0.05f);
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
    m->TimeInterval = 2.5f;

    // A slot still showing is skipped: the attempt only restarts the clock.
    m->NextQuestion();
    m->numberList[0]->gameObject().setActive(true);
    m->numberList[0]->gameObject().transform().setPosition(engine::Vector3(m->WidthX, 6.f, 0.f));
    a.seconds(2.55f);
    EXPECT_EQ(m->index, 0);
    EXPECT_EQ(showing(), 1);
    a.seconds(2.5f);
    EXPECT_EQ(m->index, 0) << "still falling: slot 0 is tried again";
}

TEST_F(LinearEquationCatch, RightAndWrongCatchesAreJudgedAndANewEquationFollows) {
    play();
    const int drawn = equationsDrawn();
    // The verdict has only just come when this returns, so the 1.4 s and 0.2 s below bracket the
    // 1.5 s delay. Plain waiting is enough here: releases are 2.5 s apart, so the next number is
    // at least 3.75 units higher and cannot arrive in that time.
    catchOne(true);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 1");
    EXPECT_TRUE(m->resultRightPanel->activeSelf());
    EXPECT_EQ(logCount(a, "correct"), 1);
    EXPECT_FALSE(m->playObj->isCollided);
    a.seconds(1.4f);
    EXPECT_EQ(equationsDrawn(), drawn);
    a.seconds(0.2f);
    EXPECT_EQ(equationsDrawn(), drawn + 1);
    EXPECT_FALSE(m->resultRightPanel->activeSelf());
    EXPECT_EQ(showing(), 0) << "the new equation puts every number away";
    EXPECT_EQ(m->index, 0);

    catchOne(false);
    EXPECT_EQ(m->lives, 2);
    EXPECT_EQ(uiText("LivesText"), "LIVES : 2");
    EXPECT_TRUE(m->resultWrongPanel->activeSelf());
    EXPECT_EQ(logCount(a, "Wrong"), 1);
    a.seconds(1.6f);
    EXPECT_FALSE(m->resultWrongPanel->activeSelf());
    EXPECT_EQ(equationsDrawn(), drawn + 2);
    // Two catches do not end the game, and nothing is reported before the end.
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(LinearEquationCatch, TheCatchHidesTheNumberAndTwoCatchesInOneFeedbackBothCount) {
    play();
    catchOne(true);
    ASSERT_NE(lastCaught, nullptr);
    EXPECT_FALSE(lastCaught->gameObject().activeSelf()) << "the caught number is put away at once";
    EXPECT_GT(yOf(*lastCaught), catcherY()) << "by the tray, far above the floor";
    const int drawn = equationsDrawn();
    // A second number worth x dropped onto the tray inside the 1.5 s: right again, one more
    // new equation 1.5 s after it.
    a.seconds(0.5f);
    // Takes the last hidden slot in the list, which may be the number just caught; it is given a
    // new value and place either way.
    c_M82_Nums* second = nullptr;
    for (auto& n : m->numberList)
        if (!n->gameObject().activeSelf()) second = n.get();
    ASSERT_NE(second, nullptr);
    second->setVal(m->x);
    const engine::Vector3 tray = catcher().transform().position();
    second->gameObject().transform().setPosition(engine::Vector3(tray.x, tray.y + 1.2f, 0.f));
    second->gameObject().setActive(true);
    ASSERT_TRUE(until([&] { return m->score == 2; }, 1.f));
    EXPECT_FALSE(second->gameObject().activeSelf());
    // Counted from the second catch. The first catch was at least 0.5 s earlier, so its equation
    // is due by now, while the second's is not until 1.5 s. The checks at 1.05 s and 1.25 s see
    // one new equation and the one at 1.75 s sees two, so the first does not cancel the second.
    a.seconds(1.05f);
    EXPECT_EQ(equationsDrawn(), drawn + 1) << "the first catch's new equation";
    a.seconds(0.2f);
    EXPECT_EQ(equationsDrawn(), drawn + 1);
    a.seconds(0.5f);
    EXPECT_EQ(equationsDrawn(), drawn + 2) << "and the second's";
}

// The numbers sit 0.8 to either side of the tray's middle, well inside its half width of 2, and
// start at the same height. One is right and one is wrong, so the sum of points won and lives lost
// counts verdicts whichever is judged first.
TEST_F(LinearEquationCatch, TwoNumbersReachingTheTrayInOneFrameMakeOneCatch) {
    play();
    a.dragObjectTo("Catcher", engine::Vector3(0.f, catcherY(), 0.f));
    c_M82_Nums* left = m->numberList[0].get();
    c_M82_Nums* right = m->numberList[1].get();
    left->setVal(m->x);
    right->setVal(m->x + 1);
    for (auto [n, x] : {std::pair{left, -0.8f}, std::pair{right, 0.8f}}) {
        n->gameObject().transform().setPosition(engine::Vector3(x, catcherY() + 1.1f, 0.f));
        n->gameObject().setActive(true);
    }
    ASSERT_TRUE(until([&] { return m->score + 3 - m->lives == 1; }, 2.f));
    // Twenty frames are a third of a second, time for a second verdict to appear if one were going
    // to come.
    a.frames(20);
    EXPECT_EQ(m->score + 3 - m->lives, 1) << "the other waits out the judgement and is not caught";
    EXPECT_EQ(left->gameObject().activeSelf() + right->gameObject().activeSelf(), 1);
}

TEST_F(LinearEquationCatch, TenRightCatchesShowTheEndPanelAndPlayGoesOn) {
    play();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        catchOne(true);
        // Longer than the 1.5 s feedback, so the next catch is judged against the new equation and
        // not the one just answered.
        wait(1.6f);
    }
    EXPECT_EQ(m->score, 10);
    EXPECT_TRUE(m->gameOverPanel->activeSelf());
    EXPECT_FALSE(m->gamePanel->activeSelf());
    EXPECT_EQ(numbers::panelText(m->gameOverPanel.get()), c_M82_Manager::kWinLine);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 sends nothing";
    EXPECT_EQ(a.journal()[0].gameId, "80412");
    // Play goes on behind the panel: the next right catch shows it again and reports again.
    m->gameOverPanel->setActive(false);
    catchOne(true);
    EXPECT_EQ(m->score, 11);
    EXPECT_TRUE(m->gameOverPanel->activeSelf());
    EXPECT_EQ(a.journal().size(), 2u);
}

TEST_F(LinearEquationCatch, ThreeWrongCatchesLoseAndReplayStartsAgain) {
    play();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        catchOne(false);
        // No wait after the third: the game is over, the tray is hidden, and the checks below want
        // the state right after the loss.
        if (i < 2) wait(1.6f);
    }
    EXPECT_EQ(m->lives, 0);
    EXPECT_TRUE(m->gameOverPanel->activeSelf());
    EXPECT_FALSE(m->gamePanel->activeSelf());
    EXPECT_FALSE(catcher().activeSelf());
    EXPECT_EQ(numbers::panelText(m->gameOverPanel.get()), c_M82_Manager::kLossLine);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted);
    // Nothing more is released, and no late new equation comes.
    const int drawn = equationsDrawn();
    // Six seconds cover the 1.5 s in which a late equation would come and two release intervals of
    // 2.5 s.
    a.seconds(6.f);
    EXPECT_EQ(showing(), 0);
    EXPECT_EQ(equationsDrawn(), drawn);

    pressButton(a, "ReplayButton");
    a.frames();
    EXPECT_TRUE(catcher().activeSelf());
    EXPECT_FALSE(m->gameOverPanel->activeSelf());
    EXPECT_FALSE(m->resultWrongPanel->activeSelf());
    EXPECT_TRUE(m->gamePanel->activeSelf());
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 0");
    EXPECT_EQ(uiText("LivesText"), "LIVES : 3");
    EXPECT_EQ(equationsDrawn(), drawn + 1);
    a.seconds(2.6f);
    EXPECT_EQ(showing(), 1);
    catchOne(true);
    EXPECT_EQ(m->score, 1);
}

// Each drag aims 3 units above the tray, so the unchanged height shows that only the sideways part
// is followed. Targets of 50 and -50 stop at WidthX and -WidthX; those inside are reached as
// given.
TEST_F(LinearEquationCatch, TheTrayStopsAtTheEdgesAndKeepsItsHeight) {
    play();
    const float y = catcherY();
    struct Case {
        float to, expected;
    };
    for (const Case c :
         {Case{50.f, m->WidthX}, Case{-50.f, -m->WidthX}, Case{1.f, 1.f}, Case{-2.5f, -2.5f}}) {
        SCOPED_TRACE(c.to);
        a.dragObjectTo("Catcher", engine::Vector3(c.to, y + 3.f, 0.f));
        EXPECT_NEAR(catcher().transform().position().x, c.expected, 0.02f);
        EXPECT_FLOAT_EQ(catcherY(), y);
        EXPECT_FLOAT_EQ(catcher().transform().position().z, 0.f);
    }
}

TEST_F(LinearEquationCatch, TheSpaceBarGivesANewEquation) {
    play();
    // Past the first release at 2.5 s and short of the second at 5 s, so exactly one number is
    // there for the space bar to clear.
    a.seconds(3.f);
    ASSERT_EQ(showing(), 1);
    const int drawn = equationsDrawn();
    a.harness().pressKey(engine::KeyCode::Space);
    a.frames();
    EXPECT_EQ(equationsDrawn(), drawn + 1);
    EXPECT_EQ(showing(), 0);
    EXPECT_EQ(m->index, 0);
    // The extra parentheses are needed: braces do not shield commas from the preprocessor, which
    // would split the initialiser into several macro arguments.
    EXPECT_EQ(m->questionText->text, (LinearEquation{m->A, m->B, m->C, m->N, m->Ax, m->Mx, m->x}.text()));
}

TEST_F(LinearEquationCatch, InArNothingFallsUntilThePrintIsFound) {
    play(true);
    EXPECT_FALSE(m->isTrack);
    a.seconds(6.f);
    EXPECT_EQ(showing(), 0) << "no release while the print is away";
    const int drawn = equationsDrawn();
    a.harness().pressKey(engine::KeyCode::Space);
    a.frames();
    EXPECT_EQ(equationsDrawn(), drawn + 1) << "the space bar works while waiting";

    a.findTarget(kTarget);
    a.frames();
    EXPECT_TRUE(m->isTrack);
    // One release interval after the print is found, so a single number has come out by the next
    // check.
    a.seconds(2.6f);
    ASSERT_EQ(showing(), 1);
    engine::GameObject& first = m->numberList[0]->gameObject();
    EXPECT_TRUE(first.getComponentInChildren<engine::TextMesh>()->enabled());
    a.seconds(1.f);
    a.loseTarget(kTarget);
    a.frames();
    EXPECT_FALSE(m->isTrack);
    EXPECT_FALSE(m->numberList[0]->isTrack);
    const float y = first.transform().position().y;
    a.seconds(5.f);
    EXPECT_FLOAT_EQ(first.transform().position().y, y) << "losing the print pauses the fall";
    EXPECT_EQ(showing(), 1) << "and the releases";
    a.findTarget(kTarget);
    a.seconds(1.f);
    // One second of falling is 1.5 units, so more than 1 shows that the same number went on from
    // where it stopped.
    EXPECT_LT(first.transform().position().y, y - 1.f);
}

TEST_F(LinearEquationCatch, LeavingForTheMenuAndComingBackStartsAfresh) {
    play();
    // Costs a life, so the 3 lives seen later must come from a new start. It also leaves while the
    // feedback is still running, with a new equation yet to come.
    catchOne(false);
    pressButton(a, "MenuButton");
    a.frames(2);
    EXPECT_TRUE(a.object("LinearEquationsMenu")->activeSelf());
    EXPECT_EQ(a.world().find("GameManager"), nullptr);
    play();
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(showing(), 0);
}

// ---- learn ----

TEST_F(LinearEquationCatch, TheLearnStepsGoInOrderAndTheirHintsShowOnHover) {
    pressButton(a, "LearnButton");
    a.frames(2);
    auto* learn = a.object("Learn")->getComponent<c_M82_Learn>();
    ASSERT_NE(learn, nullptr);
    ASSERT_EQ(learn->equationObjs.size(), 6u);
    // Gives the index of the one form on show, or -1 when there is none or more than one, so a
    // single comparison also proves that the other forms are hidden.
    auto formShown = [&] {
        int shown = -1, count = 0;
        for (size_t i = 0; i < learn->equationObjs.size(); ++i)
            if (learn->equationObjs[i]->activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -1;
    };
    EXPECT_EQ(uiText("HintText"), "");
    EXPECT_EQ(formShown(), 0);

    const char* hints[] = {
        "Get the simplest form of the equation by removing common factors",
        "Cross multiply the equation to get a linear equation by multiplying the numerator on both sides "
        "with "
        "the denominator of the other side",
        "Using distributive law, open the parentheses.",
        "Get all the variable terms on one side and the constants on the other.",
        "solve the equation to get the value of the variable.",
    };
    // A step out of order changes nothing; in order, each shows the next form.
    pressButton(a, "StepButton3");
    a.frames();
    EXPECT_EQ(formShown(), 0);
    EXPECT_EQ(uiText("HintText"), hints[2]);
    // There are five steps but six forms. Form 0 is the starting equation, so step k shows form k,
    // while its hint is at k - 1.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        pressButton(a, "StepButton" + std::to_string(k));
        a.frames();
        EXPECT_EQ(uiText("HintText"), hints[k - 1]);
        EXPECT_EQ(formShown(), k);
        EXPECT_EQ(learn->index, k);
    }
    EXPECT_EQ(a.object("Form5")->getComponent<engine::Text>()->text, "x = -2");
    pressButton(a, "StepButton5");
    a.frames();
    EXPECT_EQ(formShown(), 5) << "the last form stays";
    learn->f_MouseOver(6);
    EXPECT_EQ(uiText("HintText"), "");
}

}  // namespace

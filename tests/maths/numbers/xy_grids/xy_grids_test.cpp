/*
 * Plays the two-grid equation game and walks through its learn panel. A question has the form of a
 * coefficient times x plus another times y equals C, and the player picks one cell in each grid
 * and submits. The fixture finds the manager on opening, taps cells through the camera and presses
 * buttons by name. The grids stay locked until the tutorial is closed, and a submit starts a
 * verdict of one second during which further submits are ignored, so the tests close the tutorial
 * first and let time pass between answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/xy_grids/register_xy_grids.h"
#include "maths/numbers/xy_grids/xy_grids.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class6::c_M611_Learn;
using Class6::c_M611Manager;
using Class6::c_Number;

class XyGrids : public ::testing::Test {
  protected:
    void SetUp() override {
        registerXyGrids(engine::registry());
        engine::random().seed(611);
        ASSERT_TRUE(a.addChapter("class6/algebra"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("Algebra"));
        m = a.object("GameManager")->getComponent<c_M611Manager>();
        ASSERT_NE(m, nullptr);
        // Later tests index the grids directly, up to cell 14, so the size is settled here.
        ASSERT_EQ(m->xobjArray.size(), 15u);
        ASSERT_EQ(m->yobjArray.size(), 15u);
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // Presses the component itself and runs a frame for the effects to show. Nothing here checks
    // that the button is visible.
    void press(const std::string& name) {
        a.object(name)->getComponent<engine::Button>()->press();
        a.frames();
    }
    // Turns the cell's world position into a screen point and goes through the input, so a locked
    // grid can refuse the tap. The pointer is moved there first, so that the move and the tap
    // agree on the place.
    void tap(c_Number* cell) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(cell->transform().position());
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
    }
    void closeTutorial() { press("TutorialCloseButton"); }
    // A cell of the grid holding `value`, or null.
    c_Number* cellOf(std::vector<engine::Ref<c_Number>>& grid, int value) {
        for (auto& c : grid)
            if (c->val() == value) return c.get();
        return nullptr;
    }
    // Submits one answer and waits out its verdict. The first cell of each grid holds the
    // solution; a wrong answer submits with nothing picked. The tutorial must be closed already,
    // or the taps do not count.
    void answer(bool right) {
        if (right) {
            tap(m->xobjArray[0].get());
            tap(m->yobjArray[0].get());
        }
        press("SubmitButton");
        a.seconds(1.1f);
    }

    kit_test::ActivityHarness a;
    c_M611Manager* m = nullptr;
};

TEST_F(XyGrids, CoefficientsDivideTheirPartsAndTheQuestionShowsThem) {
    std::set<int> seenA;
    for (int i = 0; i < 400; ++i) {
        m->f_GetNumbers();
        seenA.insert(m->A);
        ASSERT_GE(m->A, 1);
        ASSERT_LE(m->A, 30);
        ASSERT_EQ(m->C, m->A + m->B);
        // The same rules hold for both halves: A with the x coefficient and B with the y
        // coefficient.
        for (auto [part, coeff] : {std::pair{m->A, m->xcoeff}, std::pair{m->B, m->ycoeff}}) {
            ASSERT_EQ(part % coeff, 0) << part << " " << coeff;
            if (part == 1) {
                ASSERT_EQ(coeff, 1);
            }
            // A part above 1 is never its own coefficient, so the solution value is at least 2. A
            // part of 12 may have 1, 2, 3, 4 or 6.
            if (part > 1) {
                ASSERT_LT(coeff, part);
            }
            // A prime has no divisor but 1 and itself, and itself is ruled out above.
            if (part == 2 || part == 3 || part == 5 || part == 7 || part == 29) {
                ASSERT_EQ(coeff, 1) << part;
            }
        }
        ASSERT_EQ(text("QuestionText"), std::to_string(m->xcoeff) + "x + " + std::to_string(m->ycoeff) +
                                            "y = " + std::to_string(m->C));
    }
    // Both ends of the range have to turn up within the 400 draws.
    EXPECT_TRUE(seenA.count(1) && seenA.count(30));
}

TEST_F(XyGrids, CellsFillRowsOfFiveFromOneStepRightOfTheStartAndTheFirstHoldsTheSolution) {
    for (auto [grid, start] : {std::pair{&m->xobjArray, engine::Vector3(-7.8f, 1.75f, 0.f)},
                               std::pair{&m->yobjArray, engine::Vector3(0.6f, 1.75f, 0.f)}}) {
        // Positions are gathered and compared without regard to order, because a cell's index does
        // not have to match its place in the grid.
        std::vector<std::pair<float, float>> got, want;
        for (auto& c : *grid) got.emplace_back(c->transform().position().x, c->transform().position().y);
        const float step = 1.2f + 0.2f;  // the template's scale plus the gap
        // Cell 7 of the x grid, for example, is in column 7 % 5 + 1 = 3 and row 7 / 5 = 1, at x =
        // -7.8 + 3 * 1.4 = -3.6 and y = 1.75 - 1.4 = 0.35.
        for (int i = 0; i < 15; ++i)
            want.emplace_back(start.x + step * static_cast<float>(i % 5 + 1),
                              start.y - step * static_cast<float>(i / 5));
        auto near = [](std::pair<float, float> p, std::pair<float, float> q) {
            return std::abs(p.first - q.first) < 1e-4f && std::abs(p.second - q.second) < 1e-4f;
        };
        // Each place must be taken exactly once, which rules out both gaps and two cells on one
        // spot.
        for (auto& w : want)
            EXPECT_EQ(std::count_if(got.begin(), got.end(), [&](auto g) { return near(g, w); }), 1)
                << w.first << "," << w.second;
    }
    // These two values solve the equation, since each coefficient times its value gives back A and
    // B, whose sum is C.
    EXPECT_EQ(m->xobjArray[0]->val(), m->A / m->xcoeff);
    EXPECT_EQ(m->yobjArray[0]->val(), m->B / m->ycoeff);
    for (auto& c : m->xobjArray) EXPECT_EQ(c->gridType, 'x');
    for (auto& c : m->yobjArray) EXPECT_EQ(c->gridType, 'y');
}

TEST_F(XyGrids, OnePickPerGridAndNoneWhileTheTutorialIsOpen) {
    c_Number* x0 = m->xobjArray[0].get();
    c_Number* x1 = m->xobjArray[1].get();
    tap(x0);
    EXPECT_FALSE(x0->isSelected()) << "the tutorial locks the grids";
    closeTutorial();
    tap(x0);
    EXPECT_TRUE(x0->isSelected());
    tap(x1);
    EXPECT_FALSE(x1->isSelected()) << "a second pick in the x grid";
    tap(m->yobjArray[3].get());
    EXPECT_TRUE(m->yobjArray[3]->isSelected()) << "the y grid has its own pick";
    // Tapping the picked cell again releases it, which frees the grid for another pick.
    tap(x0);
    EXPECT_FALSE(x0->isSelected());
    tap(x1);
    EXPECT_TRUE(x1->isSelected());
}

TEST_F(XyGrids, ASubmitIsJudgedShownForASecondAndIgnoredMeanwhile) {
    closeTutorial();
    tap(m->xobjArray[0].get());
    tap(m->yobjArray[0].get());
    press("SubmitButton");
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    EXPECT_EQ(text("ResultText"), "CORRECT");
    EXPECT_EQ(a.object("ResultText")->getComponent<engine::Text>()->color, engine::Color::green());
    EXPECT_EQ(text("ScoreText"), "SCORE : 1");
    // Judging clears the picks, so the next submit starts from nothing.
    EXPECT_FALSE(m->xobjArray[0]->isSelected());

    press("SubmitButton");  // within the verdict's second: nothing
    EXPECT_EQ(text("ScoreText"), "SCORE : 1");
    EXPECT_EQ(text("LivesText"), "LIVES : 3");
    EXPECT_FALSE(m->isReady);

    a.seconds(1.1f);
    EXPECT_TRUE(m->isReady);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    EXPECT_EQ(m->xobjArray[0]->val(), m->A / m->xcoeff) << "a new equation, its solution first";

    // Nothing picked: 0 and 0, never a sum of two parts of at least 1.
    press("SubmitButton");
    // An empty grid counts as 0, so the left side is 0 and cannot equal C.
    EXPECT_EQ(m->Xin, 0);
    EXPECT_EQ(m->Yin, 0);
    EXPECT_EQ(text("ResultText"), "WRONG");
    EXPECT_EQ(a.object("ResultText")->getComponent<engine::Text>()->color, engine::Color::red());
    EXPECT_EQ(text("LivesText"), "LIVES : 2");
}

TEST_F(XyGrids, AnyPairThatSatisfiesTheEquationIsRight) {
    closeTutorial();
    // Another solution than the built-in one, where the grids hold it.
    for (int tries = 0; tries < 200; ++tries) {
        for (auto& x : m->xobjArray) {
            // What is left for the y term. In 4x + 5y = 31, x = 4 leaves 15, which divides by 5
            // and asks for a y cell of 3.
            const int rest = m->C - m->xcoeff * x->val();
            // Skips remainders that are not positive or not a multiple of the y coefficient, and
            // the cell of the built-in solution.
            if (rest <= 0 || rest % m->ycoeff != 0 || x.get() == m->xobjArray[0].get()) continue;
            if (c_Number* y = cellOf(m->yobjArray, rest / m->ycoeff)) {
                tap(x.get());
                tap(y);
                press("SubmitButton");
                EXPECT_EQ(text("ResultText"), "CORRECT");
                return;
            }
        }
        // No other pair in these grids, so a new equation is set up for the next try.
        m->f_ResetStage();
    }
    FAIL() << "no second solution in 200 equations";
}

TEST_F(XyGrids, TheThirdWrongSubmitEndsTheGameAndPostsALoss) {
    a.addShell(6, "60421", "Algebra");
    closeTutorial();
    answer(false);
    answer(false);
    // Two wrong answers leave one life and post nothing; the result goes out only when the game
    // ends.
    EXPECT_TRUE(a.journal().empty());
    answer(false);
    EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
    EXPECT_FALSE(a.object("GamePanel")->activeSelf());
    EXPECT_FALSE(a.object("TextMeshes")->activeSelf());
    for (auto& c : m->xobjArray) EXPECT_FALSE(c->gameObject().activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);

    press("ReplayButton");
    EXPECT_FALSE(a.object("GameOverPanel")->activeSelf());
    EXPECT_TRUE(a.object("GamePanel")->activeSelf());
    // The last cell stands for the grids, which were hidden at the end of the game and must come
    // back with the replay.
    EXPECT_TRUE(m->yobjArray[14]->gameObject().activeSelf());
    EXPECT_EQ(text("ScoreText"), "SCORE : 0");
    EXPECT_EQ(text("LivesText"), "LIVES : 3");
}

TEST_F(XyGrids, AReplayTappedDuringTheLastVerdictStartsARoundThatVerdictNoLongerReaches) {
    a.addShell(6, "60421", "Algebra");
    closeTutorial();
    answer(false);
    answer(false);
    // Pressed directly, because answer() would wait until this verdict had run out.
    press("SubmitButton");
    ASSERT_TRUE(a.object("GameOverPanel")->activeSelf());
    a.seconds(0.3f);
    press("ReplayButton");
    // Kept to show later that the end of the old verdict does not replace the new round's
    // equation.
    const std::string question = text("QuestionText");
    a.seconds(0.3f);
    tap(m->xobjArray[0].get());
    tap(m->yobjArray[0].get());
    press("SubmitButton");
    EXPECT_EQ(text("ResultText"), "CORRECT");
    EXPECT_EQ(text("ScoreText"), "SCORE : 1");

    // Past the losing verdict's second, within the new one's.
    a.seconds(0.6f);
    // By now 1.2 s have passed since the losing submit but only 0.6 s since the right one. The
    // panel and the lock must follow the newer verdict.
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    EXPECT_FALSE(m->isReady);
    EXPECT_EQ(text("QuestionText"), question);
    press("SubmitButton");
    EXPECT_EQ(text("ScoreText"), "SCORE : 1");
    EXPECT_EQ(text("LivesText"), "LIVES : 3");

    a.seconds(0.6f);
    EXPECT_TRUE(m->isReady);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    // Only the loss of the first game was posted; the replay has not ended.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
}

TEST_F(XyGrids, TenRightSubmitsPostAWinAndALaterLossIsNotReported) {
    a.addShell(6, "60421", "Algebra");
    closeTutorial();
    for (int i = 0; i < 10; ++i) answer(true);
    EXPECT_EQ(text("ScoreText"), "SCORE : 10");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    // Play goes on after the win. An eleventh point and then three wrong answers end the game with
    // a result already posted.
    answer(true);
    for (int i = 0; i < 3; ++i) answer(false);
    EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
    EXPECT_EQ(a.journal().size(), 1u) << "11 points: the loss is not reported";
}

TEST_F(XyGrids, TheLearnPanelWalksThroughFourXPlusFiveY) {
    auto* learn = a.object("LearnManager")->getComponent<c_M611_Learn>();
    EXPECT_EQ(text("StepText"),
              "<b>Step 1:</b> Choose a value for x to substitute in the equation from the left side.");
    EXPECT_FALSE(a.object("NextButton")->activeSelf());
    struct Case {
        const char* button;
        std::string question;
        int step;
    };
    // The rows build on each other, so their order matters. Only x = 4 leads on from step 1: X5
    // and X9 show their products 20 and 36 but stay there. At step 2 another x is ignored, and
    // Next takes 16 from 31 to leave 5y = 15. Y2 and Y9 fail there, and Y3 gives 15 = 15.
    const std::vector<Case> cases = {
        {"Y3", "4x + 5y = 31", 1},  // y before x: nothing
        {"X5", "20 + 5y = 31", 1},    {"X9", "36 + 5y = 31", 1},    {"NextButton", "36 + 5y = 31", 1},
        {"X4", "16 + 5y = 31", 2},    {"X1", "16 + 5y = 31", 2},    {"NextButton", "5y = 15", 3},
        {"Y2", "10 = 15", 3},         {"Y9", "45 = 15", 3},         {"Y3", "15 = 15", 4},
        {"NextButton", "15 = 15", 5}, {"NextButton", "15 = 15", 5},
    };
    const char* texts[] = {
        "<b>Step 1:</b> Choose a value for x to substitute in the equation from the left side.",
        " Now the equation becomes...",
        "<b>Step 2:</b> Now, choose a value for y from the right side such that the equation is satisfied.",
        "the value of the left-hand side is equal to the value of the right-hand side. ",
        "The only numbers that satisfy the equation are <b>x = 4; and y = 3</b>. This is how you find value "
        "of "
        "variables."};
    press("LearnButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A hidden Next cannot be pressed by a player, so in those rows NextStep() is called
        // directly and must leave the step as it is.
        if (a.object(c.button)->activeInHierarchy())
            press(c.button);
        else
            learn->NextStep();  // hidden button: the operation itself must refuse too
        EXPECT_EQ(text("LearnQuestion"), c.question);
        EXPECT_EQ(learn->stepCount, c.step);
        EXPECT_EQ(text("StepText"), texts[c.step - 1]);
        // Next shows only at the steps that wait for the reader; steps 1 and 3 wait for a number
        // and step 5 is the end.
        EXPECT_EQ(a.object("NextButton")->activeSelf(), c.step == 2 || c.step == 4);
    }
}

}  // namespace

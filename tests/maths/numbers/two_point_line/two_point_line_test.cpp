/*
 * Plays the two-point line game and its learn dialogue from the menu onwards, using button
 * presses, slider values and stepped frames, then checks scene objects, log lines and the
 * components' public fields. The fixture opens the scene at the menu, so a test calls play() or
 * openLearn() before it uses m or learn. twoPointsOfTheLine() reads two whole points from the
 * current equation and setPoint() enters them one at a time. A second, different point starts a
 * verdict that runs on over later frames, so much of the checking depends on how many frames or
 * seconds have passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/two_point_line/register_two_point_line.h"
#include "maths/numbers/two_point_line/two_point_line.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class9::c_M94_Manager;
using Class9::LinearEquationLearn;
using numbers_test::logCount;
using numbers_test::pressButton;
using Point = std::pair<int, int>;

// The print that the AR tests find and lose.
constexpr const char* kTarget = "linear_equations_in_two_variables";

// Holds the harness and the manager of the running game. The manager belongs to the opened game
// and goes when the menu returns, so m is valid only between a play() and the next press of
// MenuButton.
class TwoPointLine : public ::testing::Test {
  protected:
    void SetUp() override {
        registerTwoPointLine(engine::registry());
        // A fixed seed makes the draws from engine::random() repeat from run to run. It is set
        // before the scene opens so that no draw comes ahead of it.
        engine::random().seed(94);
        ASSERT_TRUE(a.addChapter("class9/linear_equations_in_two_variables"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("LinearEquationsInTwoVariables"));
    }
    // Opens the game from the menu, in AR when `ar`.
    void play(bool ar = false) {
        // The toggle must come before Play, since the manager already has its mode when the game
        // is up; isNormal is checked below to show that the choice arrived.
        if (ar) pressButton(a, "ArToggle");
        pressButton(a, "PlayButton");
        a.seconds(0.2f);
        m = a.object("LineManager")->getComponent<c_M94_Manager>();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->isNormal, !ar);
    }
    // Whole-number arithmetic, so the comparison is exact. For 3x + 5y = -7 the point (1, -2)
    // gives 3 - 10 = -7 and is on the line.
    bool onLine(Point p) const { return m->a * p.first + m->b * p.second == m->C; }
    // A whole point of the line on the grid other than `other`; none for some equations.
    std::optional<Point> pointOnLine(std::optional<Point> other = std::nullopt) const {
        // Returns the first hit, with the smallest x. An empty `other` differs from every point
        // and so excludes nothing. 10x + 9y = 38 shows why there may be no second point: from (2,
        // 2) the next whole solutions are (11, -8) and (-7, 12), both outside the grid.
        for (int x = -10; x <= 10; ++x)
            for (int y = -10; y <= 10; ++y)
                if (onLine({x, y}) && Point{x, y} != other) return Point{x, y};
        return std::nullopt;
    }
    // The first point is the drawn solution; the second another whole point, drawing new
    // equations (as the space bar does) until the grid has one.
    std::pair<Point, Point> twoPointsOfTheLine() {
        // Call this before setting a point: a redraw by the space bar also clears the points
        // already set.
        for (int i = 0; i < 200; ++i) {
            // Both divisions are exact because A is a multiple of a and B of b; A = 12 with a = 3
            // gives x = 4.
            const Point first{m->A / m->a, m->B / m->b};
            if (auto second = pointOnLine(first)) return {first, *second};
            a.harness().pressKey(engine::KeyCode::Space);
            a.frames();
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and a dummy pair returned.
        ADD_FAILURE() << "no equation with two whole points in 200 draws";
        return {};
    }
    void setPoint(Point p) {
        // Both sliders are placed before the press, which takes the pair as it stands. Whole
        // values pass through the snapping unchanged.
        m->xAxisSlider->setValue(static_cast<float>(p.first));
        m->yAxisSlider->setValue(static_cast<float>(p.second));
        pressButton(a, "SetPointButton");
        a.frames();
    }
    // Each new equation logs one line that begins with "ax = ", so the count tells how many were
    // drawn since the scene opened. Compare it before and after an action, as the opening draws
    // are in it too.
    int equationsDrawn() {
        int n = 0;
        for (const auto& l : a.harness().log().lines())
            if (l.text.rfind("ax = ", 0) == 0) ++n;
        return n;
    }
    std::string verdict() { return a.object("Verdict")->getComponent<engine::Text>()->text; }
    engine::Color verdictColour() { return a.object("Verdict")->getComponent<engine::Text>()->color; }
    std::string label(const char* marker) {
        return a.object(marker)->getComponentInChildren<engine::TextMesh>(true)->text;
    }
    engine::LineRenderer& line() { return *m->line; }
    // The line is attached to the marker's first child and not to the marker's own origin, so line
    // ends are compared with this position.
    engine::Vector3 anchorOf(const char* marker) { return a.object(marker)->child(0).transform().position(); }
    // Ticks are named after their value, sign included, as in XTick-4.
    float tickX(int v) { return a.object("XTick" + std::to_string(v))->transform().position().x; }
    float tickY(int v) { return a.object("YTick" + std::to_string(v))->transform().position().y; }

    kit_test::ActivityHarness a;
    c_M94_Manager* m = nullptr;
};

TEST_F(TwoPointLine, EveryEquationHasAWholeSolutionOnTheGridAndReadsAsDrawn) {
    play();
    std::set<int> coefficients;
    for (int i = 0; i < 3000; ++i) {
        // Draws straight from the generator function, so these 3000 equations leave the manager's
        // own equation alone.
        const Class9::TwoPointEquation e = Class9::drawTwoPointEquation();
        ASSERT_GE(e.A, -40);
        ASSERT_LE(e.A, 40);
        ASSERT_GE(e.B, -40);
        ASSERT_LE(e.B, 40);
        // With C = A + B, the point (A / a, B / b) always solves the equation: a times the first
        // plus b times the second gives back A + B.
        ASSERT_EQ(e.C, e.A + e.B);
        ASSERT_TRUE(e.a >= 1 && e.a <= 10 && e.b >= 1 && e.b <= 10) << e.a << " " << e.b;
        ASSERT_EQ(e.A % e.a, 0);
        ASSERT_EQ(e.B % e.b, 0);
        // Keeps the solution within reach of the sliders. A = 40, for example, allows only a = 4,
        // 5, 8 or 10, since 40 / 2 = 20 would lie outside the grid.
        ASSERT_LE(std::abs(e.A / e.a), 10) << e.text();
        ASSERT_LE(std::abs(e.B / e.b), 10) << e.text();
        coefficients.insert(e.a);
        coefficients.insert(e.b);
    }
    EXPECT_EQ(coefficients.size(), 10u) << "every coefficient 1 to 10 comes up";

    // The scene's equation: its text and its three log lines.
    m->GenerateEquation();
    const std::string shown =
        std::to_string(m->a) + "x + " + std::to_string(m->b) + "y = " + std::to_string(m->C);
    EXPECT_EQ(m->questionText->text, shown);
    EXPECT_EQ(logCount(a, shown), 1) << "the equation's own log line";
    EXPECT_EQ(logCount(a, "ax = " + std::to_string(m->a) + "\nby = " + std::to_string(m->b) +
                              "\n C = " + std::to_string(m->C)),
              1);
    EXPECT_EQ(logCount(a, "x = " + std::to_string(m->A / m->a) + "\ny = " + std::to_string(m->B / m->b)), 1);
    // The fields are given in the order A, B, C, a, b. Only the last three appear in the text, and
    // a negative total keeps its own minus sign.
    EXPECT_EQ((Class9::TwoPointEquation{-2, -5, -7, 3, 5}.text()), "3x + 5y = -7");
}

TEST_F(TwoPointLine, SlidersSnapToTheEvenNeighbourAndMoveTheirMarkersToTheTick) {
    play();
    // A value halfway between two ticks goes to the even one: 2.5 to 2, but 3.5 to 4. Rounding
    // halves away from zero would fail on 2.5 and -2.5. The value 7.49 is no half and goes to the
    // nearest tick, though 7 is odd.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4},  {-2.5f, -2},  {-3.5f, -4},
                                           {0.4f, 0}, {9.6f, 10}, {-10.f, -10}, {7.49f, 7}};
    engine::GameObject* xMarker = a.object("XMarker");
    engine::GameObject* yMarker = a.object("YMarker");
    for (auto [value, snapped] : cases) {
        SCOPED_TRACE(value);
        // Read before the slider moves, so that the check below compares against the height the
        // marker had then.
        const float yBefore = xMarker->transform().localPosition.y;
        m->xAxisSlider->setValue(value);
        EXPECT_EQ(m->xAxisSlider->value(), static_cast<float>(snapped));
        // The marker's local position is compared with the tick's world position, so this relies
        // on the two agreeing along the axis.
        EXPECT_FLOAT_EQ(xMarker->transform().localPosition.x, tickX(snapped));
        EXPECT_FLOAT_EQ(xMarker->transform().localPosition.y, yBefore) << "the x marker keeps its height";
        m->yAxisSlider->setValue(value);
        EXPECT_EQ(m->yAxisSlider->value(), static_cast<float>(snapped));
        EXPECT_FLOAT_EQ(yMarker->transform().localPosition.y, tickY(snapped));
    }
    // A new equation puts both sliders and markers back on 0.
    m->ResetGame();
    EXPECT_EQ(m->xAxisSlider->value(), 0.f);
    EXPECT_FLOAT_EQ(xMarker->transform().localPosition.x, tickX(0));
    EXPECT_FLOAT_EQ(yMarker->transform().localPosition.y, tickY(0));
}

TEST_F(TwoPointLine, TwoPointsOfTheLineDrawItPastTheSecondAndSayCorrect) {
    play();
    const auto [p1, p2] = twoPointsOfTheLine();
    setPoint(p1);
    // setCount is -1 with no point set, 0 after the first and 1 after the second.
    EXPECT_EQ(m->setCount, 0);
    EXPECT_TRUE(a.object("Point1")->activeSelf());
    EXPECT_FALSE(a.object("Point2")->activeSelf());
    EXPECT_EQ(label("Point1"), "(" + std::to_string(p1.first) + "," + std::to_string(p1.second) + ")");
    EXPECT_FLOAT_EQ(a.object("Point1")->transform().position().x, tickX(p1.first));
    EXPECT_FLOAT_EQ(a.object("Point1")->transform().position().y, tickY(p1.second));
    EXPECT_FALSE(line().enabled());

    // Counted before the second point so that only the steps of this line are measured.
    const int lerpsBefore = logCount(a, "lerping");
    setPoint(p2);
    EXPECT_EQ(logCount(a, "Correct points"), 1);
    EXPECT_EQ(m->score, 1);
    EXPECT_TRUE(line().enabled());
    ASSERT_EQ(line().positionCount(), 2);
    const engine::Vector3 from = anchorOf("Point1"), to = anchorOf("Point2");
    // The line is extended along its own direction. From (0, 0) to (3, 4) the unit direction is
    // (0.6, 0.8), so the end would be (6, 8).
    const engine::Vector3 target = to + (to - from).normalized() * 5.f;
    EXPECT_EQ(line().getPosition(0), from);
    // Enough frames for all 101 steps, yet few enough that the result panel is still up
    // afterwards.
    a.frames(110);
    EXPECT_EQ(logCount(a, "lerping") - lerpsBefore, 101);
    EXPECT_LT((line().getPosition(1) - target).magnitude(), 1e-4f)
        << "the line runs 5 units past the second point";
    ASSERT_TRUE(m->resultPanel->activeSelf());
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_EQ(verdictColour(), engine::Color(0, 1, 0, 1));

    // A second later: a new equation, no point set, the line gone.
    a.seconds(1.1f);
    EXPECT_FALSE(m->resultPanel->activeSelf());
    EXPECT_EQ(m->setCount, -1);
    EXPECT_FALSE(a.object("Point1")->activeSelf());
    EXPECT_FALSE(line().enabled());
    EXPECT_EQ(m->xAxisSlider->value(), 0.f);
    // A right pair costs no life, so the count is still the opening 5.
    EXPECT_EQ(m->lives, 5);
    EXPECT_TRUE(a.journal().empty()) << "the activity reports no result";
}

TEST_F(TwoPointLine, WrongPairsLoseALifeAndEqualPointsAskForTheSecondAgain) {
    play();
    struct Case {
        const char* name;
        bool firstOn, secondOn;
    };
    for (const Case c : {Case{"second off the line", true, false}, Case{"first off the line", false, true},
                         Case{"both off the line", false, false}}) {
        SCOPED_TRACE(c.name);
        // Taken anew in every pass, because the verdict of the pass before has replaced the
        // equation.
        const auto [on1, on2] = twoPointsOfTheLine();
        // A point off the line: one step up from a point on it.
        const auto off = [](Point p) { return Point{p.first, p.second == 10 ? 9 : p.second + 1}; };
        const int lives = m->lives;
        // Moving y by one changes the left side by b, which is at least 1, so the moved point is
        // never on the line. Two points of the line never share an x, so the entered points stay
        // different and are judged instead of being asked for again.
        setPoint(c.firstOn ? on1 : off(on1));
        setPoint(c.secondOn ? on2 : off(on2));
        EXPECT_EQ(m->lives, lives - 1);
        ASSERT_TRUE(m->resultPanel->activeSelf());
        EXPECT_EQ(verdict(), "WRONG");
        EXPECT_EQ(verdictColour(), engine::Color(1, 0, 0, 1));
        EXPECT_FALSE(line().enabled());
        a.seconds(1.5f);
        EXPECT_TRUE(m->resultPanel->activeSelf()) << "WRONG stays 2 s";
        // Together with the wait above this makes 2.2 s, just past the two seconds that WRONG is
        // shown.
        a.seconds(0.7f);
        EXPECT_FALSE(m->resultPanel->activeSelf());
        EXPECT_EQ(m->setCount, -1);
    }
    EXPECT_EQ(logCount(a, "Wrong Points..."), 3);
    EXPECT_EQ(m->score, 0);

    // The same point twice: the second point is asked for again, nothing judged.
    const auto [p1, p2] = twoPointsOfTheLine();
    setPoint(p1);
    setPoint(p1);
    EXPECT_EQ(m->setCount, 0);
    EXPECT_FALSE(m->resultPanel->activeSelf());
    // The three wrong pairs took the five lives down to two; the repeated point took none.
    EXPECT_EQ(m->lives, 2);
    setPoint(p2);
    EXPECT_EQ(logCount(a, "Correct points"), 1);
    EXPECT_EQ(label("Point2"), "(" + std::to_string(p2.first) + "," + std::to_string(p2.second) + ")");
}

TEST_F(TwoPointLine, PressesAndTheSpaceBarDuringAVerdict) {
    play();
    auto [p1, p2] = twoPointsOfTheLine();
    setPoint(p1);
    setPoint(p2);
    // Stops well inside the 101 steps, so the presses that follow arrive while the line is still
    // being drawn.
    a.frames(20);
    // Set presses while the line is drawn only count.
    pressButton(a, "SetPointButton");
    a.frames();
    pressButton(a, "SetPointButton");
    a.frames();
    // It stood at 1 after the second point, and the two extra presses raise it to 3.
    EXPECT_EQ(m->setCount, 3);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(logCount(a, "Correct points") + logCount(a, "Wrong Points..."), 1);

    // The space bar replaces the equation at once; the running verdict still ends with its own.
    const int draws = equationsDrawn();
    a.harness().pressKey(engine::KeyCode::Space);
    a.frames();
    EXPECT_EQ(equationsDrawn(), draws + 1);
    EXPECT_EQ(m->setCount, -1);
    EXPECT_FALSE(line().enabled());
    EXPECT_EQ(m->questionText->text, (Class9::TwoPointEquation{m->A, m->B, m->C, m->a, m->b}.text()));
    // The verdict's drawing goes on after the space bar and ends within these frames, but its
    // second on show is not over yet. That is why the equation count is still unchanged.
    a.frames(100);
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_EQ(equationsDrawn(), draws + 1);
    a.seconds(1.1f);
    EXPECT_EQ(equationsDrawn(), draws + 2) << "the verdict's own new equation";
    EXPECT_FALSE(m->resultPanel->activeSelf());
    EXPECT_EQ(m->setCount, -1);
    EXPECT_EQ(m->score, 1);
}

TEST_F(TwoPointLine, InArTheLineWaitsForThePrint) {
    play(true);
    EXPECT_FALSE(m->trackFlag);
    const auto [p1, p2] = twoPointsOfTheLine();
    setPoint(p1);
    setPoint(p2);
    // A non-AR line would have made progress by now; in AR each step waits for trackFlag.
    a.frames(30);
    EXPECT_EQ(logCount(a, "lerping"), 0) << "nothing is drawn while the print is away";
    EXPECT_FALSE(m->resultPanel->activeSelf());

    a.findTarget(kTarget);
    a.frames(40);
    EXPECT_TRUE(m->trackFlag);
    EXPECT_TRUE(line().enabled());
    const int drawn = logCount(a, "lerping");
    EXPECT_GT(drawn, 30);
    a.loseTarget(kTarget);
    a.frames(30);
    EXPECT_FALSE(m->trackFlag);
    // One more step is tolerated around the moment the print is lost.
    EXPECT_LE(logCount(a, "lerping") - drawn, 1) << "the line stops with the print";
    a.findTarget(kTarget);
    a.frames(90);
    // The total is 101 over both stretches, so the drawing resumed where it had stopped. Starting
    // over would have logged more.
    EXPECT_EQ(logCount(a, "lerping"), 101);
    EXPECT_EQ(verdict(), "CORRECT");
    a.seconds(1.1f);
    EXPECT_FALSE(line().enabled());

    // The print found again shows the grid, not the old line.
    a.loseTarget(kTarget);
    a.frames();
    a.findTarget(kTarget);
    a.frames();
    EXPECT_FALSE(line().enabled());
    EXPECT_TRUE(a.object("XTickMark3")->getComponent<engine::Renderer>()->enabled());
}

TEST_F(TwoPointLine, InArAPrintAlreadyInViewDrawsAtOnce) {
    play(true);
    // Found before any point is set, so the drawing can begin with the second press.
    a.findTarget(kTarget);
    const auto [p1, p2] = twoPointsOfTheLine();
    setPoint(p1);
    setPoint(p2);
    a.frames(110);
    EXPECT_EQ(logCount(a, "lerping"), 101);
    EXPECT_EQ(verdict(), "CORRECT");
}

TEST_F(TwoPointLine, ATickMissingFromTheSceneIsReportedAndTheMarkerStays) {
    play();
    // The 21 ticks from -10 to 10 are cut to 15, which leaves 6 without an entry.
    m->xAxisPoints.resize(15);
    const engine::Vector3 before = a.object("XMarker")->transform().localPosition;
    m->xAxisSlider->setValue(6.f);
    // The slider still takes its snapped value; only the marker's move depends on the tick.
    EXPECT_EQ(m->xAxisSlider->value(), 6.f);
    EXPECT_EQ(a.object("XMarker")->transform().localPosition, before);
    EXPECT_TRUE(a.harness().log().contains(engine::LogLevel::Error, "xAxisPoints"));
}

TEST_F(TwoPointLine, LeavingForTheMenuAndComingBackStartsAfresh) {
    play();
    const auto [p1, p2] = twoPointsOfTheLine();
    setPoint(p1);
    pressButton(a, "MenuButton");
    a.seconds(0.2f);
    EXPECT_TRUE(a.object("LinearEquationsMenu")->activeSelf());
    // The old m must not be used from here until play() has fetched the new manager.
    EXPECT_EQ(a.world().find("LineManager"), nullptr);
    (void)p2;
    play();
    EXPECT_EQ(m->setCount, -1);
    EXPECT_FALSE(a.object("Point1")->activeSelf());
}

// ---- learn ----

class TwoPointLearn : public TwoPointLine {
  protected:
    // Goes from the menu straight to the dialogue, so m stays null in these tests. The short wait
    // leaves the first text still being typed.
    void openLearn() {
        pressButton(a, "LearnButton");
        a.seconds(0.2f);
        learn = a.object("Learn")->getComponent<LinearEquationLearn>();
        ASSERT_NE(learn, nullptr);
    }
    engine::Button& next() { return *a.object("Next")->getComponent<engine::Button>(); }
    std::string bubble(const char* text) { return a.object(text)->getComponent<engine::Text>()->text; }
    LinearEquationLearn* learn = nullptr;
};

TEST_F(TwoPointLearn, TheDialogueTypesItsTurnsAndTheSixthPressHidesNext) {
    openLearn();
    // Before any press the first text is being typed, a character at a time.
    EXPECT_TRUE(a.object("LeftDialogue")->activeSelf());
    EXPECT_FALSE(a.object("RightDialogue")->activeSelf());
    EXPECT_FALSE(next().interactable());
    const size_t early = bubble("LeftText").size();
    EXPECT_GT(early, 0u);
    EXPECT_LT(early, learn->dialouge[0].size());
    a.seconds(5.f);
    EXPECT_EQ(bubble("LeftText"), learn->dialouge[0]);
    EXPECT_TRUE(learn->dialouge[0].find("not  multiplied") != std::string::npos);
    EXPECT_TRUE(next().interactable());

    // Each press of Next: the bubbles and ThirdOption shown, whether it types (and so locks Next
    // until done), and the text then in the bubble that was typed or kept.
    struct Step {
        bool left, right, third, types;
        const char* text;
        int dialogue;
    };
    // The second press types nothing and brings up ThirdOption, so the right bubble keeps text 1.
    // Text 2 is therefore never expected in a bubble, and the third press goes on with text 3.
    const Step steps[] = {
        {false, true, false, true, "RightText", 1}, {false, true, true, false, "RightText", 1},
        {false, true, false, true, "RightText", 3}, {true, false, false, true, "LeftText", 4},
        {false, true, false, true, "RightText", 5},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        const Step& s = steps[i];
        pressButton(a, "Next");
        a.frames();
        // Checked one frame after the press, while a typed text is still far from finished.
        EXPECT_EQ(next().interactable(), !s.types);
        a.seconds(5.f);
        EXPECT_EQ(a.object("LeftDialogue")->activeSelf(), s.left);
        EXPECT_EQ(a.object("RightDialogue")->activeSelf(), s.right);
        EXPECT_EQ(a.object("ThirdOption")->activeSelf(), s.third);
        EXPECT_TRUE(next().interactable());
        EXPECT_EQ(bubble(s.text), learn->dialouge[static_cast<size_t>(s.dialogue)]);
    }
    EXPECT_EQ(
        bubble("RightText"),
        "and the second is ,multiply or divide both the sides of the equation by the same non-zero number.");
    EXPECT_EQ(learn->count, 6);
    // The sixth press types no text; it only takes Next away and leaves the last bubble in place.
    pressButton(a, "Next");
    a.frames();
    EXPECT_FALSE(a.object("Next")->activeSelf());
    EXPECT_TRUE(a.object("RightDialogue")->activeSelf());
}

TEST_F(TwoPointLearn, TypingTakesAHundredthOfASecondACharacter) {
    openLearn();
    a.seconds(5.f);
    pressButton(a, "Next");
    a.frames();
    const std::string full = learn->dialouge[1];
    // Measured after the press has typed its first characters, so the bounds below apply to the
    // growth alone: 0.2 s at a hundredth of a second each gives at most 20.
    const size_t started = bubble("RightText").size();
    ASSERT_GT(started, 0u);
    a.seconds(0.2f);
    const size_t typed = bubble("RightText").size();
    // A character a hundredth of a second apart at the least, and one a frame at the most.
    EXPECT_GE(typed - started, 10u);
    EXPECT_LE(typed - started, 20u);
    EXPECT_EQ(full.substr(0, typed), bubble("RightText"));
    // The turn is logged once when it begins, not once a character.
    EXPECT_EQ(logCount(a, "1  " + learn->rightText->describe()), 1);
}

}  // namespace

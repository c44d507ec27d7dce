/*
 * Exercises a plotting activity in which a student sets two sliders, presses Check, and must mark
 * an asked point together with its mirror images in all four quadrants. Plain tests pin the task
 * text and the reading of slider values as grid numbers, while the scene tests work the activity
 * through sliders and button taps. The verdict comes about a second and a half after the fourth
 * quadrant is marked, so those tests advance time before they read the panel and the journal of
 * results. A second fixture covers the teaching scene, where tapping a shape brings up its corner
 * labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/coordinate_rectangles/coordinate_rectangles.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class9::CoordiateLearn;
using Class9::CoordinateGeometry;
using geometry_test::tapUi;

TEST(CoordinateRules, TheTaskNamesASquareOnlyForEqualSides) {
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{3, 5}, "Draw the Rectangle which cordinate is \n(3,5),(-3,5),(3,-5),(-3,-5)"},
        {{4, 4}, "Draw the Square which cordinate is \n(4,4),(-4,4),(4,-4),(-4,-4)"},
        {{9, 2}, "Draw the Rectangle which cordinate is \n(9,2),(-9,2),(9,-2),(-9,-2)"},
    };
    for (const auto& [p, task] : cases) EXPECT_EQ(Class9::coordinateTask(p.first, p.second), task);
}

// The loop over whole steps matters because the product of k and the step need not be exact in
// float: cutting a quotient that came out just under 9 would read 8.
TEST(CoordinateRules, ValuesReadAsWholeStepsTowardZero) {
    // A step is 0.52, and the fraction is dropped, not rounded or floored: 1.03 / 0.52 is 1.98 and
    // reads 1, while -1.03 reads -1 where a floor would give -2.
    const std::pair<float, int> cases[] = {{1.03f, 1}, {-1.03f, -1}, {0.51f, 0},  {-0.51f, 0},
                                           {0.52f, 1}, {4.68f, 9},   {-4.68f, -9}};
    for (const auto& [v, n] : cases) EXPECT_EQ(Class9::gridSteps(v), n) << v;
    // Every grid line reads its own number, the slider's ends included.
    for (int k = -9; k <= 9; ++k)
        EXPECT_EQ(Class9::gridSteps(static_cast<float>(k) * Class9::kGridStep), k) << k;
}

class CoordinateGame : public ::testing::Test {
  protected:
    // The component types are registered before a scene that holds them is opened. A failed ASSERT
    // here makes the framework skip the test body, so the tests can use game without checking it.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/coordinate_geometry"));
        a.addShell(9, "90451", "Coordinate Geometry");
        ASSERT_TRUE(a.open("CoordinateGeometry"));
        game = a.object("CoordinateManager")->getComponent<CoordinateGeometry>();
        ASSERT_NE(game, nullptr);
    }
    // Moves both sliders (their change events move the markers) and presses Check.
    void mark(float x, float y) {
        game->xSlider->setValue(x);
        game->ySlider->setValue(y);
        a.frames();
        tapUi(a, "CheckButton");
    }
    // The asked corner in each quadrant, a little past its grid lines.
    void markAll(float dx = 0.1f, float dy = 0.2f) {
        // The offsets are added before the signs are flipped, so a mirrored value also lies past
        // its line, away from zero. An asked 3 gives 1.56 + 0.1 = 1.66, which reads 3, and -1.66
        // reads -3.
        const float x = static_cast<float>(game->pointX) * 0.52f + dx,
                    y = static_cast<float>(game->pointY) * 0.52f + dy;
        mark(x, y);
        mark(-x, y);
        mark(x, -y);
        mark(-x, -y);
    }
    std::string label(const std::string& marker) {
        return a.object(marker)->getComponentInChildren<engine::TextMesh>(true)->text;
    }
    std::string verdict() { return a.object("Verdict")->getComponent<engine::Text>()->text; }
    // Counts the results that were sent on. This can be less than the journal's size, because a
    // later verdict is still recorded, with posted unset.
    size_t posts() const {
        size_t n = 0;
        for (const auto& e : a.journal()) n += e.posted ? 1 : 0;
        return n;
    }
    kit_test::ActivityHarness a;
    CoordinateGeometry* game = nullptr;
};

TEST_F(CoordinateGame, TheTaskIsDrawnFromTwoToNine) {
    EXPECT_GE(game->pointX, 2);
    EXPECT_LE(game->pointX, 9);
    EXPECT_GE(game->pointY, 2);
    EXPECT_LE(game->pointY, 9);
    EXPECT_EQ(game->Question->text, Class9::coordinateTask(game->pointX, game->pointY));
}

TEST_F(CoordinateGame, SlidersMoveTheAxisMarkersAndCheckMarksTheCornerWithItsGuides) {
    // -1.6 / 0.52 is -3.08 and 2.1 / 0.52 is 4.04, so the labels read -3 and 4 while the markers
    // and the corner stay at the raw slider values, not snapped to the grid.
    game->xSlider->setValue(-1.6f);
    game->ySlider->setValue(2.1f);
    a.frames();
    EXPECT_FLOAT_EQ(game->xObject->transform().position().x, -1.6f) << "the marker stands at the value";
    EXPECT_FLOAT_EQ(game->yObject->transform().position().y, 2.1f);
    EXPECT_EQ(label("XMarker"), "(-3,0)");
    EXPECT_EQ(label("YMarker"), "(0,4)");
    tapUi(a, "CheckButton");
    engine::GameObject& corner = *game->intersectPoint2;
    EXPECT_TRUE(corner.activeSelf()) << "x negative, y positive: quadrant 1";
    EXPECT_FALSE(game->intersectPoint1->activeSelf());
    const engine::Vector3 at = corner.transform().position();
    EXPECT_FLOAT_EQ(at.x, -1.6f);
    EXPECT_FLOAT_EQ(at.y, 2.1f);
    EXPECT_FLOAT_EQ(at.z, game->XAxis->transform().position().z);
    EXPECT_EQ(label("Corner2"), "(-3,4)");
    EXPECT_EQ(game->Points[1], engine::Vector2(-3, 4));
    // The guides are found by child order: child 1 runs to the x marker and child 2 to the y
    // marker, so reordering the corner's children breaks this lookup.
    auto* toX = corner.children()[1]->getComponent<engine::LineRenderer>();
    auto* toY = corner.children()[2]->getComponent<engine::LineRenderer>();
    EXPECT_EQ(toX->getPosition(1), game->xObject->transform().position());
    EXPECT_EQ(toY->getPosition(1), game->yObject->transform().position());
    EXPECT_EQ(toX->getPosition(0), corner.children()[1]->transform().position());

    // A slider at 0 marks nothing.
    game->ySlider->setValue(0.f);
    a.frames();
    tapUi(a, "CheckButton");
    EXPECT_FALSE(game->intersectPoint4->activeSelf());
    EXPECT_FALSE(game->intersectPoint3->activeSelf());
    EXPECT_FALSE(game->b[2] || game->b[3]);
}

TEST_F(CoordinateGame, FourRightCornersWinAfterTheWaitAndPostOnce) {
    const float x = static_cast<float>(game->pointX) * 0.52f + 0.1f,
                y = static_cast<float>(game->pointY) * 0.52f + 0.2f;
    mark(x, y);
    mark(-x, y);
    mark(x, -y);
    a.seconds(3.f);
    EXPECT_FALSE(game->resultPanel->activeSelf()) << "three quadrants never judge";
    mark(-x, -y);
    // 1.4 s and then 0.2 s bracket the wait, and the empty journal shows that the result is
    // recorded with the panel, not on the press.
    a.seconds(1.4f);
    EXPECT_FALSE(game->resultPanel->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    a.seconds(0.2f);
    EXPECT_TRUE(game->resultPanel->activeSelf());
    EXPECT_EQ(verdict(), "You Won");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "90451");
}

TEST_F(CoordinateGame, AWrongCornerLosesAndEveryLaterCheckJudgesAgain) {
    const float x = static_cast<float>(game->pointX) * 0.52f + 0.1f,
                y = static_cast<float>(game->pointY) * 0.52f + 0.2f;
    mark(x, y);
    mark(-x, y);
    mark(x, -y);
    // One step short in the last quadrant: three of four.
    mark(-x + 0.52f, -y);
    // With 5 asked, x is 2.7 and -2.7 + 0.52 = -2.18 reads -4. The asked numbers start at 2, so
    // one step short is still at least 1 and the mark stays in its quadrant; a 0 would mark
    // nothing and no verdict would come.
    a.seconds(1.6f);
    EXPECT_EQ(verdict(), "You Lose");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // The same quadrant marked again replaces its corner and judges anew; the poster keeps the first.
    mark(-x, -y);
    a.seconds(1.6f);
    EXPECT_EQ(verdict(), "You Won");
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_TRUE(a.journal()[1].won);
    EXPECT_EQ(posts(), 1u);
    // Restart: the scene again, with a task of its own and nothing marked.
    tapUi(a, "PlayAgainButton");
    a.frames(2);
    auto* fresh = a.object("CoordinateManager")->getComponent<CoordinateGeometry>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game);
    EXPECT_FALSE(fresh->b[0] || fresh->b[1] || fresh->b[2] || fresh->b[3]);
    EXPECT_FALSE(fresh->resultPanel->activeSelf());
}

TEST_F(CoordinateGame, ValuesBetweenGridLinesJudgeAsTheLineBelow) {
    // 0.49 of a step past each asked line still reads the asked numbers.
    markAll(0.25f, 0.5f);
    // The y values lie 0.5 / 0.52 = 0.96 of a step past their line: an asked 4 gives 2.08 + 0.5 =
    // 2.58, or 4.96 steps, and must read 4. Rounding to the nearest line would read 5 and lose.
    a.seconds(1.6f);
    EXPECT_EQ(verdict(), "You Won");
}

class CoordinateLearnScene : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/coordinate_geometry"));
        ASSERT_TRUE(a.open("CoordinateGeometryLearn"));
        learn = a.object("CoordinateLearn")->getComponent<CoordiateLearn>();
        ASSERT_NE(learn, nullptr);
    }
    // Shown needs all labels of the entry active and hidden needs all of them inactive, so an
    // entry with some labels on fails both. That is why the tests ask hidden() and do not negate
    // shown().
    bool shown(size_t entry) {
        bool all = true;
        for (auto& l : learn->Text[entry].textField) all = all && l->gameObject().activeSelf();
        return all;
    }
    bool hidden(size_t entry) {
        for (auto& l : learn->Text[entry].textField)
            if (l->gameObject().activeSelf()) return false;
        return true;
    }
    kit_test::ActivityHarness a;
    CoordiateLearn* learn = nullptr;
};

TEST_F(CoordinateLearnScene, ATappedShapeShowsItsOwnCornersAndTakesItsColour) {
    ASSERT_EQ(learn->Text.size(), 2u);
    EXPECT_TRUE(hidden(0) && hidden(1));
    a.tapObject("Rectangle");
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(hidden(1));
    EXPECT_EQ(a.object("Rectangle")->getComponent<engine::MeshRenderer>()->material().color,
              learn->Text[0].color);
    // Label order counts too: label 0 of the rectangle is its corner with both numbers positive,
    // and label 2 of the square is the one with both negative.
    EXPECT_EQ(learn->Text[0].textField[0]->text, "(4,2)");
    a.tapObject("Square");
    EXPECT_TRUE(hidden(0));
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(a.object("Square")->getComponent<engine::MeshRenderer>()->material().color,
              learn->Text[1].color);
    EXPECT_EQ(learn->Text[1].textField[2]->text, "(-3,-3)");
}

}  // namespace

/*
 * Sets numbers that break naive layout arithmetic, such as zero steps, infinity, NaN and INT_MAX,
 * on layout groups and checks the sizes they settle on together with the error log. Both tests
 * build a 300x300 board of four small cells through the fixture, add a group, write its fields
 * directly and then call rebuild() or step frames so that the group acts on them. The log counts
 * as a result too: bad values must be reported without flooding it, and huge but valid ones must
 * leave it empty of errors.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class LayoutValues : public UiTest {
  protected:
    // Every call makes a new canvas as well as a new board. The cells start at 10x10, a size no
    // test here asks a group for, so an unchanged cell proves that no layout took place.
    GameObject& board() {
        GameObject& c = canvas("Canvas");
        GameObject& b = rect(c, "Board", {0, 0}, {300, 300});
        for (int i = 0; i < 4; ++i) rect(b, "Cell" + std::to_string(i), {0, 0}, {10, 10});
        return b;
    }
};

TEST_F(LayoutValues, GridValuesThatWouldDivideByZeroAreReportedOnceAndLayOutNothing) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vector2 cellSize;
        Vector2 spacing;
        engine::GridAxis axis;
        const char* error;
    };
    // What has to be above 0 is cell plus spacing along the axis that 'startAxis' picks. The
    // second case gives 50 + -50 = 0 in x although its cell is fine; the third has 50 + 10 = 60 in
    // x but 0 + 0 in y, and fails because its axis is Vertical.
    const Case cases[] = {
        {"no cell, no spacing",
         {0, 0},
         {0, 0},
         engine::GridAxis::Horizontal,
         "'cellSize' x plus 'spacing' x"},
        {"spacing cancelling the cell", {50, 50}, {-50, 0}, engine::GridAxis::Horizontal, "are not above 0"},
        {"rows of no height", {50, 0}, {10, 0}, engine::GridAxis::Vertical, "'cellSize' y plus 'spacing' y"},
        {"infinite cell",
         {inf, 50},
         {0, 0},
         engine::GridAxis::Horizontal,
         "field 'cellSize' is not a finite number"},
        {"spacing not a number",
         {50, 50},
         {nan, 0},
         engine::GridAxis::Horizontal,
         "field 'spacing' is not a finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log outlives the board, so without this the counts below would include earlier
        // cases.
        h.log().clear();
        GameObject& b = board();
        auto* g = b.addComponent<engine::GridLayoutGroup>();
        g->cellSize = c.cellSize;
        g->spacing = c.spacing;
        g->startAxis = c.axis;
        // Three frames and a direct rebuild give the same bad values several chances to be
        // reported.
        h.step(3);
        g->rebuild();
        EXPECT_EQ(g->preferredSize(), Vector2(300, 300)) << "measured as it stands";
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u) << "reported once, not every frame";
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, c.error));
        EXPECT_TRUE(h.log().contains("GridLayoutGroup on object 'Board'"));
        for (size_t i = 0; i < b.childCount(); ++i)
            EXPECT_EQ(b.child(i).rectTransform()->sizeDelta, Vector2(10, 10)) << "children left as they were";

        // Mended, it lays out; broken again, it is reported again.
        g->cellSize = {50, 50};
        g->spacing = {0, 0};
        // The group has to see good values in a pass of its own before a later failure counts as
        // new.
        h.step();
        EXPECT_EQ(b.child(0).rectTransform()->sizeDelta, Vector2(50, 50));
        g->cellSize = c.cellSize;
        g->spacing = c.spacing;
        h.step(2);
        // The log was not cleared after mending, so 2 is the first report plus one more for the
        // two frames just stepped.
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 2u);
        // The parent is the canvas, so board and cells go with it and the next case starts with an
        // empty scene. 'b' and 'g' dangle from here on.
        h.world().destroyImmediate(*b.parent());
    }
}

TEST_F(LayoutValues, ExtremeCountsAndPaddingLayOutWithoutOverflow) {
    GameObject& b = board();
    auto* g = b.addComponent<engine::GridLayoutGroup>();
    g->cellSize = {50, 50};
    g->constraint = engine::GridConstraint::FixedColumnCount;
    g->constraintCount = INT_MAX;
    g->rebuild();
    EXPECT_EQ(g->preferredSize(), Vector2(200, 50)) << "four children in one row";
    // 'constraintCount' is still INT_MAX but now limits rows, so the four cells stack to 4 * 50 =
    // 200 high.
    g->constraint = engine::GridConstraint::FixedRowCount;
    g->rebuild();
    EXPECT_EQ(g->preferredSize(), Vector2(50, 200));

    // A tiny step fits more columns than any int holds: as many as there are children.
    g->constraint = engine::GridConstraint::Flexible;
    g->cellSize = {1e-30f, 1e-30f};
    // 300 / 1e-30 is about 3e32, while an int ends near 2.1e9. Converting such a float to int is
    // undefined in C++, so the column count has to be limited before the conversion.
    g->rebuild();
    EXPECT_EQ(b.child(3).rectTransform()->sizeDelta, Vector2(1e-30f, 1e-30f));
    EXPECT_FLOAT_EQ(g->preferredSize().y, 1e-30f) << "one row";

    g->cellSize = {50, 50};
    g->padding = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    g->rebuild();
    // Left plus right padding would overflow as ints, so the sum has to be made in float. Near
    // 4.3e9 neighbouring floats lie hundreds apart, so the 50 of the cell vanishes in rounding on
    // both sides of the comparison.
    EXPECT_FLOAT_EQ(g->preferredSize().x, 2.f * static_cast<float>(INT_MAX) + 50.f);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);

    auto* column =
        rect(*b.parent(), "Column", {0, 0}, {100, 100}).addComponent<engine::VerticalLayoutGroup>();
    column->padding = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    // The column has no children, which leaves the padding alone as its width.
    EXPECT_FLOAT_EQ(column->preferredSize().x, 2.f * static_cast<float>(INT_MAX));
    column->spacing = std::numeric_limits<float>::infinity();
    column->rebuild();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "field 'spacing' is not a finite number"));
}

}  // namespace

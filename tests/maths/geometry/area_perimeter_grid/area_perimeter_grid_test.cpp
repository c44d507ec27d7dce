/*
 * Plays the grid game, in which a student builds a figure with an asked area or perimeter, and
 * checks measuring, cell selection, lives, and winning and losing. The same typed tests run for
 * the grade 6 and the grade 7 manager, and a traits struct supplies each one's scene and object
 * names. The fixture opens the scene, then fetches the manager and the shared grid. Tests set
 * cells directly or tap them through the camera, press the check button, and read the grid's
 * measures, the texts, the panels and the journal. Two further tests cover what differs between
 * the grades.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/area_perimeter_grid/ap_manager.h"
#include "maths/geometry/area_perimeter_grid/grid_manager.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Cell = std::pair<int, int>;
const std::string kLife = "\u2590";

// A figure for a target: an area of n cells grown column by column from the centre, or a
// rectangle of the asked perimeter around the centre.
std::vector<Cell> figureFor(bool isArea, int value) {
    std::vector<Cell> cells;
    if (isArea) {
        // Column 4 is filled first, each column starting at y 4 and each new one touching a column
        // already filled, so any first part of the order is one connected figure. Nine cells are
        // the whole of column 4 plus (5,4) and (5,5).
        std::vector<Cell> order;
        for (int x : {4, 5, 6, 7, 3, 2, 1})
            for (int y : {4, 5, 6, 7, 3, 2, 1}) order.push_back({x, y});
        // The order holds 7 x 7 = 49 cells, so value must lie between 0 and 49; more would run
        // past the end.
        order.assign(order.begin(), order.begin() + value);
        return order;
    }
    // A rectangle a by b has perimeter 2 * (a + b), so the two sides must add up to half. The
    // value has to be even and from 4 to 28.
    const int half = value / 2;
    // Taking at most half - 1 leaves b at least 1, and the 7 keeps the rectangle within the inner
    // field. For 22, half is 11, which gives 7 by 4; for 12 it gives 5 by 1.
    const int a = std::min(7, half - 1);
    const int b = half - a;
    // Centres the rectangle on (4,4): 7 cells start at 1 and end at 7, and 4 cells start at 3 and
    // end at 6.
    const int x0 = 4 - (a - 1) / 2, y0 = 4 - (b - 1) / 2;
    for (int x = x0; x < x0 + a; ++x)
        for (int y = y0; y < y0 + b; ++y) cells.push_back({x, y});
    return cells;
}

// The general template is declared but not defined, so using the fixture with a manager that has
// no specialization fails to compile.
template <class Grade>
struct Types;
template <>
struct Types<Class6::APManager> {
    using Grid = Class6::GridManager;
    static constexpr const char* chapter = "class6/mensuration_6";
    static constexpr const char* scene = "Mensuration6";
    static constexpr const char* manager = "APManager";
};
template <>
struct Types<Class7::APManager> {
    using Grid = Class7::GridManager;
    static constexpr const char* chapter = "class7/perimeter_and_area";
    static constexpr const char* scene = "PerimeterAndArea";
    // In grade 7 the manager component sits on the check button, the same object that answer()
    // taps.
    static constexpr const char* manager = "CheckButton";
};

template <class Manager>
class GridGame : public ::testing::Test {
  protected:
    using T = Types<Manager>;
    using Grid = typename T::Grid;
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        // Seeded before the scene opens, so that the questions drawn from this generator repeat
        // from run to run.
        engine::random().seed(11);
        ASSERT_TRUE(a.addChapter(T::chapter));
        ASSERT_TRUE(a.open(T::scene));
        manager = a.object(T::manager)->template getComponent<Manager>();
        ASSERT_NE(manager, nullptr);
        // Taken after the scene is open, as the instance belongs to that scene.
        grid = Grid::Instance();
    }
    // The first index is x and the second y, both from 0 to 8.
    auto& cell(int x, int y) { return grid->GridCell[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    // Exactly these cells selected, every other one closed.
    void select(const std::vector<Cell>& cells) {
        // All 81 cells are closed first, so neither an earlier figure nor a cell that is merely on
        // offer remains.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) cell(x, y)->SetSelectable(false);
        for (auto [x, y] : cells) cell(x, y)->SetSelectable(true);
    }
    // Taps a cell on screen, as a student does.
    void tapCell(int x, int y) {
        // The cell's world position is turned into a screen point, so the tap goes through the
        // camera and the input and not straight to the cell.
        const engine::Vector3 s =
            engine::Camera::main()->worldToScreenPoint(cell(x, y)->transform().position());
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
        a.frames();
    }
    void answer(bool right) {
        // The wrong figure must still be one that can be built. An area of 10 becomes 11 and 48
        // wraps to 1; a perimeter of 12 becomes 14 and 28 goes back to 4, so it stays even and
        // within the field.
        if (right)
            select(figureFor(manager->isArea, manager->Value));
        else
            select(figureFor(manager->isArea, manager->isArea        ? (manager->Value % 48) + 1
                                              : manager->Value == 28 ? 4
                                                                     : manager->Value + 2));
        a.tapObject("CheckButton");
        a.frames();
    }
    // The argument true makes the search reach hidden children, which is needed to read the
    // popup's text after it has closed.
    std::string panelText(const char* name) {
        return a.object(name)->template getComponentInChildren<engine::Text>(true)->text;
    }
    kit_test::ActivityHarness a;
    Manager* manager = nullptr;
    Grid* grid = nullptr;
};

using Grades = ::testing::Types<Class6::APManager, Class7::APManager>;
// Each TYPED_TEST below runs once per manager. Its body reaches the fixture through this->,
// because the base class depends on the type parameter.
TYPED_TEST_SUITE(GridGame, Grades);

TYPED_TEST(GridGame, FiguresMeasureTheirAreaAndPerimeter) {
    struct Case {
        const char* figure;
        std::vector<Cell> cells;
        int area, perimeter;
    };
    // The perimeter counts each cell side that borders an unselected cell, holes included: the
    // ring has 12 sides outside and 4 inside, making 16. Separate parts add up: a line of 3 gives
    // 8 and a single cell 4, making 12.
    const std::vector<Case> cases = {
        {"one cell", {{4, 4}}, 1, 4},
        {"a line of 3", {{4, 4}, {5, 4}, {6, 4}}, 3, 8},
        {"a 2 x 2 square", {{4, 4}, {5, 4}, {4, 5}, {5, 5}}, 4, 8},
        {"a ring of 8 around a hole",
         {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}},
         8,
         16},
        {"two parts", {{2, 4}, {3, 4}, {4, 4}, {6, 4}}, 4, 12},
        {"the whole field", figureFor(true, 49), 49, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        this->select(c.cells);
        EXPECT_EQ(this->grid->CheckArea(), c.area);
        EXPECT_EQ(this->grid->CheckParameter(), c.perimeter);
    }
    // Every target the game asks can be built.
    for (int n = 1; n <= 48; ++n) {
        this->select(figureFor(true, n));
        EXPECT_EQ(this->grid->CheckArea(), n);
    }
    // Figures made of whole cells have even perimeters, hence the step of 2; 28 is the full 7 by 7
    // square.
    for (int p = 4; p <= 28; p += 2) {
        this->select(figureFor(false, p));
        EXPECT_EQ(this->grid->CheckParameter(), p) << p;
    }
}

TYPED_TEST(GridGame, NeighboursAreOfferedOutwardAndTheRingIsAlwaysHidden) {
    struct Case {
        Cell at;
        std::set<Cell> offered;
    };
    // The rule works for each axis by itself: above 4 the next higher cell is offered, below 4 the
    // next lower, and at 4 both. So (6,4) offers x 7 and y 3 and 5, but not (5,4) back toward the
    // centre. (8,8) has nothing further out to offer.
    const Case cases[] = {
        {{4, 4}, {{3, 4}, {5, 4}, {4, 3}, {4, 5}}},
        {{6, 4}, {{7, 4}, {6, 3}, {6, 5}}},
        {{2, 4}, {{1, 4}, {2, 3}, {2, 5}}},
        {{4, 6}, {{4, 7}, {3, 6}, {5, 6}}},
        {{4, 2}, {{4, 1}, {3, 2}, {5, 2}}},
        {{6, 6}, {{7, 6}, {6, 7}}},
        {{6, 2}, {{7, 2}, {6, 1}}},
        {{2, 6}, {{1, 6}, {2, 7}}},
        {{2, 2}, {{1, 2}, {2, 1}}},
        {{7, 7}, {{8, 7}, {7, 8}}},
        {{8, 8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.first) + "," + std::to_string(c.at.second));
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) this->cell(x, y)->SetSelectable(false);
        this->grid->EnableSelectableCells(c.at.first, c.at.second);
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                auto& k = this->cell(x, y);
                // isSelected has three states: true is selected, false is closed, and empty is on
                // offer, ready to be tapped.
                EXPECT_EQ(!k->isSelected.has_value(), c.offered.count({x, y}) == 1) << x << "," << y;
                // The outer ring stays inactive even when it is offered, as (8,7) is from (7,7),
                // so the student can use the 49 cells from 1 to 7.
                const bool ring = x == 0 || y == 0 || x == 8 || y == 8;
                EXPECT_EQ(k->gameObject().activeSelf(), !ring) << x << "," << y;
            }
        }
    }
    // After a reset: the centre alone, its four neighbours offered.
    this->grid->ResetGrid();
    EXPECT_EQ(this->grid->CheckArea(), 1);
    EXPECT_EQ(this->cell(4, 4)->isSelected, std::optional<bool>(true));
    EXPECT_FALSE(this->cell(5, 4)->isSelected.has_value());
    EXPECT_EQ(this->cell(5, 5)->isSelected, std::optional<bool>(false));
}

TYPED_TEST(GridGame, TapsGrowTheFigureAndOnlyGrade7RemovesCells) {
    this->grid->ResetGrid();
    // The order of taps matters: the reset offers (5,4), and (6,4) is offered only once (5,4) is
    // selected.
    this->tapCell(5, 4);
    this->tapCell(6, 4);
    this->tapCell(6, 6);  // closed: nothing
    EXPECT_EQ(this->grid->CheckArea(), 3);
    EXPECT_EQ(this->grid->CheckParameter(), 8);
    this->tapCell(5, 4);
    const bool removes = std::is_same_v<TypeParam, Class7::APManager>;
    EXPECT_EQ(this->grid->CheckArea(), removes ? 2 : 3);
    // Both grades give 8 for different reasons: grade 6 still has a line of 3, while grade 7 has
    // two single cells with 4 sides each.
    EXPECT_EQ(this->grid->CheckParameter(), removes ? 8 : 8);
    if (removes) {
        // The removed cell is closed now, and the two parts both count.
        EXPECT_EQ(this->cell(5, 4)->isSelected, std::optional<bool>(false));
    }
    EXPECT_EQ(this->cell(5, 4)->shownColor(),
              removes ? this->cell(5, 4)->UnSelected : this->cell(5, 4)->Selected);
}

TYPED_TEST(GridGame, AWrongCheckCostsALifeAndKeepsTheFigure) {
    const int value = this->manager->Value;
    this->answer(false);
    // Measured after the check, so the later comparison shows that the following frames do not
    // clear or rebuild the figure.
    const int built = this->grid->CheckArea();
    EXPECT_EQ(this->manager->_Health, 2);
    EXPECT_EQ(this->a.object("HealthText")->template getComponent<engine::TextMesh>()->text, kLife + kLife);
    EXPECT_EQ(this->manager->Value, value) << "the same question stays";
    this->a.frames(3);
    EXPECT_EQ(this->grid->CheckArea(), built) << "the figure stays as built";
}

TYPED_TEST(GridGame, ThreeWrongChecksLoseAndPostOnce) {
    for (int i = 0; i < 3; ++i) this->answer(false);
    EXPECT_EQ(this->a.object("HealthText")->template getComponent<engine::TextMesh>()->text, "");
    EXPECT_TRUE(this->a.object("LostPanel")->activeSelf());
    ASSERT_EQ(this->a.journal().size(), 1u);
    EXPECT_FALSE(this->a.journal()[0].won);
    // The check button still works under the lost panel, so a fourth wrong check reaches the
    // poster, which does not send it.
    this->answer(false);
    ASSERT_EQ(this->a.journal().size(), 2u);
    EXPECT_FALSE(this->a.journal()[1].posted);
    this->manager->ResetGame();
    EXPECT_FALSE(this->a.object("LostPanel")->activeSelf());
    EXPECT_EQ(this->manager->_Health, 3);
    EXPECT_EQ(this->a.object("HealthText")->template getComponent<engine::TextMesh>()->text,
              kLife + kLife + kLife);
}

using Grade7Grid = GridGame<Class7::APManager>;
using Grade6Grid = GridGame<Class6::APManager>;

TEST_F(Grade7Grid, WinsAtTenWithItsPanelTextAndPopups) {
    EXPECT_EQ(a.object("HealthText")->getComponent<engine::TextMesh>()->text, kLife + kLife + kLife);
    answer(true);
    EXPECT_TRUE(a.object("Showpopuptxt")->activeSelf());
    EXPECT_EQ(panelText("Showpopuptxt"), "You got 1 point...");
    // The popup closes by itself within 1.1 s, and its text goes back to a single space, not to an
    // empty string.
    a.seconds(1.1f);
    EXPECT_FALSE(a.object("Showpopuptxt")->activeSelf());
    EXPECT_EQ(panelText("Showpopuptxt"), " ");
    // Starts at 1 because one right answer has already been given.
    for (int i = 1; i < 10; ++i) answer(true);
    EXPECT_EQ(manager->_Score, 10);
    // Grade 7 uses the same panel for both endings, so it is the text that tells a win from a
    // loss.
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    EXPECT_EQ(panelText("LostPanel"), "You Win\n\n-Retry-");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].grade, 7);
    // No new question after the win: the figure still answers it, and the point counts again.
    a.tapObject("CheckButton");
    a.frames();
    EXPECT_EQ(manager->_Score, 11);
    // Just reaching ten reports a win; the eleventh point adds no journal entry.
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(Grade6Grid, AsksFirstAndWinsAtTwenty) {
    EXPECT_EQ(a.object("HealthText")->getComponent<engine::TextMesh>()->text, kLife + kLife + kLife)
        << "grade 6 redraws health at start";
    // Grade 6 asks its next question before counting, also for 0 points.
    int changes = 0;
    // A new draw may happen to repeat the same question, so the test asks for more than 10 changes
    // in 20 calls, not for 20.
    for (int i = 0; i < 20; ++i) {
        const int before = manager->Value;
        const bool area = manager->isArea;
        manager->ChangeScore(0);
        if (manager->Value != before || manager->isArea != area) ++changes;
    }
    EXPECT_GT(changes, 10);
    // The calls above added no points, so 19 right answers stop one short of the win.
    for (int i = 0; i < 19; ++i) answer(true);
    EXPECT_FALSE(a.object("winPanel")->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    answer(true);
    EXPECT_TRUE(a.object("winPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].grade, 6);
    // Called while the panel is up, this hides it and puts the score back to 0.
    manager->WinGame();
    EXPECT_FALSE(a.object("winPanel")->activeSelf());
    EXPECT_EQ(manager->_Score, 0);
}

}  // namespace

/*
 * Declares the square grid on which the pupil draws a figure, as one template shared by grades 6
 * and 7. The grid owns the layout and the rule for what may be added next, while each cell keeps
 * its own selected state and reports taps through the grid's singleton. Both measures are read
 * from the cells on demand.
 */
#pragma once

#include <array>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "maths/geometry/area_perimeter_grid/unit_cell.h"
#include "play/singleton/singleton.h"

namespace geometry {

// The 9 x 9 grid of unit cells, its outward selection rule and the two measures of the figure.
template <class Self, class Base, class Cell>
class GridManagerBody : public Base {
  public:
    // Sizes `GridCell` and bounds the loops. The outer ring is switched off in play, so 9 gives 7
    // x 7 usable cells.
    static constexpr int gridSize = 9;

    engine::Ref<engine::GameObject> cellTemplate;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> wholeCube;
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightColor = engine::Color::white();
    // Index of the centre row and column. It is used directly as an array index, so it has to lie
    // from 0 to `gridSize` - 1.
    int mid = 4;
    // Indexed [x][y]. Entries are null where no cell was built, so test before use.
    std::array<std::array<engine::Ref<Cell>, gridSize>, gridSize> GridCell;

    void awake() override;
    void start() override;

    void ResetGrid();
    void EnableSelectableCells(int x, int y);
    int CheckArea();
    int CheckParameter();

    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;

    static void declare(engine::TypeBuilder<Self>& t);

  private:
    void build();
    void offer(int x, int y);
    void boardColour(const engine::Color& c);
    bool selectedAt(int x, int y) const;
    // The board's renderer, whose material is `wholeCubeMat`.
    engine::Ref<engine::MeshRenderer> wholeCubeMat_;
};

}  // namespace geometry

namespace Class6 {
class GridManager : public geometry::GridManagerBody<GridManager, Singleton<GridManager>, UnitCell> {};
}  // namespace Class6

namespace Class7 {
class GridManager : public geometry::GridManagerBody<GridManager, Singleton<GridManager>, UnitCell> {};
}  // namespace Class7

/*
 * Builds the board of unit cells, decides which cells may be tapped next, and measures the figure
 * the pupil has drawn. `awake` fills `GridCell` from the template cell, and `start` then resets
 * the board to one selected centre cell with its neighbours offered. From there a tapped cell
 * calls back into `EnableSelectableCells` with its own position, so the figure grows outward step
 * by step. The cells hold the selection state; the area and perimeter checks keep no running total
 * and scan the whole grid at each call.
 */
#include "maths/geometry/area_perimeter_grid/grid_manager.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/primitive_colliders.h"

namespace geometry {

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::awake() {
    // The singleton base does its own set-up before any cell exists.
    Base::awake();
    build();
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::build() {
    // Without a cell the grid stays empty.
    if (!engine::fieldSet(*this, cellTemplate, "cellTemplate")) return;
    engine::World& w = this->world();
    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            engine::GameObject& copy = w.instantiate(*cellTemplate, &this->gameObject());
            // Cells stand one unit apart with cell (`mid`, `mid`) exactly on `offset`: with `mid`
            // 4, column 0 lies at `offset.x` - 4 and column 8 at `offset.x` + 4.
            copy.transform().setPosition(
                {offset.x + static_cast<float>(x - mid), offset.y + static_cast<float>(y - mid), offset.z});
            copy.transform().setRotation(engine::Quaternion::identity());
            // Every copy ends up active, whatever state the template object was in.
            copy.setActive(true);
            Cell* cell = copy.template getComponent<Cell>();
            // Gives up at the first copy without a cell, since all copies come from the same
            // template and would fail alike. The entries of `GridCell` stay null, which the other
            // methods tolerate.
            if (!cell) {
                engine::log::error(this->describe() + ": field cellTemplate carries no unit cell");
                return;
            }
            GridCell[static_cast<size_t>(x)][static_cast<size_t>(y)] = cell;
            // The cell hands these indexes back to `EnableSelectableCells` when tapped, so they
            // must match its place in `GridCell`.
            cell->SetPosition(x, y);
        }
    }
    // The collider and the board object are centred on the same point as the middle cell, so the
    // three stay aligned when `offset` changes.
    if (auto* box = this->gameObject().template getComponent<engine::BoxCollider>()) box->center = offset;
    if (wholeCube) wholeCube->transform().setPosition(offset);
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::start() {
    // A missing board costs only the hover colour; the grid is reset and playable either way.
    if (engine::fieldSet(*this, wholeCube, "wholeCube")) {
        wholeCubeMat_ = wholeCube->template getComponent<engine::MeshRenderer>();
        if (!wholeCubeMat_) engine::log::error(this->describe() + ": field wholeCube has no mesh renderer");
    }
    ResetGrid();
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::ResetGrid() {
    // Closing comes first: `SetSelectable(false)` also clears selected cells, so run after the
    // next steps it would wipe the centre and the offers. The result is always a figure of one
    // cell, area 1 and perimeter 4.
    for (auto& column : GridCell)
        for (auto& cell : column)
            if (cell) cell->SetSelectable(false);
    const size_t m = static_cast<size_t>(mid);
    if (auto& centre = GridCell[m][m]) centre->SetSelectable(true);
    EnableSelectableCells(mid, mid);
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::offer(int x, int y) {
    // Neighbours of an edge cell may fall outside the array, so callers can pass x or y of -1 or
    // `gridSize` and nothing happens.
    if (x < 0 || y < 0 || x >= gridSize || y >= gridSize) return;
    // No value means offered. A cell already in the figure ignores this and stays selected.
    if (auto& cell = GridCell[static_cast<size_t>(x)][static_cast<size_t>(y)])
        cell->SetSelectable(std::nullopt);
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::EnableSelectableCells(int x, int y) {
    // Only neighbours that lie no nearer the centre row and column are offered.
    if (x == mid || y == mid) {
        // On the centre row or column both directions of the other axis count as outward. The
        // centre (4, 4) offers all four neighbours; (5, 4) offers (6, 4), (5, 5) and (5, 3), but
        // not (4, 4).
        if (x >= mid) offer(x + 1, y);
        if (x <= mid) offer(x - 1, y);
        if (y >= mid) offer(x, y + 1);
        if (y <= mid) offer(x, y - 1);
    } else {
        // Off both centre lines just two steps lead outward: (6, 3) offers (7, 3) and (6, 2).
        offer(x > mid ? x + 1 : x - 1, y);
        offer(x, y > mid ? y + 1 : y - 1);
    }
    // The outer ring is switched off at each call, after the offers, so a ring cell that was just
    // offered cannot be tapped. That leaves indexes 1 to 7, a 7 x 7 playing area.
    for (int i = 0; i < gridSize; ++i) {
        for (int j = 0; j < gridSize; ++j) {
            if (i != 0 && j != 0 && i != gridSize - 1 && j != gridSize - 1) continue;
            if (auto& cell = GridCell[static_cast<size_t>(i)][static_cast<size_t>(j)])
                cell->gameObject().setActive(false);
        }
    }
}

template <class Self, class Base, class Cell>
bool GridManagerBody<Self, Base, Cell>::selectedAt(int x, int y) const {
    const auto& cell = GridCell[static_cast<size_t>(x)][static_cast<size_t>(y)];
    // Comparing with `true` leaves out both closed and merely offered cells; an optional without a
    // value is not equal to `true`.
    return cell && cell->isSelected == true;
}

template <class Self, class Base, class Cell>
int GridManagerBody<Self, Base, Cell>::CheckArea() {
    int n = 0;
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y)
            if (selectedAt(x, y)) ++n;
    return n;
}

template <class Self, class Base, class Cell>
int GridManagerBody<Self, Base, Cell>::CheckParameter() {
    int edges = 0;
    for (int x = 0; x < gridSize; ++x) {
        bool inRun = false;
        for (int y = 0; y < gridSize; ++y) {
            const bool s = selectedAt(x, y);
            // Each unbroken run of selected cells along a line has two ends, and each end is one
            // unit of outline. This pass finds the edges across y, the next one those across x.
            // For the cells (4, 4) and (5, 4), the first pass adds 2 + 2 and the second finds a
            // single run and adds 2, giving 6. Holes count too, as a gap splits a run in two.
            if (s && !inRun) edges += 2;
            inRun = s;
        }
    }
    for (int y = 0; y < gridSize; ++y) {
        bool inRun = false;
        for (int x = 0; x < gridSize; ++x) {
            const bool s = selectedAt(x, y);
            if (s && !inRun) edges += 2;
            inRun = s;
        }
    }
    return edges;
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::boardColour(const engine::Color& c) {
    // Does nothing until `start` has found the renderer, so a hover before that is harmless.
    if (wholeCubeMat_) wholeCubeMat_->material().color = c;
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::onMouseOver() {
    boardColour(highlightColor);
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::onMouseExit() {
    boardColour(normalColor);
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::onMouseDown() {
    // A press on the board itself throws the figure away and starts again from the centre cell.
    ResetGrid();
}

template <class Self, class Base, class Cell>
void GridManagerBody<Self, Base, Cell>::declare(engine::TypeBuilder<Self>& t) {
    t.field("cellTemplate", &Self::cellTemplate)
        .field("offset", &Self::offset)
        .field("wholeCube", &Self::wholeCube)
        .field("normalColor", &Self::normalColor)
        .field("highlightColor", &Self::highlightColor)
        .field("mid", &Self::mid)
        .op("ResetGrid", &Self::ResetGrid);
}

// The method bodies live in this source file, so each grade's grid has to be instantiated here;
// another grade without its own line would fail to link.
template class GridManagerBody<Class6::GridManager, Class6::Singleton<Class6::GridManager>, Class6::UnitCell>;
template class GridManagerBody<Class7::GridManager, Class7::Singleton<Class7::GridManager>, Class7::UnitCell>;

}  // namespace geometry

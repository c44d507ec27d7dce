/*
 * Keeps the three-way state of one grid cell and the colour that goes with it. The grid opens and
 * closes cells through `SetSelectable`; a tap on an offered cell selects it and asks the grid to
 * offer the cells further out. Colour always follows state, except that an offered cell is
 * highlighted while hovered.
 */
#include "maths/geometry/area_perimeter_grid/unit_cell.h"

#include "engine/log/log.h"
#include "maths/geometry/area_perimeter_grid/grid_manager.h"

namespace geometry {

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::awake() {
    thisMat_ = this->gameObject().template getComponent<engine::MeshRenderer>();
    if (!thisMat_) engine::log::error(this->describe() + ": the cell has no mesh renderer");
    paint(UnSelected);
    isSelected = false;
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::paint(const engine::Color& c) {
    if (thisMat_) thisMat_->material().color = c;
}

template <class Self, class Grid, bool RemovesOnTap>
engine::Color UnitCellBody<Self, Grid, RemovesOnTap>::shownColor() const {
    // Without a renderer there is no colour to read, so the clear colour stands for none.
    return thisMat_ ? thisMat_->material().color : engine::Color::clear();
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::SetPosition(int x, int y) {
    positionInGridX = x;
    positionInGridY = y;
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::SetSelectable(std::optional<bool> s) {
    if (s.has_value()) {
        isSelected = *s;
        paint(*s ? Selected : UnSelected);
        return;
    }
    // An offer must not take a cell out of the figure, as neighbours are offered again after each
    // tap.
    if (isSelected == true) return;
    isSelected.reset();
    paint(UnSelected);
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::onMouseOver() {
    if (!isSelected.has_value()) paint(HighLight);
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::onMouseExit() {
    // An offered cell falls back to the unselected colour, the same as a closed one; only the
    // hover tells them apart.
    paint(isSelected == true ? Selected : UnSelected);
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::onMouseDown() {
    engine::log::info("Cell Mouse Down");
    if (!isSelected.has_value()) {
        // The state is set before the grid is called, because the grid's offers skip cells that
        // are selected.
        isSelected = true;
        paint(Selected);
        Grid::Instance()->EnableSelectableCells(positionInGridX, positionInGridY);
    } else if (*isSelected && RemovesOnTap) {
        // A removed cell becomes closed, not offered, so tapping it again does nothing until the
        // grid offers it once more.
        isSelected = false;
        paint(UnSelected);
        Grid::Instance()->EnableSelectableCells(positionInGridX, positionInGridY);
    }
}

template <class Self, class Grid, bool RemovesOnTap>
void UnitCellBody<Self, Grid, RemovesOnTap>::declare(engine::TypeBuilder<Self>& t) {
    t.field("UnSelected", &Self::UnSelected)
        .field("HighLight", &Self::HighLight)
        .field("Selected", &Self::Selected);
}

// The last argument sets whether a second tap removes a cell: not in grade 6, but in grade 7.
template class UnitCellBody<Class6::UnitCell, Class6::GridManager, false>;
template class UnitCellBody<Class7::UnitCell, Class7::GridManager, true>;

}  // namespace geometry

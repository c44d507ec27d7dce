#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace geometry {

// One cell of the area grid. `isSelected`: true = in the figure, false = closed, no value =
// offered (a tap adds it). `Grid` is the grade's grid manager, reached through its singleton.
template <class Self, class Grid, bool RemovesOnTap>
class UnitCellBody : public engine::Behaviour {
  public:
    engine::Color UnSelected = engine::Color::white();
    engine::Color HighLight = engine::Color::white();
    engine::Color Selected = engine::Color::white();
    std::optional<bool> isSelected = false;
    int positionInGridX = 0;
    int positionInGridY = 0;

    void awake() override;
    void SetPosition(int x, int y);
    void SetSelectable(std::optional<bool> s);

    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;

    // The colour the cell shows now.
    engine::Color shownColor() const;

    static void declare(engine::TypeBuilder<Self>& t);

  private:
    void paint(const engine::Color& c);
    engine::Ref<engine::MeshRenderer> thisMat_;
};

}  // namespace geometry

namespace Class6 {
class GridManager;
class UnitCell : public geometry::UnitCellBody<UnitCell, GridManager, false> {};
}  // namespace Class6

namespace Class7 {
class GridManager;
class UnitCell : public geometry::UnitCellBody<UnitCell, GridManager, true> {};
}  // namespace Class7

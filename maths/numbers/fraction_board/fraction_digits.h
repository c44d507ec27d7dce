#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "maths/numbers/common/panels.h"

namespace numbers {

// Prints one line of a board's fraction: a value below 10 as one digit at x -7, a larger one as
// tens at x -7.7 and units at x -6.7, each a copy of `digits`[d] under `holder`, turned 180
// degrees about y, drawn with `material`. `owner` is the manager that error lines name.
void printFractionLine(int value, float y, float z,
                       const std::vector<engine::Ref<engine::GameObject>>& digits,
                       const std::shared_ptr<engine::Material>& material, engine::GameObject* holder,
                       const engine::Component& owner);

// Destroys every child of `holder` (the previous fraction's digits).
void clearHolder(engine::GameObject* holder);

// What the cells of both grades' boards share: their colours, the mark and the resting colour
// shown when the pointer leaves or the cell is reset. Each grade adds its own press and enter.
class BoardCell : public engine::Behaviour {
  public:
    engine::Color NormalColor = engine::Color::white();
    engine::Color HighLightColor = engine::Color::white();
    engine::Color SelectedColor = engine::Color::white();
    bool isSelected = false;

    engine::Material* ThisMat() const { return paint_.material(); }
    // Unmarked, in the normal colour.
    void ResetCell();

    void awake() override;
    void onEnable() override;
    void onMouseExit() override;

  protected:
    void show(const engine::Color& colour) { paint_.show(colour); }
    template <class T>
    static void declareCell(engine::TypeBuilder<T>& t) {
        t.field("NormalColor", &T::NormalColor)
            .field("HighLightColor", &T::HighLightColor)
            .field("SelectedColor", &T::SelectedColor)
            .field("isSelected", &T::isSelected);
    }

  private:
    CellPaint paint_;
};

}  // namespace numbers

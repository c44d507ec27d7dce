#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace numbers {

// The first UI text in `panel` or its children (inactive ones too) set to `value`; nothing when
// there is none.
void setPanelText(engine::GameObject* panel, const std::string& value);
// Shows the end panel with `value` in its first UI text.
void showPanel(engine::GameObject* panel, const std::string& value);
// That text as it stands; empty when there is none.
std::string panelText(engine::GameObject* panel);

// The colouring a board cell or button shares: its own material instance, taken from its mesh
// renderer, and one colour shown at a time.
class CellPaint {
  public:
    // Takes the renderer's own material; an object without a renderer paints nothing.
    void take(engine::GameObject& object);
    void show(const engine::Color& colour);
    engine::Material* material() const { return material_; }

  private:
    engine::Material* material_ = nullptr;
};

}  // namespace numbers

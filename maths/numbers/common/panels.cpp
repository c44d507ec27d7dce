/*
 * Sets, shows and reads the text of game panels and colours cells through their material; a
 * missing panel, text or renderer makes a call do nothing or give an empty string.
 */
#include "maths/numbers/common/panels.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace numbers {

void setPanelText(engine::GameObject* panel, const std::string& value) {
    if (!panel) return;
    if (auto* t = panel->getComponentInChildren<engine::Text>(true)) t->setText(value);
}

void showPanel(engine::GameObject* panel, const std::string& value) {
    if (!panel) return;
    panel->setActive(true);
    setPanelText(panel, value);
}

std::string panelText(engine::GameObject* panel) {
    if (!panel) return {};
    auto* t = panel->getComponentInChildren<engine::Text>(true);
    return t ? t->text : std::string();
}

void CellPaint::take(engine::GameObject& object) {
    auto* r = object.getComponent<engine::MeshRenderer>();
    // A second take without a renderer also drops the earlier material, so show stops colouring
    // the former object.
    material_ = r ? &r->material() : nullptr;
}

void CellPaint::show(const engine::Color& colour) {
    if (material_) material_->color = colour;
}

}  // namespace numbers

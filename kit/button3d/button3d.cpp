/*
 * Gives 3D buttons their pointer behaviour: the core button swaps its mesh colour on hover and
 * runs a call list when pressed, while the growing button changes its scale instead.
 */
#include "kit/button3d/button3d.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace kit::button3d {

void Button3DCore::awake() {
    // Overwrites `_Normal` with the material's colour; without a mesh renderer the value already
    // there stays.
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) _Normal = r->material().color;
}

void Button3DCore::onMouseEnter() {
    if (_Interactable) setColour(_HighLight);
}

void Button3DCore::onMouseExit() {
    if (!_Interactable) return;
    setColour(_Normal);
    left();
}

bool Button3DCore::press() {
    if (!_Interactable) return false;
    _OnButtonClick.invoke();
    return true;
}

void Button3DCore::setColour(const engine::Color& c) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().color = c;
}

void GrowingButton3D::onMouseDown() {
    if (!_Interactable) return;
    // Panels close first, so one that the event list opens stays open.
    for (const auto& panel : Panels)
        if (panel) panel->setActive(false);
    _OnButtonClick.invoke();
}

void GrowingButton3D::onMouseOver() {
    // Set from one rather than multiplied onto the current scale, so repeated frames do not
    // compound: 0.1 gives 1.1 each time.
    if (_Interactable) transform().localScale = engine::Vector3::one() * (1.f + scaleFactor);
}

void GrowingButton3D::onMouseExit() {
    if (_Interactable) transform().localScale = engine::Vector3::one();
}

}  // namespace kit::button3d

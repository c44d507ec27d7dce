#include "kit/button3d/button3d.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace kit::button3d {

void Button3DCore::awake() {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) _Normal = r->material().color;
}

void Button3DCore::onMouseEnter() {
    if (_Interactable) setColour(_HighLight);
}

void Button3DCore::onMouseExit() {
    if (_Interactable) setColour(_Normal);
}

bool Button3DCore::press() {
    if (!_Interactable) return false;
    _OnButtonClick.invoke();
    return true;
}

void Button3DCore::setColour(const engine::Color& c) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().color = c;
}

}  // namespace kit::button3d

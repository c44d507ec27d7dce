/*
 * Sends pointer clicks and the "Press" operation through press(), where the interactable check
 * sits.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::press() {
    if (isInteractable()) onClick.invoke(*this);
}

unsigned Button::handledPointerEvents() const {
    // Adds clicks to the base class's events.
    return Selectable::handledPointerEvents() | pointerBit(PointerEventKind::Click);
}

void Button::onPointerClick(PointerEventData&) {
    press();
}

void Button::declare(TypeBuilder<Button>& t) {
    declareSelectable(t);
    t.field("onClick", &Button::onClick).op("Press", &Button::press);
}

}  // namespace engine

/*
 * Turns pointer events, selection and the interactable flag into one visual state and its colour.
 * Only the press and hover flags are stored here; the selection belongs to the Ui, and state()
 * combines them all afresh on each call, so nothing has to be refreshed when a canvas group or the
 * selection changes. Controls built on this class extend its pointer handlers and event mask.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"

namespace engine {

void ColorBlock::declare(RecordBuilder<ColorBlock>& r) {
    r.field("normalColor", &ColorBlock::normalColor)
        .field("highlightedColor", &ColorBlock::highlightedColor)
        .field("pressedColor", &ColorBlock::pressedColor)
        .field("selectedColor", &ColorBlock::selectedColor)
        .field("disabledColor", &ColorBlock::disabledColor)
        .field("colorMultiplier", &ColorBlock::colorMultiplier);
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && groupEffect(gameObject()).interactable;
}

bool Selectable::isSelected() const {
    return Ui::of(world()).selected() == this;
}

Selectable::State Selectable::state() const {
    if (!isInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (isSelected()) return State::Selected;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::tint() const {
    Color c = colors.normalColor;
    switch (state()) {
        case State::Normal:
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

Graphic* Selectable::tintedGraphic() const {
    if (targetGraphic) return targetGraphic.get();
    return gameObject().getComponent<Graphic>();
}

// Derived controls add their own bits to this mask; leaving these out would drop the press and
// hover events that the state depends on.
unsigned Selectable::handledPointerEvents() const {
    return pointerBit(PointerEventKind::Down) | pointerBit(PointerEventKind::Up) |
           pointerBit(PointerEventKind::Enter) | pointerBit(PointerEventKind::Exit);
}

void Selectable::onPointerDown(PointerEventData&) {
    // A press that lands while the control cannot be used is not remembered, so enabling it before
    // the release does not make it look pressed.
    pressed_ = isInteractable();
}
void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Selectable::onPointerEnter(PointerEventData&) {
    // Hover is tracked even while not interactable, so the highlight is right as soon as the
    // control becomes usable under the pointer.
    hovered_ = true;
}
void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::onDisable() {
    // A control disabled in mid-press must not come back looking pressed or hovered.
    pressed_ = false;
    hovered_ = false;
    Ui& ui = Ui::of(world());
    // Clears the selection only if it is this control, leaving another control's selection alone.
    if (ui.selected() == this) ui.setSelected(nullptr);
}

}  // namespace engine

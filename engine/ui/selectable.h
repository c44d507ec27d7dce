#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

// The tint a control's target graphic is drawn with in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.f;

    static void declare(RecordBuilder<ColorBlock>& r);
};

// Base of the controls: an interactable flag, the press and hover state, selection.
class Selectable : public Behaviour, public PointerHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    // Drawn with the tint of the current state; none: the first graphic on this object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    // Interactable, active and enabled, and not switched off by a canvas group.
    bool isInteractable() const;
    bool isSelected() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    // What a drawing shows: disabled wins, then pressed, selected, highlighted.
    State state() const;
    Color tint() const;
    // The graphic that takes the tint.
    Graphic* tintedGraphic() const;

    unsigned handledPointerEvents() const override;
    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;

    // Called by the Ui when the selection moves to or away from this control.
    virtual void onSelect() {}
    virtual void onDeselect() {}
    // Called by the Ui once per frame while this control is selected, after the pointer events.
    virtual void processKeyboard() {}

    void onDisable() override;

    template <class T>
    static void declareSelectable(TypeBuilder<T>& t) {
        t.field("interactable", &Selectable::interactable_)
            .field("targetGraphic", &Selectable::targetGraphic)
            .field("colors", &Selectable::colors);
    }

  protected:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine

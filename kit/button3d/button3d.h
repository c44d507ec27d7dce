#pragma once

#include "engine/core/component.h"
#include "engine/core/persistent_call.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"

namespace kit::button3d {

// When a press counts.
enum class PressOn {
    Down,      // the pointer goes down over the collider
    Released,  // it comes up over the collider it went down on
};

// What every 3D button shares: an interactable flag, a normal and a highlight colour on its mesh
// renderer's own material, and the event list a press runs.
class Button3DCore : public engine::Behaviour {
  public:
    bool _Interactable = true;
    engine::Color _HighLight = engine::Color::white();
    engine::Color _Normal = engine::Color::white();
    engine::CallList _OnButtonClick;

    void awake() override;
    void onMouseEnter() override;
    void onMouseExit() override;

    // Runs the event list when interactable; false when the press was refused.
    bool press();

  protected:
    void setColour(const engine::Color& c);

    template <class Self>
    static void declareCore(engine::TypeBuilder<Self>& t) {
        t.field("_Interactable", &Self::_Interactable)
            .field("_HighLight", &Self::_HighLight)
            .field("_Normal", &Self::_Normal)
            .field("_OnButtonClick", &Self::_OnButtonClick);
    }
};

// A member's button. `Policy` gives `press` (PressOn).
template <class Self, class Policy>
class Button3DBody : public Button3DCore {
  public:
    void onMouseDown() override {
        if constexpr (Policy::press == PressOn::Down) press();
    }
    void onMouseUpAsButton() override {
        if constexpr (Policy::press == PressOn::Released) press();
    }

    static void declare(engine::TypeBuilder<Self>& t) { declareCore(t); }
};

}  // namespace kit::button3d

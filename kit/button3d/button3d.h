#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/persistent_call.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace kit::button3d {

// When a press counts.
enum class PressOn {
    Down,      // the pointer goes down over the collider
    Released,  // it comes up over the collider it went down on
};

// When the highlight colour is put on.
enum class HighlightOn {
    Enter,       // once, as the pointer comes over the collider
    EveryFrame,  // on every frame it rests there, so a colour set meanwhile gives way to it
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
    // After the normal colour is back when the pointer leaves an interactable button.
    virtual void left() {}

    template <class Self>
    static void declareCore(engine::TypeBuilder<Self>& t) {
        t.field("_Interactable", &Self::_Interactable)
            .field("_HighLight", &Self::_HighLight)
            .field("_Normal", &Self::_Normal)
            .field("_OnButtonClick", &Self::_OnButtonClick);
    }
};

// A member's button. `Policy` gives `press` (PressOn) and may give `highlight` (HighlightOn,
// Enter when it does not).
template <class Self, class Policy>
class Button3DBody : public Button3DCore {
  public:
    void onMouseDown() override {
        if constexpr (Policy::press == PressOn::Down) press();
    }
    void onMouseUpAsButton() override {
        if constexpr (Policy::press == PressOn::Released) press();
    }
    void onMouseEnter() override {
        if (highlight() == HighlightOn::Enter) Button3DCore::onMouseEnter();
    }
    void onMouseOver() override {
        if (highlight() == HighlightOn::EveryFrame && _Interactable) setColour(_HighLight);
    }

    static void declare(engine::TypeBuilder<Self>& t) { declareCore(t); }

  private:
    static constexpr HighlightOn highlight() {
        if constexpr (requires { Policy::highlight; })
            return Policy::highlight;
        else
            return HighlightOn::Enter;
    }
};

// The buttons that name their own renderer as `mesh` and raise `_OnButtonExit` when the pointer
// leaves; `mesh` is the button's own renderer, looked up when it is created.
template <class Self, class Policy>
class ListedButton3D : public Button3DBody<Self, Policy> {
  public:
    engine::Ref<engine::MeshRenderer> mesh;
    engine::CallList _OnButtonExit;

    void awake() override {
        Button3DBody<Self, Policy>::awake();
        mesh = this->gameObject().template getComponent<engine::MeshRenderer>();
    }

  protected:
    void left() override { _OnButtonExit.invoke(); }
};

// A button that grows by `scaleFactor` on every axis while the pointer rests on it, in place of a
// colour, and hides its `Panels` before its event list runs.
class GrowingButton3D : public engine::Behaviour {
  public:
    float scaleFactor = 0.1f;
    bool _Interactable = true;
    std::vector<engine::Ref<engine::GameObject>> Panels;
    engine::CallList _OnButtonClick;

    void onMouseDown() override;
    void onMouseOver() override;
    void onMouseExit() override;
};

}  // namespace kit::button3d

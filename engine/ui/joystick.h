#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer.h"

namespace engine {

// An on-screen stick. A press or drag in its rect pulls `knob` (a child rect anchored at the
// centre) towards the pointer, at most `radius` units of this rect from its centre; the values
// are the knob's offset over the radius, inside the unit circle. Released or cancelled, the
// stick returns to 0. While no finger holds it, the arrow keys drive it.
class Joystick : public Behaviour, public PointerHandler {
  public:
    Ref<GameObject> knob;
    float radius = 50.f;

    // Each in [-1, 1]; together within the unit circle.
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    Vector2 direction() const { return value_; }
    bool held() const { return held_; }

    unsigned handledPointerEvents() const override;
    void onPointerDown(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

    void start() override;
    void update() override;
    void onDisable() override;

    static void declare(TypeBuilder<Joystick>& t);

  private:
    // False, with one warning per stick, when the knob or the radius cannot be used.
    bool usable();
    void follow(Vector2 screenPoint);
    void set(Vector2 value);

    Vector2 value_;
    bool held_ = false;
    bool warned_ = false;
};

}  // namespace engine

#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"

namespace Class9 {

// A book page turned about its y hinge by dragging across the screen; let go, it settles flat on
// the side it is nearer to, 2 degrees a frame.
class BookPage : public engine::Behaviour {
  public:
    engine::Vector3 init;
    engine::Vector3 initr;
    engine::StepHandle temp;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    // The settle: true rests at 180 degrees, false at 0.
    engine::Step RotatePage(bool f);

    static void declare(engine::TypeBuilder<BookPage>& t);

  private:
    // The pointer's viewport point; false (reported once) without a main camera.
    bool pointerViewport(engine::Vector3& out);
    bool warned_ = false;
};

}  // namespace Class9

#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace kit {

// Which coordinate a dragged object keeps while it follows the pointer.
enum class HeldCoordinate {
    X,       // moves in the plane x = constant
    Y,       // moves in the horizontal plane at its height
    FixedZ,  // moves in the vertical plane z = -0.5
};

// The grab of the pointer at the object's screen depth, shared by every drag component: the
// pointer's world point at that depth plus the offset taken when the object was picked up.
class DragRule {
  public:
    explicit DragRule(HeldCoordinate held) : held_(held) {}

    // Fills screenPoint and offset; false (one error line per component) without a main camera.
    bool pickUp(engine::Component& who, engine::Vector3& screenPoint, engine::Vector3& offset);
    // Moves the object; false without a main camera.
    bool drag(engine::Component& who, engine::Vector3& screenPoint, const engine::Vector3& offset);

  private:
    HeldCoordinate held_;
    bool warned_ = false;
};

}  // namespace kit

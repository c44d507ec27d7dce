#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "kit/drag_depth/drag_at_depth.h"

namespace kit {

// Which coordinate a dragged object keeps while it follows the pointer.
enum class HeldCoordinate {
    X,       // moves in the plane x = constant
    Y,       // moves in the horizontal plane at its height
    FixedZ,  // moves in the vertical plane z = -0.5
};

// The drag-and-snap pieces' grab, over the kit's drag at depth: the object keeps the coordinate
// it holds at its current value (so a lift made at the press stays), and its depth is measured
// again each frame. The pieces' screenPoint and offset fields mirror the grab.
class HeldCoordinateDrag {
  public:
    explicit HeldCoordinateDrag(HeldCoordinate held);

    // Fills screenPoint and offset; false (one error line per component) without a main camera.
    bool pickUp(engine::Component& who, engine::Vector3& screenPoint, engine::Vector3& offset);
    // Moves the object; false without a main camera.
    bool drag(engine::Component& who, engine::Vector3& screenPoint);

  private:
    DragAtDepth drag_;
    bool warned_ = false;
};

}  // namespace kit

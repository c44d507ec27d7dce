#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace kit {

// How a dragged object may move while it follows the pointer.
enum class DragConstraint {
    Free,        // anywhere on the pointer's plane at the object's depth
    HoldAxes,    // the axes in `held` keep their values from the start of the drag
    FixAxis,     // world axis `axis` (0 x, 1 y, 2 z) is set to `value`
    LiftWorld,   // raised by `lift` world units along world up
    LiftPixels,  // `lift` screen pixels above where it would follow (clear of the finger)
    ClampBox,    // kept inside `box`
    KeepAxes,    // the axes in `held` keep the object's current values (a move made after begin holds)
};

struct DragRule {
    DragConstraint constraint = DragConstraint::Free;
    bool held[3] = {false, false, false};
    int axis = 1;
    float value = 0.f;
    float lift = 0.f;
    engine::Bounds box;
    // The depth is taken again from the object before each follow, so a constraint that moves it
    // off the start depth keeps it under the pointer.
    bool depthFromObject = false;
};

struct DragPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

// The one drag rule of the kit: at the press the object keeps its screen depth and its offset
// from the pointer's world point at that depth; while dragged it goes to the pointer's world
// point at that depth plus the offset, under one constraint. A member of whatever drags.
class DragAtDepth {
  public:
    DragRule rule;

    // False (and nothing changes) with no main camera, a depth at or behind the camera or a
    // non-finite pointer.
    bool begin(engine::GameObject& object, engine::Vector2 pointer);
    // Moves the object; nothing before begin, after end, or for a non-finite pointer.
    void follow(engine::Vector2 pointer);
    // Ends the drag; the pose the object had at begin, for sending a piece home.
    DragPose end();

    bool dragging() const { return static_cast<bool>(object_); }
    const DragPose& startPose() const { return start_; }
    float depth() const { return depth_; }
    const engine::Vector3& offset() const { return offset_; }
    // Where follow would put the object for `pointer` (the start position when not dragging).
    engine::Vector3 target(engine::Vector2 pointer) const;

  private:
    engine::Ref<engine::GameObject> object_;
    DragPose start_;
    engine::Vector3 offset_;
    float depth_ = 0.f;
};

}  // namespace kit

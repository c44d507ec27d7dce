/*
 * Adapts the drag at depth to objects that keep one coordinate. The constructor turns the chosen
 * coordinate into a rule, pickUp starts the grab, and drag moves the object to the current
 * pointer. Both need the main camera, looked up on each call, and mirror the object's screen point
 * into the caller's field.
 */
#include "kit/drag/drag_rule.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"

namespace kit {

namespace {

const engine::Camera* mainCamera(engine::Component& who, bool& warned) {
    const engine::Camera* camera = engine::Camera::main();
    // The caller's flag outlives the call, so a camera missing through a whole drag logs one line,
    // not one per frame.
    if (!camera && !warned) {
        engine::log::error(who.describe() + ": no main camera to drag with (field screenPoint)");
        warned = true;
    }
    return camera;
}

}  // namespace

HeldCoordinateDrag::HeldCoordinateDrag(HeldCoordinate held) {
    drag_.rule.depthFromObject = true;
    switch (held) {
        case HeldCoordinate::X:
            drag_.rule.constraint = DragConstraint::KeepAxes;
            drag_.rule.held[0] = true;
            break;
        case HeldCoordinate::Y:
            drag_.rule.constraint = DragConstraint::KeepAxes;
            drag_.rule.held[1] = true;
            break;
        case HeldCoordinate::FixedZ:
            // Axis 2 is z: a handle picked up at z = 3 jumps to z = -0.5 on its first drag.
            drag_.rule.constraint = DragConstraint::FixAxis;
            drag_.rule.axis = 2;
            drag_.rule.value = -0.5f;
            break;
    }
}

bool HeldCoordinateDrag::pickUp(engine::Component& who, engine::Vector3& screenPoint,
                                engine::Vector3& offset) {
    const engine::Camera* camera = mainCamera(who, warned_);
    if (!camera) return false;
    // Runs before the two writes below, so a refused grab leaves the caller's fields as they were.
    if (!drag_.begin(who.gameObject(), engine::input().mousePosition())) return false;
    screenPoint = camera->worldToScreenPoint(who.transform().position());
    offset = drag_.offset();
    return true;
}

bool HeldCoordinateDrag::drag(engine::Component& who, engine::Vector3& screenPoint) {
    const engine::Camera* camera = mainCamera(who, warned_);
    if (!camera) return false;
    // Read before follow moves the object, so screenPoint describes where it stood before this
    // step.
    screenPoint = camera->worldToScreenPoint(who.transform().position());
    drag_.follow(engine::input().mousePosition());
    return true;
}

}  // namespace kit

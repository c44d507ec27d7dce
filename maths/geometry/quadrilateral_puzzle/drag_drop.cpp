/*
 * Turns mouse press, drag and release into motion of the object. drag_ carries the state from one
 * event to the next, while offSet and screenPoint are only written here, not read.
 */
#include "maths/geometry/quadrilateral_puzzle/drag_drop.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace geometry {

void DragDropCore::onMouseDown() {
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = -0.5f;
    drag_.rule.depthFromObject = true;
    if (!drag_.begin(gameObject(), world().input().mousePosition())) return;
    screenPoint = engine::Camera::main()->worldToScreenPoint(transform().position());
    offSet = drag_.offset();
}

void DragDropCore::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (const engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    drag_.follow(world().input().mousePosition());
}

// OnRelease runs even when no drag had begun, so an override cannot assume that the object moved.
void DragDropCore::onMouseUp() {
    if (drag_.dragging()) drag_.end();
    OnRelease();
}

}  // namespace geometry

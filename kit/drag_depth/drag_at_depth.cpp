/*
 * Moves an object with the pointer by converting between screen and world at the object's depth.
 * begin records the depth, the starting pose and the offset from the pointer's world point; target
 * computes a position under the rule; follow applies it. A set object_ marks a running drag, and
 * end clears it but keeps start_, so the starting pose can still be read.
 */
#include "kit/drag_depth/drag_at_depth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace kit {

namespace {

bool finite(engine::Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Returns a reference into v, so callers pass a local copy to write to. An axis other than 0 or 1
// gives z, which is why FixAxis checks its range first.
float& component(engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

bool DragAtDepth::begin(engine::GameObject& object, engine::Vector2 pointer) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !finite(pointer)) return false;
    const engine::Vector3 position = object.transform().position();
    const engine::Vector3 screen = camera->worldToScreenPoint(position);
    // The negated test also refuses NaN. Members are written only after these checks, so a refused
    // begin leaves them unchanged.
    if (!(screen.z > 0.f) || !std::isfinite(screen.z)) return false;
    const engine::Vector3 grip = camera->screenToWorldPoint(engine::Vector3(pointer.x, pointer.y, screen.z));
    object_ = object;
    depth_ = screen.z;
    // Keeps the object from jumping to the pointer: with the object at x = 5 and the grip at 4.8
    // the offset is 0.2, and a pointer later at 7 puts it at 7.2.
    offset_ = position - grip;
    start_ = {position, object.transform().rotation()};
    return true;
}

engine::Vector3 DragAtDepth::target(engine::Vector2 pointer) const {
    engine::Camera* camera = engine::Camera::main();
    if (!object_ || !camera || !finite(pointer)) return start_.position;
    // This lift is in pixels, so it goes in before the conversion to world space; LiftWorld is
    // added after it.
    if (rule.constraint == DragConstraint::LiftPixels) pointer.y += rule.lift;
    float depth = depth_;
    if (rule.depthFromObject) {
        const float now = camera->worldToScreenPoint(object_->transform().position()).z;
        // An object now at or behind the camera falls back to the depth stored at begin.
        if (now > 0.f && std::isfinite(now)) depth = now;
    }
    engine::Vector3 p = camera->screenToWorldPoint(engine::Vector3(pointer.x, pointer.y, depth)) + offset_;
    switch (rule.constraint) {
        case DragConstraint::Free:
        case DragConstraint::LiftPixels:
            break;
        case DragConstraint::HoldAxes: {
            engine::Vector3 start = start_.position;
            for (int a = 0; a < 3; ++a)
                if (rule.held[a]) component(p, a) = component(start, a);
            break;
        }
        // A piece pressed at y = 1 and then raised to 1.5 stays at 1.5 here; HoldAxes would return
        // it to 1.
        case DragConstraint::KeepAxes: {
            engine::Vector3 now = object_->transform().position();
            for (int a = 0; a < 3; ++a)
                if (rule.held[a]) component(p, a) = component(now, a);
            break;
        }
        case DragConstraint::FixAxis:
            if (rule.axis >= 0 && rule.axis < 3) component(p, rule.axis) = rule.value;
            break;
        case DragConstraint::LiftWorld:
            p.y += rule.lift;
            break;
        case DragConstraint::ClampBox: {
            const engine::Vector3 lo = rule.box.min();
            const engine::Vector3 hi = rule.box.max();
            p = {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
            break;
        }
    }
    return p;
}

void DragAtDepth::follow(engine::Vector2 pointer) {
    // target answers with the start position in these cases, so without this check the object
    // would be thrown back there.
    if (!object_ || !finite(pointer) || !engine::Camera::main()) return;
    object_->transform().setPosition(target(pointer));
}

DragPose DragAtDepth::end() {
    object_.reset();
    return start_;
}

}  // namespace kit

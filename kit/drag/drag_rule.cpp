#include "kit/drag/drag_rule.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace kit {

namespace {

engine::Vector3 pointerAt(const engine::Camera& camera, float depth) {
    const engine::Vector2 m = engine::input().mousePosition();
    return camera.screenToWorldPoint({m.x, m.y, depth});
}

const engine::Camera* mainCamera(engine::Component& who, bool& warned) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera && !warned) {
        engine::log::error(who.describe() + ": no main camera to drag with (field screenPoint)");
        warned = true;
    }
    return camera;
}

}  // namespace

bool DragRule::pickUp(engine::Component& who, engine::Vector3& screenPoint, engine::Vector3& offset) {
    const engine::Camera* camera = mainCamera(who, warned_);
    if (!camera) return false;
    const engine::Vector3 at = who.transform().position();
    screenPoint = camera->worldToScreenPoint(at);
    offset = at - pointerAt(*camera, screenPoint.z);
    return true;
}

bool DragRule::drag(engine::Component& who, engine::Vector3& screenPoint, const engine::Vector3& offset) {
    const engine::Camera* camera = mainCamera(who, warned_);
    if (!camera) return false;
    engine::Transform& t = who.transform();
    const engine::Vector3 now = t.position();
    screenPoint = camera->worldToScreenPoint(now);
    const engine::Vector3 target = pointerAt(*camera, screenPoint.z) + offset;
    switch (held_) {
        case HeldCoordinate::X:
            t.setPosition({now.x, target.y, target.z});
            break;
        case HeldCoordinate::Y:
            t.setPosition({target.x, now.y, target.z});
            break;
        case HeldCoordinate::FixedZ:
            t.setPosition({target.x, target.y, -0.5f});
            break;
    }
    return true;
}

}  // namespace kit

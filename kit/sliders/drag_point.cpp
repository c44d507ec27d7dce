/*
 * Keeps a dragged handle under the pointer without a jump. press() must come first, as it stores
 * the offset that drag() adds to every later pointer position; neither moves the handle, which is
 * left to the caller.
 */
#include "kit/sliders/drag_point.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace kit {

namespace {
engine::Vector3 pointerAt(const engine::Camera& camera, float depth) {
    const engine::Vector2 m = engine::input().mousePosition();
    return camera.screenToWorldPoint({m.x, m.y, depth});
}
}  // namespace

bool DragPoint::press(const engine::Transform& handle) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    screenPoint = camera->worldToScreenPoint(handle.position());
    // A handle at x = 2 grabbed at x = 1.5 stores 0.5; a pointer later at x = 3 then gives 3.5.
    offSet = handle.position() - pointerAt(*camera, screenPoint.z);
    return true;
}

std::optional<engine::Vector3> DragPoint::drag(const engine::Transform& handle) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    // The depth is taken again on each drag, since the handle may have moved nearer to or farther
    // from the camera.
    screenPoint = camera->worldToScreenPoint(handle.position());
    return pointerAt(*camera, screenPoint.z) + offSet;
}

}  // namespace kit

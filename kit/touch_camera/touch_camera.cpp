/*
 * Turns finger movement into camera pans, turns and zooms, one frame at a time. update compares
 * the current touches with the stored ones, moves this object's transform through moveBy, resizes
 * the main camera and then stores the new touches. Which stored positions are set tells how many
 * fingers the last used frame had.
 */
#include "kit/touch_camera/touch_camera.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace kit {

void TouchCameraBody::moveBy(engine::Vector2 v) {
    engine::Transform& t = transform();
    t.setPosition(t.position() + t.right() * v.x + t.up() * v.y);
}

void TouchCameraBody::update() {
    const auto& touches = engine::input().touches();
    auto& p0 = oldTouchPositions[0];
    auto& p1 = oldTouchPositions[1];
    if (touches.empty()) {
        p0.reset();
        p1.reset();
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 s(static_cast<float>(camera->pixelWidth()),
                            static_cast<float>(camera->pixelHeight()));
    if (s.x <= 0.f || s.y <= 0.f) return;

    if (touches.size() == 1) {
        const engine::Vector2 n = touches[0].position;
        if (p0 && !p1) {
            // orthographicSize is half the view height, so size * 2 / s.y is world units per
            // pixel: with size 5 and 1000 pixels, a finger going 100 pixels right moves the camera
            // 1 unit left.
            moveBy((*p0 - n) * camera->orthographicSize / s.y * 2.f);
            p0 = n;
        } else {
            p0 = n;
            p1.reset();
        }
        return;
    }

    const engine::Vector2 n0 = touches[0].position;
    const engine::Vector2 n1 = touches[1].position;
    const engine::Vector2 v = n0 - n1;
    const float d = v.magnitude();
    // Fingers on one pixel have no direction or distance: such a frame is neither used nor kept.
    if (d == 0.f) return;
    if (!p1) {
        p0 = n0;
        p1 = n1;
        oldTouchVector = v;
        oldTouchDistance = d;
        return;
    }
    // Centres the view on the old finger midpoint, using the old size, so that the turn and zoom
    // pivot there. The closing moveBy must come after both, as it needs the new axes and size.
    moveBy((*p0 + *p1 - s) * camera->orthographicSize / s.y);
    // The cross product of the two directions: from (1, 0) to (0, 1) it is -1, so the camera turns
    // -90 degrees and the picture follows the fingers. Rounding past 1 would make asin return NaN.
    const float sine = engine::mathf::clamp(
        (oldTouchVector.y * v.x - oldTouchVector.x * v.y) / oldTouchDistance / d, -1.f, 1.f);
    const float degrees = std::asin(sine) / 0.017453292f;
    engine::Transform& t = transform();
    t.localRotation = t.localRotation * engine::Quaternion::euler(0.f, 0.f, degrees);
    camera->orthographicSize *= oldTouchDistance / d;
    moveBy((n0 + n1 - s) * -camera->orthographicSize / s.y);
    p0 = n0;
    p1 = n1;
    oldTouchVector = v;
    oldTouchDistance = d;
}

}  // namespace kit

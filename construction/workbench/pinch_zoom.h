/*
 * Turns touches into camera changes: two fingers set the field of view, one finger moves the
 * camera sideways, and other counts do nothing. Both gestures depend on f, the place of the field
 * of view between MinAngle and MaxAngle, which draws the camera to the centre as it nears 1. Each
 * gesture stores a camera or finger position on Began and works from it during the Moved events
 * that follow.
 */
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace construction {

// Two fingers zoom the field of view and draw the camera to the centre as the view widens; one
// finger pans while no tool is armed.
template <class G>
class PinchZoomBody : public engine::Behaviour {
  public:
    using Manager = typename G::Manager;

    float perspectiveZoomSpeed = 0.5f;
    float MinAngle = 40.f;
    float MaxAngle = 130.f;
    float PanSpeed = 20.f;
    // Limits at the narrowest view; update shrinks them towards 0 as the view widens.
    std::array<float, 2> BoundsX{-10.f, 5.f};
    std::array<float, 2> BoundsY{-18.f, -4.f};
    engine::Ref<engine::Camera> cam;
    engine::Vector3 lastPanPosition, newPanPosition;
    engine::Vector3 cameraPrevPos;

    void awake() override;
    void update() override;

    static void declare(engine::TypeBuilder<typename G::PinchZoom>& t) {
        using Self = PinchZoomBody;
        t.field("perspectiveZoomSpeed", &Self::perspectiveZoomSpeed)
            .field("MinAngle", &Self::MinAngle)
            .field("MaxAngle", &Self::MaxAngle)
            .field("PanSpeed", &Self::PanSpeed)
            .field("BoundsX", &Self::BoundsX)
            .field("BoundsY", &Self::BoundsY);
    }
};

template <class G>
void PinchZoomBody<G>::awake() {
    cam = engine::Camera::main();
    // Keeps the divisor of f in update above zero; the negated test also catches NaN.
    if (!(MaxAngle > MinAngle)) {
        engine::log::error(describe() + ": field 'MaxAngle' (" + engine::formatGeneral(MaxAngle) +
                           ") must be above 'MinAngle' (" + engine::formatGeneral(MinAngle) +
                           "); using 40 and 130");
        MinAngle = 40.f;
        MaxAngle = 130.f;
    }
}

template <class G>
void PinchZoomBody<G>::update() {
    using engine::TouchPhase;
    const auto& touches = engine::input().touches();
    if (touches.empty() || Manager::isOnUIElement || !cam) return;
    engine::Transform& camera = cam->transform();
    // This is 0 at MinAngle and 1 at MaxAngle: a view of 85 between 40 and 130 gives 0.5. It is
    // taken before a pinch changes the view, so the lerp below uses the old value.
    const float f = (cam->fieldOfView - MinAngle) / (MaxAngle - MinAngle);

    if (touches.size() == 2) {
        if (cam->orthographic) return;
        const engine::Touch& a = touches[0];
        const engine::Touch& b = touches[1];
        const float before =
            engine::Vector2::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = engine::Vector2::distance(a.position, b.position);
        if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
            cameraPrevPos = camera.position();
            return;
        }
        if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;
        // Spreading the fingers makes the difference negative and narrows the view: going from 100
        // to 120 pixels apart at speed 0.5 takes off 10.
        cam->fieldOfView = engine::mathf::clamp(cam->fieldOfView + (before - now) * perspectiveZoomSpeed,
                                                MinAngle, MaxAngle);
        // The camera keeps its distance: the board's view may have pulled it back from z = -10.
        const float z = camera.position().z;
        camera.setPosition(engine::Vector3::lerp({cameraPrevPos.x, cameraPrevPos.y, z}, {0.f, 0.f, z}, f));
        return;
    }
    if (touches.size() != 1 || Manager::Instance()->CheckAnyObjectIsActive()) return;
    const engine::Touch& touch = touches[0];
    if (touch.phase == TouchPhase::Began) {
        lastPanPosition = {touch.position.x, touch.position.y, 0.f};
        return;
    }
    if (touch.phase != TouchPhase::Moved) return;
    newPanPosition = {touch.position.x, touch.position.y, 0.f};
    // Old minus new, so the camera moves against the finger and the board follows it; a drag over
    // the whole width is worth PanSpeed units.
    const engine::Vector3 offset = lastPanPosition - newPanPosition;
    const float w = static_cast<float>(cam->pixelWidth());
    const float h = static_cast<float>(cam->pixelHeight());
    if (w > 0.f && h > 0.f) {
        engine::Vector3 p =
            camera.position() + engine::Vector3(offset.x / w * PanSpeed, offset.y / h * PanSpeed, 0.f);
        // At f = 0.5 the x limits -10 and 5 become -5 and 2.5; at f = 1 they are 0 and the camera
        // stays centred.
        const float keep = 1.f - f;
        p.x = engine::mathf::clamp(p.x, keep * BoundsX[0], keep * BoundsX[1]);
        p.y = engine::mathf::clamp(p.y, keep * BoundsY[0], keep * BoundsY[1]);
        camera.setPosition(p);
    }
    lastPanPosition = newPanPosition;
}

}  // namespace construction

/*
 * Converts points between world, viewport and screen space, finds cameras in the scene and builds
 * the view and projection matrices. Viewport space is the hub: world-to-screen and screen-to-world
 * conversions each pass through it, and rays are built from it. The pixel rect and the aspect are
 * worked out again on each call from the input system's screen size, so a resize takes effect
 * without any notification.
 */
#include "engine/render/camera.h"

#include <array>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace engine {

std::span<const EnumName<CameraClearFlags>> EnumNames<CameraClearFlags>::names() {
    // Static storage, because the returned span only points at the array and has to outlive the
    // call.
    static constexpr std::array<EnumName<CameraClearFlags>, 4> kNames{{
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing},
    }};
    return kNames;
}

// Scales the 0..1 rect by the screen size: a rect of {0.5, 0, 0.5, 1} on a 1920x1080 screen gives
// {960, 0, 960, 1080}.
Rect Camera::pixelRect() const {
    const InputSystem& in = world().input();
    float w = static_cast<float>(in.screenWidth());
    float h = static_cast<float>(in.screenHeight());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // Only a positive override counts, which is why resetAspect can use 0 to mean unset.
    if (aspectOverride_ > 0.f) return aspectOverride_;
    Rect r = pixelRect();
    // A zero-sized screen would make every conversion infinite; a square view is the safe guess.
    if (r.width <= 0.f || r.height <= 0.f) return 1.f;
    return r.width / r.height;
}

Camera* Camera::main() {
    Camera* found = nullptr;
    engine::world().forEachObject([&](GameObject& o) {
        // Keeps the first match if the walk calls back again after one was found.
        if (found) return false;
        if (!o.compareTag("MainCamera")) return true;
        for (Camera* c : o.getComponents<Camera>()) {
            if (c->enabled()) {
                found = c;
                return false;
            }
        }
        return true;
    });
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : engine::world().findObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    return out;
}

// In perspective the view widens linearly with distance: 60 degrees at distance 10 gives 10 *
// tan(30°), about 5.77. The result is negative behind the camera. An orthographic view ignores the
// distance.
float Camera::halfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    return distance * std::tan(fieldOfView * mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::worldToViewportPoint(const Vector3& p) const {
    const Transform& t = transform();
    // Moves the point into the camera's frame using position and rotation only, so the transform's
    // scale has no effect on the view.
    Vector3 local = Quaternion::inverse(t.rotation()) * (p - t.position());
    float halfH = halfHeightAt(local.z);
    float halfW = halfH * aspect();
    // A point in the camera's own plane has no image; report the centre rather than infinities.
    if (halfH == 0.f) return {0.5f, 0.5f, local.z};
    // Maps -half..half to 0..1, so local.x equal to halfW gives 1. Behind a perspective camera the
    // half extents are negative and the image comes out mirrored; callers need to check that z is
    // positive.
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

// Undoes worldToViewportPoint. v.z is the depth along forward, not the length of a ray, and at
// depth 0 every perspective point collapses onto the camera's position.
Vector3 Camera::viewportToWorldPoint(const Vector3& v) const {
    float halfH = halfHeightAt(v.z);
    float halfW = halfH * aspect();
    Vector3 local{(v.x * 2.f - 1.f) * halfW, (v.y * 2.f - 1.f) * halfH, v.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::screenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // An empty rect divides by 1 instead of 0, which keeps the result finite.
    float w = r.width > 0.f ? r.width : 1.f;
    float h = r.height > 0.f ? r.height : 1.f;
    return {(s.x - r.x) / w, (s.y - r.y) / h, s.z};
}

Vector3 Camera::viewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& p) const {
    return viewportToScreenPoint(worldToViewportPoint(p));
}

Vector3 Camera::screenToWorldPoint(const Vector3& s) const {
    return viewportToWorldPoint(screenToViewportPoint(s));
}

// Ignores v.z. Orthographic rays are all parallel to forward; perspective rays lead away from the
// camera's position, so nearClipPlane must not be 0 there or the direction would have no length.
Ray Camera::viewportPointToRay(const Vector3& v) const {
    Vector3 origin = viewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform().forward());
    return Ray(origin, origin - transform().position());
}

Ray Camera::screenPointToRay(const Vector3& s) const {
    return viewportPointToRay(screenToViewportPoint(s));
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float halfW = orthographicSize * aspect();
    return Matrix4x4::ortho(-halfW, halfW, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::worldToCamera(transform().position(), transform().rotation());
}

void Camera::declare(TypeBuilder<Camera>& t) {
    t.field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", &Camera::clearFlags)
        .field("rect", &Camera::rect)
        .field("cullingMask", &Camera::cullingMask);
}

}  // namespace engine

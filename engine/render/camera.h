#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static std::span<const EnumName<CameraClearFlags>> names();
};

// A view into the scene. It looks along its transform's forward (+z, left-handed). Screen points
// are pixels from the bottom left with z the distance in world units along forward; viewport
// points are 0..1 across the camera's rect.
class Camera : public Behaviour {
  public:
    bool orthographic = false;
    float fieldOfView = 60.f;      // vertical, degrees
    float orthographicSize = 5.f;  // half the vertical extent
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Rect rect{0.f, 0.f, 1.f, 1.f};
    int cullingMask = -1;

    // Width over height of the pixel rect unless set.
    float aspect() const;
    void setAspect(float value) { aspectOverride_ = value; }
    void resetAspect() { aspectOverride_ = 0.f; }

    // The viewport rect in pixels of the input system's screen size.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The first enabled camera tagged "MainCamera" on an active object, in scene order.
    static Camera* main();
    // Every enabled camera on an active object, in scene order.
    static std::vector<Camera*> allCameras();

    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane, through the point.
    Ray screenPointToRay(const Vector3& screen) const;
    Ray viewportPointToRay(const Vector3& viewport) const;

    // OpenGL matrices: eye space looks along -z, depth near..far to -1..1.
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    static void declare(TypeBuilder<Camera>& t);

  private:
    // Half extents of the view at a distance along forward.
    float halfHeightAt(float distance) const;
    float aspectOverride_ = 0.f;
};

}  // namespace engine

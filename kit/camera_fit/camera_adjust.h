#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"

// View fitting to the device screen: pulling the camera back on 3:2 and squarer screens, forcing
// 16:9, stretching a backdrop against the reference shape. The pull-back and the stretch are redone
// whenever the screen changes size, so a resized window shows what a start at that size would.

namespace engine {
class Camera;
}

namespace kit {
// `gradeSix` logs the aspect and also widens an orthographic view by `orthoDist`.
template <bool gradeSix>
class CameraAdjust : public engine::Behaviour {
  public:
    float Distance = 0.f;
    float orthoDist = 0.f;
    void awake() override;

  private:
    // Takes back the fit made for the last screen and fits one of this shape.
    void fit(float aspect);
    engine::Ref<engine::Camera> camera_;
    engine::Vector3 pulledBack_;
    float widened_ = 0.f;
};
}  // namespace kit

namespace Class6 {
class CameraAdjustScript : public kit::CameraAdjust<true> {
  public:
    static void declare(engine::TypeBuilder<CameraAdjustScript>& t);
};
}  // namespace Class6

namespace Class8 {
class CameraAdjustScript : public kit::CameraAdjust<false> {
  public:
    static void declare(engine::TypeBuilder<CameraAdjustScript>& t);
};
class FitToScreen : public engine::Behaviour {
  public:
    void awake() override;
    static void declare(engine::TypeBuilder<FitToScreen>&) {}
};
}  // namespace Class8

namespace Class9 {
class demo : public engine::Behaviour {
  public:
    float refrencex = 0.f;
    float refrencey = 0.f;
    void start() override;
    static void declare(engine::TypeBuilder<demo>& t);

  private:
    // The reference-over-screen ratio the scale was divided by; the scale is stretched again from it.
    void stretch(float ratio);
    float ratio_ = 1.f;
};
}  // namespace Class9

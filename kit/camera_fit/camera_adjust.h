#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

// View fitting to the device screen: pulling the camera back on 3:2 and squarer screens, forcing
// 16:9, stretching a backdrop against the reference shape.

namespace kit {
// `gradeSix` logs the aspect and also widens an orthographic view by `orthoDist`.
template <bool gradeSix>
class CameraAdjust : public engine::Behaviour {
  public:
    float Distance = 0.f;
    float orthoDist = 0.f;
    void awake() override;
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
};
}  // namespace Class9

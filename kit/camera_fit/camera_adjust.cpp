#include "kit/camera_fit/camera_adjust.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"

namespace kit {

namespace {
constexpr float kWide = 1.7777778f;
}

template <bool gradeSix>
void CameraAdjust<gradeSix>::awake() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::log::error(describe() + ": no main camera to fit");
        return;
    }
    const float aspect = camera->aspect();
    if constexpr (gradeSix) engine::log::info(engine::formatGeneral(aspect));
    if (aspect > 1.5f) return;
    transform().translate(engine::Vector3::back() * Distance, engine::Space::Self);
    if constexpr (gradeSix)
        if (camera->orthographic) camera->orthographicSize += orthoDist;
}

template class CameraAdjust<true>;
template class CameraAdjust<false>;

}  // namespace kit

void Class6::CameraAdjustScript::declare(engine::TypeBuilder<CameraAdjustScript>& t) {
    t.field("Distance", &CameraAdjustScript::Distance).field("orthoDist", &CameraAdjustScript::orthoDist);
}
void Class8::CameraAdjustScript::declare(engine::TypeBuilder<CameraAdjustScript>& t) {
    t.field("Distance", &CameraAdjustScript::Distance);
}

void Class8::FitToScreen::awake() {
    if (engine::Camera* camera = engine::Camera::main()) camera->setAspect(kit::kWide);
}

void Class9::demo::start() {
    if (engine::Camera* camera = engine::Camera::main()) camera->setAspect(kit::kWide);
    const int width = engine::input().screenWidth();
    const int height = engine::input().screenHeight();
    engine::log::info(std::to_string(width));
    const float ratio = (refrencex / refrencey) / (static_cast<float>(width) / static_cast<float>(height));
    if (!std::isfinite(ratio) || ratio == 0.f) {
        engine::log::error(describe() + ": no stretch for refrencex " + engine::formatGeneral(refrencex) +
                           ", refrencey " + engine::formatGeneral(refrencey) + " on a " +
                           std::to_string(width) + "x" + std::to_string(height) + " screen");
        return;
    }
    engine::Vector3& s = transform().localScale;
    s = engine::Vector3(s.x / ratio, 1.f, s.z / ratio);
}
void Class9::demo::declare(engine::TypeBuilder<demo>& t) {
    t.field("refrencex", &demo::refrencex).field("refrencey", &demo::refrencey);
}

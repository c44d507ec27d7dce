/*
 * Adapts the view to the screen's shape by moving an object back, forcing the main camera's
 * aspect, or scaling an object against a reference ratio. The pull-back and the stretch are
 * applied at startup and again from a resize callback. Each remembers what it last applied, so a
 * refit takes back its own change before making the next one. The forced aspect is set once at
 * startup.
 */
#include "kit/camera_fit/camera_adjust.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/screen_watch.h"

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
    // Stored before the first fit, because fit() returns at once while this reference is empty.
    camera_ = camera;
    const float aspect = camera->aspect();
    if constexpr (gradeSix) engine::log::info(engine::formatGeneral(aspect));
    fit(aspect);
    // Later fits go by the screen's own shape: a 16:9 forced on the camera since (its starts run
    // after this) was not there when this first fitted either.
    engine::ScreenWatch::of(world()).onResize(*this, [this] {
        if (engine::Camera* c = camera_.get()) {
            // An empty rectangle counts as square, and 1 is below the 1.5 limit, so the pull-back
            // is applied.
            const engine::Rect r = c->pixelRect();
            fit(r.width > 0.f && r.height > 0.f ? r.width / r.height : 1.f);
        }
    });
}

template <bool gradeSix>
void CameraAdjust<gradeSix>::fit(float aspect) {
    engine::Camera* camera = camera_.get();
    if (!camera) return;
    // Only what the last fit added is taken back: moves and zooms made since are kept.
    engine::Transform& t = transform();
    // Undone before the shape is tested: a window going from 4:3 (1.33) to 16:9 (1.78) loses its
    // pull-back here and then leaves by the early return.
    t.setPosition(t.position() - pulledBack_);
    pulledBack_ = engine::Vector3::zero();
    camera->orthographicSize -= widened_;
    widened_ = 0.f;
    if (aspect > 1.5f) return;
    const engine::Vector3 before = t.position();
    t.translate(engine::Vector3::back() * Distance, engine::Space::Self);
    // Measured as a difference in position because the move runs along the object's own axis; the
    // stored vector still undoes it after the object has turned.
    pulledBack_ = t.position() - before;
    if constexpr (gradeSix) {
        if (camera->orthographic) {
            camera->orthographicSize += orthoDist;
            widened_ = orthoDist;
        }
    }
}

// The template's member bodies are in this file, so both variants are instantiated here for the
// derived scripts to link against.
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
    // A 1920x1080 reference on a 1280x960 screen gives 1.778 / 1.333 = 1.333, so x and z shrink to
    // 0.75 of their size.
    const float ratio = (refrencex / refrencey) / (static_cast<float>(width) / static_cast<float>(height));
    // The scale is divided by this ratio, so zero or a non-finite value would ruin it. Returning
    // here also leaves the resize callback unregistered.
    if (!std::isfinite(ratio) || ratio == 0.f) {
        engine::log::error(describe() + ": no stretch for refrencex " + engine::formatGeneral(refrencex) +
                           ", refrencey " + engine::formatGeneral(refrencey) + " on a " +
                           std::to_string(width) + "x" + std::to_string(height) + " screen");
        return;
    }
    stretch(ratio);
    engine::ScreenWatch::of(world()).onResize(*this, [this] {
        const float w = static_cast<float>(engine::input().screenWidth());
        const float h = static_cast<float>(engine::input().screenHeight());
        const float now = (refrencex / refrencey) / (w / h);
        // A screen folded away to nothing keeps the last stretch.
        if (std::isfinite(now) && now != 0.f) stretch(now);
    });
}

void Class9::demo::stretch(float ratio) {
    engine::Vector3& s = transform().localScale;
    // Multiplying by the old ratio takes back the last stretch: x = 3 under ratio 1.5 becomes 3 *
    // 1.5 / 2 = 2.25 under ratio 2. The y scale is set to 1 each time.
    s = engine::Vector3(s.x * ratio_ / ratio, 1.f, s.z * ratio_ / ratio);
    ratio_ = ratio;
}

void Class9::demo::declare(engine::TypeBuilder<demo>& t) {
    t.field("refrencex", &demo::refrencex).field("refrencey", &demo::refrencey);
}

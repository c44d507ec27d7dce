/*
 * Turns a page about its y angle by dragging and settles it on release. A press records the
 * pointer and the angles, dragging blends from those angles by the distance moved, and release
 * starts a step that runs on to 180 if the page is past 90, else to 0. `temp` keeps that step so
 * the next press can stop it.
 */
#include "kit/shapes/book_page.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace Class9 {

namespace {
// A plain blend per axis with no wrap at 360: halfway from 350 to 0 is 175.
engine::Vector3 lerpAngles(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * t;
}
}  // namespace

bool BookPage::pointerViewport(engine::Vector3& out) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        if (!warned_) engine::log::error(describe() + ": no main camera to turn the page with (field init)");
        warned_ = true;
        return false;
    }
    const engine::Vector2 m = engine::input().mousePosition();
    out = camera->screenToViewportPoint({m.x, m.y, 0.f});
    return true;
}

void BookPage::onMouseDown() {
    // A settle still running would go on setting the angles each frame, against the drag.
    stopStep(temp);
    temp = {};
    engine::Vector3 v;
    if (!pointerViewport(v)) return;
    init = v;
    initr = transform().eulerAngles();
}

void BookPage::onMouseDrag() {
    engine::Vector3 now;
    if (!pointerViewport(now)) return;
    const float d = engine::Vector3::distance(init, now);
    engine::log::info(std::to_string(d));
    const engine::Vector3 current = transform().eulerAngles();
    // Moving left of the press aims at 180, otherwise at 0. Distance is in viewport units, so from
    // angle 0 a quarter of the width to the left gives 45.
    const float targetY = init.x > now.x ? 180.f : 0.f;
    transform().setEulerAngles(
        lerpAngles(initr, {current.x, targetY, current.z}, engine::mathf::clamp(d, 0.f, 1.f)));
}

void BookPage::onMouseUp() {
    temp = startStep(RotatePage(transform().eulerAngles().y > 90.f));
}

engine::Step BookPage::RotatePage(bool f) {
    float k = 0.f;
    const engine::Vector3 from = transform().eulerAngles();
    const float target = f ? 180.f : 0.f;
    // Dividing 2 by the span makes the turn 2 degrees a frame at any distance: from 100 to 180 the
    // span is 80 and k grows by 0.025.
    const float span = std::fabs(from.y - target);
    // A page already at its side gets an endless step: one frame and the settle is over.
    const float step = span > 0.f ? 2.f / span : std::numeric_limits<float>::infinity();
    while (k <= 1.f) {
        const engine::Vector3 current = transform().eulerAngles();
        transform().setEulerAngles(lerpAngles(from, {current.x, target, current.z}, k));
        k += step;
        co_await engine::nextFrame();
    }
}

void BookPage::declare(engine::TypeBuilder<BookPage>& t) {
    t.field("init", &BookPage::init).field("initr", &BookPage::initr).op("RotatePage", &BookPage::RotatePage);
}

}  // namespace Class9

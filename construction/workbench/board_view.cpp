/*
 * Frames a rectangle of the drawing plane by moving the main camera along z alone. start notes the
 * scene's own distance and fits once; update fits again when the pixel size differs from the one
 * last recorded. fittedDistance does the geometry without changing anything, and fit applies its
 * result.
 */
#include "construction/workbench/board_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace construction {

void BoardView::start() {
    // Must be read before fit moves the camera, because fit uses it as the least distance.
    if (engine::Camera* cam = engine::Camera::main()) sceneDistance_ = planeZ - cam->transform().position().z;
    if (!canvas) engine::reportUnsetField(*this, "canvas", engine::LogLevel::Warning);
    fit();
}

void BoardView::update() {
    engine::Camera* cam = engine::Camera::main();
    if (cam && (cam->pixelWidth() != width_ || cam->pixelHeight() != height_)) fit();
}

float BoardView::fittedDistance() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || cam->orthographic) return 0.f;
    const float w = static_cast<float>(cam->pixelWidth());
    const float h = static_cast<float>(cam->pixelHeight());
    // Without a canvas the clear margins count as screen pixels.
    const float scale = canvas ? canvas->scale() : 1.f;
    const float tanHalf = std::tan(cam->fieldOfView * 0.5f * engine::mathf::Deg2Rad);
    const float aspect = cam->aspect();
    const float roomX = w / 2.f - clearSides * scale;
    const float roomTop = h / 2.f - clearTop * scale;
    const float roomBottom = h / 2.f - clearBottom * scale;
    // Written as a negated test so that a NaN also ends here.
    if (!(roomX > 0.f && roomTop > 0.f && roomBottom > 0.f && tanHalf > 0.f && aspect > 0.f)) return 0.f;
    const engine::Vector3 c = cam->transform().position();
    // Each edge of the region, as far from the axis as it lies, must stay within its room.
    const float right = showMax.x + pad - c.x;
    const float left = c.x - (showMin.x - pad);
    const float top = showMax.y + pad - c.y;
    const float bottom = c.y - (showMin.y - pad);
    float d = 0.f;
    // At distance d, half the screen width covers d * tanHalf * aspect world units. Solving for
    // the d that puts the edge at roomX pixels: an edge 5 units out, w / 2 = 500, roomX = 400 and
    // tanHalf * aspect = 1 need 5 * 500 / 400 = 6.25.
    d = std::max(d, std::max(right, left) * (w / 2.f) / (roomX * tanHalf * aspect));
    d = std::max(d, top * (h / 2.f) / (roomTop * tanHalf));
    d = std::max(d, bottom * (h / 2.f) / (roomBottom * tanHalf));
    return d;
}

void BoardView::fit() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::log::error(describe() + ": no main camera to fit the board to");
        return;
    }
    // Recorded before the checks that can fail, so a size that cannot be fitted is reported once
    // rather than on each update.
    width_ = cam->pixelWidth();
    height_ = cam->pixelHeight();
    if (cam->orthographic) return;
    const float d = fittedDistance();
    if (!(d > 0.f)) {
        engine::log::error(describe() + ": the board cannot fit a " + std::to_string(width_) + "x" +
                           std::to_string(height_) + " screen");
        return;
    }
    engine::Transform& t = cam->transform();
    engine::Vector3 p = t.position();
    p.z = planeZ - std::max(d, sceneDistance_);
    t.setPosition(p);
}

void BoardView::declare(engine::TypeBuilder<BoardView>& t) {
    t.field("showMin", &BoardView::showMin)
        .field("showMax", &BoardView::showMax)
        .field("planeZ", &BoardView::planeZ)
        .field("pad", &BoardView::pad)
        .field("clearTop", &BoardView::clearTop)
        .field("clearBottom", &BoardView::clearBottom)
        .field("clearSides", &BoardView::clearSides)
        .field("canvas", &BoardView::canvas);
}

}  // namespace construction

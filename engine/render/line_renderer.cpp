/*
 * Stores the points of a line and answers questions about its shape: world positions, width,
 * colour and bounds. Points are kept as given, and useWorldSpace decides only when they are read
 * whether the transform is applied. Bad indexes and counts are logged and otherwise ignored, so
 * callers need not guard against them.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine {

bool LineRenderer::checkIndex(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    log::error(std::string("LineRenderer.") + what + " on " + describe() + ": index " +
               std::to_string(index) + " is out of bounds (" + std::to_string(positionCount()) +
               " positions)");
    return false;
}

void LineRenderer::setPositionCount(int count) {
    if (count < 0) {
        log::error("LineRenderer.positionCount on " + describe() + ": " + std::to_string(count) +
                   " is negative");
        return;
    }
    // Existing points keep their values; shrinking drops those at the end.
    positions_.resize(static_cast<size_t>(count), Vector3::zero());
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (checkIndex(index, "setPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
    if (!checkIndex(index, "getPosition")) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::setPositions(const std::vector<Vector3>& list) {
    positions_ = list;
}

std::vector<Vector3> LineRenderer::worldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) out.push_back(transform().transformPoint(p));
    return out;
}

float LineRenderer::widthAt(float t) const {
    // Widths 1 and 3 with a multiplier of 2 give 4 at t = 0.5.
    return mathf::lerp(startWidth, endWidth, t) * widthMultiplier;
}

Color LineRenderer::colorAt(float t) const {
    return Color::lerp(startColor, endColor, t);
}

Bounds LineRenderer::bounds() const {
    auto points = worldPositions();
    // With no points there is no first one to start the box from, so the base class answers.
    if (points.empty()) return Renderer::bounds();
    // Starts as an empty box on the first point; starting at the origin would wrongly include the
    // origin.
    Bounds b(points[0], Vector3::zero());
    for (const auto& p : points) b.encapsulate(p);
    // Makes room for the ribbon's thickness, using its wider end: widths 1 and 3 with a multiplier
    // of 2 pass 6.
    b.expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void LineRenderer::declare(TypeBuilder<LineRenderer>& t) {
    // Adds the fields shared by renderers before the line's own.
    declareRenderer(t);
    t.field("positions", &LineRenderer::positions_)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("widthMultiplier", &LineRenderer::widthMultiplier)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor);
}

}  // namespace engine

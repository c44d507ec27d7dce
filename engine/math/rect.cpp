/*
 * Tests points and rectangles against a rectangle's edges and formats its fields with two
 * decimals.
 */
#include "engine/math/rect.h"

#include "engine/math/format.h"

namespace engine {

bool Rect::contains(const Vector2& p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::overlaps(const Rect& other) const {
    // Both axes must pass: spans 0..1 and 1..2 fail because 1 > 1 is false.
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

std::string Rect::toString() const {
    return "(x:" + formatFixed(x, 2) + ", y:" + formatFixed(y, 2) + ", width:" + formatFixed(width, 2) +
           ", height:" + formatFixed(height, 2) + ")";
}

}  // namespace engine

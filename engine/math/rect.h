#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {

// An axis-aligned 2D rectangle from (x, y) spanning width and height. A negative size contains nothing.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect minMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }

    // Minimum edges inside, maximum edges outside, so tiled rects never both claim a point.
    bool contains(const Vector2& p) const;
    // True when the interiors share area; touching edges do not overlap.
    bool overlaps(const Rect& other) const;

    // "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string toString() const;

    // Exact.
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

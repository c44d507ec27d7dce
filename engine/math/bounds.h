#pragma once

#include <string>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box: center and extents (half the size). Bounds{c, e} takes extents; use
// fromCenterSize when you have the full size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& extents_) : center(center_), extents(extents_) {}
    static Bounds fromCenterSize(const Vector3& center, const Vector3& size) { return {center, size * 0.5f}; }
    static Bounds fromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.f; }
    void setSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void setMinMax(const Vector3& min, const Vector3& max);

    // Faces count as inside.
    bool contains(const Vector3& p) const;
    // Grows to include the point or box.
    void encapsulate(const Vector3& p);
    void encapsulate(const Bounds& b);
    // Grows the size by `amount` on every axis.
    void expand(float amount);
    // Touching faces count.
    bool intersects(const Bounds& other) const;
    // The ray's distance to where it enters the box; 0 when it starts inside. False when it misses
    // or the box lies behind.
    bool intersectRay(const Ray& ray, float& distance) const;
    bool intersectRay(const Ray& ray) const;
    // The point of the box nearest to p (p itself when inside).
    Vector3 closestPoint(const Vector3& p) const;

    // "Center: (x, y, z), Extents: (x, y, z)".
    std::string toString() const;
};

// Approximate, like vectors.
inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace engine

/*
 * Implements an axis-aligned box stored as center and half size. Most operations first derive the
 * two corners, work on those axis by axis, and go back through setMinMax when the box changes.
 * Comparisons include the faces, so a box of zero size still contains its own point.
 */
#include "engine/math/bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

Bounds Bounds::fromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.setMinMax(min, max);
    return b;
}

void Bounds::setMinMax(const Vector3& min, const Vector3& max) {
    // Extents come first because center is built from them: min 2 and max 6 give extents 2, then
    // center 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::encapsulate(const Vector3& p) {
    setMinMax(Vector3::min(min(), p), Vector3::max(max(), p));
}

void Bounds::encapsulate(const Bounds& b) {
    // Taking in two opposite corners is enough, since the box between them is then covered on each
    // axis.
    encapsulate(b.min());
    encapsulate(b.max());
}

void Bounds::expand(float amount) {
    // Half goes to each side: an amount of 2 moves every face out by 1. A negative amount shrinks
    // the box.
    extents += Vector3::one() * (amount * 0.5f);
}

bool Bounds::intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

// Clips the ray against one pair of faces per axis and keeps the overlap of the intervals. On one
// axis, origin 0, direction 1 and faces at 2 and 5 give 2 to 5, so distance is 2; from origin 3
// the interval is -1 to 2 and distance is 0. Distance counts lengths of ray.direction and is left
// unwritten on a miss.
bool Bounds::intersectRay(const Ray& ray, float& distance) const {
    Vector3 lo = min(), hi = max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        // A negative direction meets the high face first, so the pair is put in entry, exit order.
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::fmax(tNear, t1);
        tFar = std::fmin(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.f) return false;
    distance = std::fmax(tNear, 0.f);
    return true;
}

bool Bounds::intersectRay(const Ray& ray) const {
    float ignored = 0.f;
    return intersectRay(ray, ignored);
}

Vector3 Bounds::closestPoint(const Vector3& p) const {
    return Vector3::max(min(), Vector3::min(max(), p));
}

std::string Bounds::toString() const {
    return "Center: " + center.toString() + ", Extents: " + extents.toString();
}

}  // namespace engine

#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// Points p with dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.f;

    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float d);
    // Through three points; the normal follows the winding a -> b -> c by cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Distance along the ray to the plane in `enter`. False when the ray runs parallel (enter = 0) or
    // the plane lies behind the origin (enter negative).
    bool raycast(const Ray& ray, float& enter) const;
    // Signed: positive on the side the normal points to.
    float getDistanceToPoint(const Vector3& p) const { return Vector3::dot(normal, p) + distance; }
    Vector3 closestPointOnPlane(const Vector3& p) const { return p - normal * getDistanceToPoint(p); }
    // True on the side the normal points to.
    bool getSide(const Vector3& p) const { return getDistanceToPoint(p) > 0.f; }
    bool sameSide(const Vector3& a, const Vector3& b) const { return getSide(a) == getSide(b); }
    Plane flipped() const { return Plane(-normal, -distance); }
};

}  // namespace engine

/*
 * Stores a plane as a unit normal and an offset, with dot(normal, p) + distance = 0 for points on
 * it, and intersects rays with it.
 */
#include "engine/math/plane.h"

#include "engine/math/mathf.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::cross(b - a, c - a).normalized()), distance(-Vector3::dot(normal, a)) {}

bool Plane::raycast(const Ray& ray, float& enter) const {
    float along = Vector3::dot(ray.direction, normal);
    float toPlane = -Vector3::dot(ray.origin, normal) - distance;
    if (mathf::approximately(along, 0.f)) {
        enter = 0.f;
        return false;
    }
    // Measured in multiples of the direction vector; when the plane lies behind the origin it is
    // negative and still written.
    enter = toPlane / along;
    return enter > 0.f;
}

}  // namespace engine

/*
 * Box, sphere and capsule colliders each turn their fields into a key, a Bullet shape and a point
 * test. Shapes are built around their own origin from sizes and scale alone, while the point tests
 * read the live transform and apply the centre themselves. Capsule shape and test share one size
 * calculation, so both agree on how scale bends the dimensions.
 */
#include "engine/physics/primitive_colliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Slack in world units, so that a point on the surface still counts as inside after rounding.
constexpr float kInsideTolerance = 1e-5f;
// Keeps zero sizes or scales from giving Bullet a shape without thickness.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;

float maxOf(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

Vector3 absScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Distance from p to the segment a-b.
float segmentDistance(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Clamping keeps the nearest point between the ends. When a and b coincide, as in a capsule
    // with no straight part, t is 0, which avoids dividing by zero.
    float t = len2 > 0.f ? std::clamp(Vector3::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).magnitude();
}

Vector3 axisVector(int direction) {
    if (direction == 0) return Vector3::right();
    if (direction == 2) return Vector3::forward();
    return Vector3::up();
}

}  // namespace

// ---- box ------------------------------------------------------------------------------------

ShapeKey BoxCollider::shapeKey() const {
    // The leading number differs per collider type, so a box and a sphere never share a key. The
    // centre is included although makeShape does not read it, so moving it changes the key too.
    return {1, {size.x, size.y, size.z, center.x, center.y, center.z}, 0};
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vector3& scale, bool) const {
    // A size of (2, 1, 0) at scale 1 gives half extents of 1, 0.5 and, through the minimum,
    // 0.0001.
    Vector3 half = Vector3::scale(size, scale) * 0.5f;
    btVector3 h(std::max(std::fabs(half.x), kMinExtent), std::max(std::fabs(half.y), kMinExtent),
                std::max(std::fabs(half.z), kMinExtent));
    auto shape = std::make_unique<btBoxShape>(h);
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    shape->setMargin(std::min(kBoxMargin, 0.5f * std::min({h.x(), h.y(), h.z()})));
    return shape;
}

bool BoxCollider::containsPoint(const Vector3& world) const {
    const Transform& t = transform();
    // Only position and rotation are undone, so the comparison stays in world units. The centre
    // keeps the sign of the scale while the extents drop it: centre x 1, size x 1 and scale x -2
    // cover local x from -3 to -1.
    Vector3 local = Quaternion::inverse(t.rotation()) * (world - t.position());
    Vector3 s = t.lossyScale();
    Vector3 c = Vector3::scale(center, s);
    Vector3 half = Vector3::scale(size, absScale(t)) * 0.5f;
    return std::fabs(local.x - c.x) <= std::fabs(half.x) + kInsideTolerance &&
           std::fabs(local.y - c.y) <= std::fabs(half.y) + kInsideTolerance &&
           std::fabs(local.z - c.z) <= std::fabs(half.z) + kInsideTolerance;
}

void BoxCollider::declare(TypeBuilder<BoxCollider>& t) {
    t.field("isTrigger", &BoxCollider::isTrigger)
        .field("size", &BoxCollider::size)
        .field("center", &BoxCollider::center);
}

// ---- sphere ---------------------------------------------------------------------------------

ShapeKey SphereCollider::shapeKey() const {
    return {2, {radius, center.x, center.y, center.z}, 0};
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vector3& scale, bool) const {
    // The largest axis scale applies, as a sphere cannot stretch: radius 0.5 at scale (1, 3, 2)
    // gives 1.5. The scale must come in as magnitudes, because maxOf compares signed values.
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius) * maxOf(scale), kMinExtent));
}

bool SphereCollider::containsPoint(const Vector3& world) const {
    const Transform& t = transform();
    Vector3 c = t.transformPoint(center);
    float r = std::fabs(radius) * maxOf(absScale(t));
    return (world - c).magnitude() <= r + kInsideTolerance;
}

void SphereCollider::declare(TypeBuilder<SphereCollider>& t) {
    t.field("isTrigger", &SphereCollider::isTrigger)
        .field("radius", &SphereCollider::radius)
        .field("center", &SphereCollider::center);
}

// ---- capsule --------------------------------------------------------------------------------

ShapeKey CapsuleCollider::shapeKey() const {
    return {3, {radius, height, static_cast<float>(direction), center.x, center.y, center.z}, 0};
}

namespace {

// The capsule's radius and the length of its straight part at a scale.
std::pair<float, float> capsuleDims(float radius, float height, int direction, const Vector3& scale) {
    int axis = std::clamp(direction, 0, 2);
    float along = scale[axis];
    // The two axes across the capsule, wrapping round: for axis 2 they are 0 and 1. The larger one
    // sets the radius, so the cross-section stays round.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = std::max(std::fabs(radius) * across, kMinExtent);
    // The height includes both caps. Radius 0.5 and height 2 along y at scale (1, 2, 3) give a
    // radius of 1.5 and a straight part of 4 - 3 = 1. A height of 1 would give -1, held at 0,
    // which leaves a sphere.
    float straight = std::max(std::fabs(height) * along - 2.f * r, 0.f);
    return {r, straight};
}

}  // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vector3& scale, bool) const {
    auto [r, straight] = capsuleDims(radius, height, direction, scale);
    if (direction == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
    if (direction == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
    // Bullet's plain capsule stands along y.
    return std::make_unique<btCapsuleShape>(r, straight);
}

bool CapsuleCollider::containsPoint(const Vector3& world) const {
    const Transform& t = transform();
    auto [r, straight] = capsuleDims(radius, height, direction, absScale(t));
    Vector3 c = t.transformPoint(center);
    Vector3 axis = t.rotation() * axisVector(std::clamp(direction, 0, 2));
    // These are the centres of the two caps. The axis is only rotated, since the straight length
    // already contains the scale.
    Vector3 a = c + axis * (straight * 0.5f), b = c - axis * (straight * 0.5f);
    return segmentDistance(world, a, b) <= r + kInsideTolerance;
}

void CapsuleCollider::declare(TypeBuilder<CapsuleCollider>& t) {
    t.field("isTrigger", &CapsuleCollider::isTrigger)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction)
        .field("center", &CapsuleCollider::center);
}

}  // namespace engine

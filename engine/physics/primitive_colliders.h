/*
 * Declares the box, sphere and capsule colliders. Their dimensions and centre are plain fields, in
 * the collider's local space, and the Collider overrides turn these into a shape key, a Bullet
 * shape for a given scale and a point test. Raycasts use that point test to pass over a collider
 * the ray starts in.
 */
#pragma once

#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 size = Vector3::one();
    Vector3 center;

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 shapeCenter() const override { return center; }
    bool containsPoint(const Vector3& world) const override;

    static void declare(TypeBuilder<BoxCollider>& t);
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    Vector3 center;

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 shapeCenter() const override { return center; }
    bool containsPoint(const Vector3& world) const override;

    static void declare(TypeBuilder<SphereCollider>& t);
};

// A cylinder with half-sphere ends along one local axis (0 = x, 1 = y, 2 = z); `height` includes the ends.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    // With the defaults the straight part is 1 long: 2 of height less two end radii of 0.5.
    float height = 2.f;
    int direction = 1;
    Vector3 center;

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 shapeCenter() const override { return center; }
    bool containsPoint(const Vector3& world) const override;

    static void declare(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace engine

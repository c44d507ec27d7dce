#pragma once

#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool any(CollisionFlags f, CollisionFlags mask) {
    return (static_cast<int>(f) & static_cast<int>(mask)) != 0;
}

// An upright capsule moved by code. It is a collider too (others and triggers see it as a body).
// `move` sweeps the capsule and slides along what it hits; the object's rotation is ignored.
class CharacterController : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.f;
    Vector3 center;
    float slopeLimit = 45.f;  // degrees: steeper hits count as sides
    float skinWidth = 0.01f;

    // Moves by `delta` (world units), stopping and sliding at colliders that are not triggers.
    CollisionFlags move(const Vector3& delta);
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The velocity of the last move.
    Vector3 velocity() const { return velocity_; }

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 shapeCenter() const override { return center; }
    bool containsPoint(const Vector3& world) const override;
    bool carriesBody() const override { return true; }

    static void declare(TypeBuilder<CharacterController>& t);

  private:
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine

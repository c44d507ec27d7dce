#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

class btCollisionShape;

namespace engine {

class GameObject;
class Rigidbody;
class World;

// What a shape looks like, so the physics world can tell when it has to be rebuilt.
struct ShapeKey {
    int kind = 0;
    std::array<float, 8> values{};
    uint64_t version = 0;
    bool operator==(const ShapeKey&) const = default;
};

// A shape on an object that collides, triggers and is hit by rays. The collider takes part while
// it is enabled and its object is active; a rigid body on the object or a parent carries it.
class Collider : public Behaviour {
  public:
    Collider() = default;
    ~Collider() override;

    bool isTrigger = false;

    // The world-space box around the shape (empty at the object's position while not taking part).
    Bounds bounds() const;
    // The rigid body on this object or the nearest parent, if any and active.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // Used by the physics world.
    virtual ShapeKey shapeKey() const = 0;
    // The Bullet shape at the given absolute scale; `convexOnly` asks for a shape a moving body can carry.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool convexOnly) const = 0;
    // The shape's offset from the object's origin, in the object's unscaled local space.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // True when the point (world space) lies inside the shape or on its surface.
    virtual bool containsPoint(const Vector3& world) const = 0;
    // Character controllers count as carrying a body for trigger and contact rules.
    virtual bool carriesBody() const { return false; }

  private:
    World* registeredIn_ = nullptr;
};

// A contact as the receiving side sees it: the other collider and its object and body, a contact
// point, the normal pointing from the other collider towards the receiver, and the receiver's
// velocity relative to the other's just before the step.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 relativeVelocity;
};

}  // namespace engine

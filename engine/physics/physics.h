#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Rigidbody;
class PhysicsWorld;
class ContactTracker;
class PointerTracker;

// The physics of one World: a Bullet world stepped after the fixed-step calls of each fixed step,
// trigger and contact calls after each step (fast movers swept, so nothing is passed unseen), and
// pointer calls on colliders once a frame.
//
// Ownership: `of(world)` creates the instance on first use, adds it to the world's systems and
// keeps it in a registry keyed by the world. Colliders and bodies leave it as they are disabled
// or destroyed, so an instance never points into a dead scene. An instance found for a world that
// no longer lists it as a system belongs to a dead world at the same address and is replaced; the
// static reset drops every instance but the current world's. `shutdown(world)` removes it early.
class Physics : public System {
  public:
    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static Physics& of(World& world);
    static Physics* find(World& world);
    static void shutdown(World& world);

    World& world() const { return world_; }

    Vector3 gravity() const;
    void setGravity(const Vector3& g);
    // Dynamic bodies that fall below this height are taken out of the simulation and left there.
    float fallLimit = -10000.f;

    // Transform moves reach the simulation at the next fixed step; this applies them now.
    void syncTransforms();

    // Rays hit triggers too, skip disabled colliders and inactive objects, and never report a
    // collider whose inside or surface holds the origin. Moves since the last step are not seen.
    std::optional<RaycastHit> raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = ~0);
    // One hit per collider, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       int layerMask = ~0);

    void fixedStep() override;
    void pointerEvents() override;

    // Called by the components.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);

    PhysicsWorld& bullet() { return *bullet_; }

  private:
    World& world_;
    std::unique_ptr<PhysicsWorld> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<PointerTracker> pointer_;
};

// On the current world (nothing when it has no physics yet).
std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  int layerMask = ~0);
std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  int layerMask = ~0);
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                   int layerMask = ~0);

}  // namespace engine

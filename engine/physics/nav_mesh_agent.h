#pragma once

#include "engine/core/registry.h"
#include "engine/math/vector3.h"

namespace engine {

// Walks its object to a destination on flat ground: a straight line in the horizontal plane at
// `speed`, turning to face where it goes; there is no path-finding around obstacles. Height is
// left to the object. Moves in the per-frame call while enabled.
class NavMeshAgent : public Behaviour {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float stoppingDistance = 0.f;
    bool updateRotation = true;
    bool isStopped = false;

    bool setDestination(const Vector3& target);
    Vector3 destination() const { return hasPath_ ? destination_ : transform().position(); }
    bool hasPath() const { return hasPath_; }
    void resetPath() { hasPath_ = false; }
    // Horizontal distance left (0 without a path).
    float remainingDistance() const;
    // True when there is no path or the agent is within the stopping distance.
    bool hasArrived() const;
    Vector3 velocity() const { return velocity_; }

    void update() override;

    static void declare(TypeBuilder<NavMeshAgent>& t);

  private:
    Vector3 destination_;
    Vector3 velocity_;
    bool hasPath_ = false;
};

}  // namespace engine

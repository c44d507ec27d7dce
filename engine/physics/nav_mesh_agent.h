#pragma once

#include <optional>
#include <vector>

#include "engine/core/registry.h"
#include "engine/math/vector3.h"

namespace engine {

// Walks its object to a destination on flat ground at `speed`, turning to face where it goes: a
// straight line when nothing is in the way, else round the static solid colliders standing on its
// ground plane (those rising more than a tenth above its feet and below `height`), keeping
// `radius` from them. The way is found when the destination is set. Height is left to the object.
// Moves in the per-frame call while enabled.
class NavMeshAgent : public Behaviour {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float stoppingDistance = 0.f;
    bool updateRotation = true;
    bool isStopped = false;
    float radius = 0.5f;
    float height = 2.f;

    // False, with one warning per such destination, when it is not finite or cannot be reached:
    // the agent then has no path and stays where it is.
    bool setDestination(const Vector3& target);
    Vector3 destination() const { return hasPath_ ? destination_ : transform().position(); }
    bool hasPath() const { return hasPath_; }
    void resetPath();
    // The corners still to walk to, the destination last.
    const std::vector<Vector3>& path() const { return corners_; }
    // Horizontal distance left along the path (0 without one).
    float remainingDistance() const;
    // True when there is no path or the agent is within the stopping distance.
    bool hasArrived() const;
    Vector3 velocity() const { return velocity_; }

    void update() override;

    static void declare(TypeBuilder<NavMeshAgent>& t);

  private:
    void refuse(const Vector3& target, const char* why);

    Vector3 destination_;
    Vector3 velocity_;
    bool hasPath_ = false;
    std::vector<Vector3> corners_;
    size_t next_ = 0;
    std::optional<Vector3> refused_;
};

}  // namespace engine

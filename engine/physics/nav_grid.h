#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class PhysicsWorld;

struct NavQuery {
    Vector3 start;
    Vector3 goal;  // its height is kept as given
    float radius = 0.5f;
    float height = 2.f;
    const GameObject* agent = nullptr;  // its own colliders are no obstacles
};

// A walk on the agent's ground plane round the static, solid colliders standing on it: their
// footprints, widened by the agent's radius, fill a grid that A* crosses; the cells are then
// joined by straight lines where nothing is in the way. Returns the corners to walk to, the goal
// last (just the goal when the straight line is clear), or nothing when the goal cannot be reached.
// Colliders of other agents move, so they are no obstacles either.
std::optional<std::vector<Vector3>> planPath(const PhysicsWorld* world, const NavQuery& query);

}  // namespace engine

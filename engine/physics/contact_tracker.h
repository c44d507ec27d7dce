#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct ColliderEntry;

// Which collider pairs touch after each step, and the enter/stay/exit calls that follow.
class ContactTracker {
  public:
    // Reads Bullet's contact manifolds after a step.
    void collect(const PhysicsWorld& world);
    // Calls exit, enter and stay hooks, in a fixed order of pairs.
    void deliver(const PhysicsWorld& world);
    // A collider that stops taking part leaves its pairs without exit calls.
    void forget(const Collider& c);
    // Whether the pair touched after the last step or touches after this one.
    bool touches(const Collider& a, const Collider& b) const;
    // A pair that met in the middle of this step (a fast mover passed through): it touches for
    // this step's calls. `normal` points from b towards a. Call between collect and deliver.
    void addCrossing(ColliderEntry& a, ColliderEntry& b, const Vector3& point, const Vector3& normal);

  private:
    struct Pair {
        uint64_t idA = 0, idB = 0;  // idA < idB
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool heard = false;  // someone listens on either side
        Vector3 point;
        Vector3 normal;  // from b towards a
        int points = 0;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool sameKey(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    // Both sorted by key.
    std::vector<Pair> touching_;
    std::vector<Pair> next_;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A seedable generator (xoshiro128**, seeded through splitmix64). Every draw is computed here from
// the raw bits, never through std distributions, so one seed gives one sequence on every platform.
class Random {
  public:
    // Seed 0.
    Random();
    explicit Random(std::uint32_t seed);

    void seed(std::uint32_t seed);
    // The next raw 32 bits.
    std::uint32_t nextUInt();

    // In [min, maxExclusive); maxExclusive <= min gives min.
    int range(int min, int maxExclusive);
    // In [min, max]; max <= min gives min.
    int rangeInclusive(int min, int max);
    // In [min, max], both ends included (also when max < min: then in [max, min]).
    float range(float min, float max);
    // In [0, 1], both ends included.
    float value();

    // Uniform over the disc / ball of radius 1, edge included.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    // Uniform over the sphere's surface, unit length.
    Vector3 onUnitSphere();
    // Uniform over all rotations.
    Quaternion rotation();

  private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t below(std::uint32_t bound);

    std::uint32_t s_[4] = {};
};

// The process-wide generator, seeded from the clock at first use; tests re-seed it with seed().
Random& random();

}  // namespace engine

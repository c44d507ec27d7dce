#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace engine {

// A half-line. The constructor normalises the direction; assign only unit directions directly.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_);

    Vector3 getPoint(float distance) const { return origin + direction * distance; }
    // "Origin: (x, y, z), Dir: (x, y, z)".
    std::string toString() const;
};

}  // namespace engine

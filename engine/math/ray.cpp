/*
 * Builds rays with a unit direction, so getPoint's argument is a true distance, and prints them.
 */
#include "engine/math/ray.h"

namespace engine {

Ray::Ray(const Vector3& origin_, const Vector3& direction_)
    : origin(origin_), direction(direction_.normalized()) {}

std::string Ray::toString() const {
    return "Origin: " + origin.toString() + ", Dir: " + direction.toString();
}

}  // namespace engine

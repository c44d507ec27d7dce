#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace kit {

// Whether a distance (or a point on a box's surface) equal to the limit counts as inside: the
// activities differ.
enum class Edge { Counts, Excluded };

// The piece is within `r` of its own target.
bool withinOwnTarget(const engine::Vector3& piece, const engine::Vector3& target, float r, Edge edge);

// Index of the nearest target within `r`; ties go to the first listed.
std::optional<size_t> nearestWithin(const engine::Vector3& piece, const std::vector<engine::Vector3>& targets,
                                    float r, Edge edge);

// Index of the first target, in list order, within `r` that is not taken; `taken` may be shorter
// than `targets` (the rest count as free).
std::optional<size_t> firstFreeWithin(const engine::Vector3& piece,
                                      const std::vector<engine::Vector3>& targets,
                                      const std::vector<bool>& taken, float r, Edge edge);

// The box holds the point.
bool areaHolds(const engine::Bounds& box, const engine::Vector3& point, Edge edge);

// The collider's world bounds hold the point (a disabled collider holds nothing).
bool colliderHolds(const engine::Collider& collider, const engine::Vector3& point, Edge edge);

// The nearest surface below the object within `length` when it carries `tag`; null otherwise (a
// surface of another tag in between blocks).
engine::GameObject* taggedSurfaceBelow(engine::GameObject& object, float length, std::string_view tag);

}  // namespace kit

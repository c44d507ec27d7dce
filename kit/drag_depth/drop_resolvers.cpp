/*
 * Answers where a piece stands relative to targets, boxes and surfaces, keeping no state between
 * calls. The target tests measure with `distance` and compare through `inside`, while the box
 * tests compare each axis through `within`, so every one of them follows the caller's edge rule.
 * The last function casts a ray downwards instead and takes no edge rule.
 */
#include "kit/drag_depth/drop_resolvers.h"

#include "engine/physics/collider.h"
#include "kit/pointer/pointer_ray.h"

namespace kit {

namespace {

// With `r` at 0, Counts accepts only a distance of exactly 0 and Excluded accepts nothing.
bool inside(float distance, float r, Edge edge) {
    return edge == Edge::Counts ? distance <= r : distance < r;
}

float distance(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).magnitude();
}

bool within(float v, float lo, float hi, Edge edge) {
    return edge == Edge::Counts ? v >= lo && v <= hi : v > lo && v < hi;
}

}  // namespace

bool withinOwnTarget(const engine::Vector3& piece, const engine::Vector3& target, float r, Edge edge) {
    return inside(distance(piece, target), r, edge);
}

std::optional<size_t> nearestWithin(const engine::Vector3& piece, const std::vector<engine::Vector3>& targets,
                                    float r, Edge edge) {
    std::optional<size_t> best;
    // Holds no real distance until `best` is set, which is why the comparison below tests `best`
    // first.
    float bestDistance = 0.f;
    for (size_t i = 0; i < targets.size(); ++i) {
        const float d = distance(piece, targets[i]);
        if (!inside(d, r, edge)) continue;
        // Strictly less, so an equal distance keeps the earlier index: distances 2, 1, 1 give
        // index 1.
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<size_t> firstFreeWithin(const engine::Vector3& piece,
                                      const std::vector<engine::Vector3>& targets,
                                      const std::vector<bool>& taken, float r, Edge edge) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // The size test must come first, or a short `taken` would be read past its end.
        if (i < taken.size() && taken[i]) continue;
        if (inside(distance(piece, targets[i]), r, edge)) return i;
    }
    return std::nullopt;
}

bool areaHolds(const engine::Bounds& box, const engine::Vector3& point, Edge edge) {
    const engine::Vector3 lo = box.min();
    const engine::Vector3 hi = box.max();
    // All three axes must pass, so under Excluded a box that is flat on one axis holds no point.
    return within(point.x, lo.x, hi.x, edge) && within(point.y, lo.y, hi.y, edge) &&
           within(point.z, lo.z, hi.z, edge);
}

bool colliderHolds(const engine::Collider& collider, const engine::Vector3& point, Edge edge) {
    if (!collider.isActiveAndEnabled()) return false;
    return areaHolds(collider.bounds(), point, edge);
}

engine::GameObject* taggedSurfaceBelow(engine::GameObject& object, float length, std::string_view tag) {
    auto hit = rayBelow(object, length);
    if (!hit || !hit->gameObject || hit->gameObject->tag != tag) return nullptr;
    return hit->gameObject;
}

}  // namespace kit

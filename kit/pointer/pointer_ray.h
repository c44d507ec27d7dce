#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/raycast_hit.h"

namespace kit {

// When a pointer ray is cast: the frame the primary pointer went down, went up, or every frame
// while it is held.
enum class PointerMoment { Down, Up, Held };

struct PointerQuery {
    PointerMoment moment = PointerMoment::Down;
    float maxDistance = std::numeric_limits<float>::infinity();
    int layerMask = ~0;
    // Non-empty: the hit object must carry this tag / this name.
    std::string tag;
    std::string name;
    // True: only the nearest collider counts, so a nearer one that fails the filter blocks the
    // ray. False: the nearest collider that passes the filter.
    bool nearestOnly = false;
};

// The main camera's ray through the primary pointer at the query's moment, nearest hit passing
// the filter (and `accept`, when given). No main camera: no hit and one warning per scene.
std::optional<engine::RaycastHit> pointerRay(const PointerQuery& query = {},
                                             bool (*accept)(const engine::GameObject&) = nullptr);

// The nearest hit whose object or one of its ancestors has a `T`; that component, or null.
template <class T>
T* pointerHit(PointerQuery query = {}) {
    auto has = [](const engine::GameObject& o) {
        return const_cast<engine::GameObject&>(o).template getComponentInParent<T>() != nullptr;
    };
    auto hit = pointerRay(query, +has);
    return hit ? hit->gameObject->template getComponentInParent<T>() : nullptr;
}

// The nearest collider along the object's down axis within `length`, never one of the object's
// own or its children's colliders.
std::optional<engine::RaycastHit> rayBelow(engine::GameObject& object, float length, int layerMask = ~0);

}  // namespace kit

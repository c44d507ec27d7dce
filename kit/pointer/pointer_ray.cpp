/*
 * Casts rays for pointer input and for looking beneath an object, and picks the first hit that
 * qualifies. A pointer query passes through three gates: the button moment, a main camera, then
 * the tag, name and `accept` filters. The downward ray skips the filters and only leaves out the
 * object's own hierarchy.
 */
#include "kit/pointer/pointer_ray.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace kit {

namespace {

bool pointerAt(PointerMoment moment) {
    const engine::InputSystem& input = engine::world().input();
    switch (moment) {
        case PointerMoment::Down:
            return input.getMouseButtonDown(0);
        case PointerMoment::Up:
            return input.getMouseButtonUp(0);
        case PointerMoment::Held:
            return input.getMouseButton(0);
    }
    return false;
}

// Once per scene: a scene is told apart by its first root object.
void warnNoCamera() {
    static engine::Ref<engine::GameObject> warnedFor;
    // A separate flag is needed because a scene without roots has a null first object, which
    // equals the empty `warnedFor`; comparing alone would suppress the first warning there.
    static bool warned = false;
    engine::World& world = engine::world();
    engine::GameObject* first = world.roots().empty() ? nullptr : world.roots().front();
    if (warned && warnedFor.get() == first) return;
    warned = true;
    warnedFor = first;
    engine::log::warning("pointer ray: scene \"" + world.scenes().activeSceneName() +
                         "\" has no main camera; no hit");
}

// An empty tag or name matches everything, and `accept` runs last, only on a hit that has an
// object.
bool passes(const engine::RaycastHit& hit, const PointerQuery& q, bool (*accept)(const engine::GameObject&)) {
    if (!hit.gameObject) return false;
    if (!q.tag.empty() && hit.gameObject->tag != q.tag) return false;
    if (!q.name.empty() && hit.gameObject->name != q.name) return false;
    return !accept || accept(*hit.gameObject);
}

// The walk begins at the object itself, so `root` counts as within itself; a null object is within
// nothing.
bool isWithin(const engine::GameObject* o, const engine::GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

std::optional<engine::RaycastHit> pointerRay(const PointerQuery& query,
                                             bool (*accept)(const engine::GameObject&)) {
    // Tested before the camera, so a frame without the wanted pointer event costs no ray and
    // raises no warning.
    if (!pointerAt(query.moment)) return std::nullopt;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        warnNoCamera();
        return std::nullopt;
    }
    const engine::Vector2 p = engine::world().input().mousePosition();
    const engine::Ray ray = camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f));
    if (query.nearestOnly) {
        auto hit = engine::raycast(ray, query.maxDistance, query.layerMask);
        if (hit && passes(*hit, query, accept)) return hit;
        return std::nullopt;
    }
    // The first passing hit wins, so the nearest is returned only as long as raycastAll lists hits
    // by distance.
    for (const auto& hit : engine::raycastAll(ray, query.maxDistance, query.layerMask))
        if (passes(hit, query, accept)) return hit;
    return std::nullopt;
}

std::optional<engine::RaycastHit> rayBelow(engine::GameObject& object, float length, int layerMask) {
    const engine::Transform& t = object.transform();
    // Down is the object's own axis, so the ray tilts with its rotation. It starts at the object's
    // position, where its own colliders may be hit first.
    const engine::Ray ray(t.position(), -t.up());
    for (const auto& hit : engine::raycastAll(ray, length, layerMask))
        if (!isWithin(hit.gameObject, object)) return hit;
    return std::nullopt;
}

}  // namespace kit

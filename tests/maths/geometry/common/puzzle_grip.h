#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace geometry_test {

// A point of the piece that a press there reaches (scattered pieces may lie over each other): its
// centre or a point between the centre and a corner; the centre when none does.
inline engine::Vector3 grip(engine::GameObject& piece) {
    const engine::Vector3 centre = piece.transform().position();
    const engine::Camera* camera = engine::Camera::main();
    auto* mesh = piece.getComponent<engine::MeshCollider>();
    if (!camera || !mesh) return centre;
    auto reaches = [&](const engine::Vector3& p) {
        const engine::Vector3 s = camera->worldToScreenPoint(p);
        auto hit = engine::raycast(camera->screenPointToRay(s));
        return hit && hit->gameObject == &piece;
    };
    if (reaches(centre)) return centre;
    for (float share : {0.5f, 0.75f, 0.3f})
        for (const engine::Vector3& v : mesh->vertices()) {
            const engine::Vector3 p = centre + v * share;
            if (reaches(p)) return p;
        }
    return centre;
}

// Whether a press on `grip(piece)` reaches the piece.
inline bool reachable(engine::GameObject& piece) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 s = camera->worldToScreenPoint(grip(piece));
    auto hit = engine::raycast(camera->screenPointToRay(s));
    return hit && hit->gameObject == &piece;
}

}  // namespace geometry_test

#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace construction {

// A touch converted by the camera at the given depth (the tools pass minus the camera's z, which
// maps the screen onto the plane z = 0).
inline engine::Vector3 touchWorld(const engine::Camera& cam, const engine::Touch& touch, float depth) {
    return cam.screenToWorldPoint({touch.position.x, touch.position.y, depth});
}

inline float cameraDepth(const engine::Camera& cam) {
    return -cam.transform().position().z;
}

// Whether a phase is one the tools act on.
inline bool drawingPhase(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
           phase == engine::TouchPhase::Ended;
}

// A copy of a marker template turned to face the camera; a missing template is reported with the
// owner and field, and a bare object stands in so the step still works.
inline engine::GameObject& makeMarker(const engine::EngineObject& owner,
                                      const engine::Ref<engine::GameObject>& templ, const char* field,
                                      const engine::Vector3& position, engine::GameObject* parent) {
    engine::World& w = engine::world();
    const engine::Quaternion turn = engine::Quaternion::euler(90.f, 0.f, 0.f);
    if (templ) {
        engine::GameObject& copy = w.instantiate(*templ, position, turn, parent);
        copy.setActive(true);
        return copy;
    }
    engine::log::error(owner.describe() + ": field '" + field + "' is not set; the marker has no shape");
    engine::GameObject& bare = w.createObject("POINT");
    if (parent) bare.setParent(parent, false);
    bare.transform().setPosition(position);
    bare.transform().setRotation(turn);
    return bare;
}

}  // namespace construction

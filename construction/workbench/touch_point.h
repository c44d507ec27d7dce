#pragma once

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace construction {

// A touch converted by the camera at the given depth.
inline engine::Vector3 touchWorld(const engine::Camera& cam, const engine::Touch& touch, float depth) {
    return cam.screenToWorldPoint({touch.position.x, touch.position.y, depth});
}

// How far the plane z = planeZ lies in front of the camera, which looks along +z. Converting a
// touch at this depth puts it on that plane under the finger, wherever the camera stands.
inline float planeDepth(const engine::Camera& cam, float planeZ) {
    return planeZ - cam.transform().position().z;
}

// The touch on the drawing plane z = planeZ.
inline engine::Vector3 touchOnPlane(const engine::Camera& cam, const engine::Touch& touch, float planeZ) {
    engine::Vector3 w = touchWorld(cam, touch, planeDepth(cam, planeZ));
    w.z = planeZ;
    return w;
}

// Whether a phase is one the tools act on.
inline bool drawingPhase(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
           phase == engine::TouchPhase::Ended;
}

// Shows or hides a marker's drawing, leaving the object and its record alone.
inline void showMarker(engine::GameObject& marker, bool shown) {
    for (engine::Renderer* r : marker.getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(shown);
}

// A copy of a marker template turned to face the camera; a missing template is reported once with
// the owner and field, and a bare object with no shape stands in so the step still works.
inline engine::GameObject& makeMarker(const engine::Component& owner,
                                      const engine::Ref<engine::GameObject>& templ, const char* field,
                                      const engine::Vector3& position, engine::GameObject* parent) {
    engine::World& w = engine::world();
    const engine::Quaternion turn = engine::Quaternion::euler(90.f, 0.f, 0.f);
    if (templ) {
        engine::GameObject& copy = w.instantiate(*templ, position, turn, parent);
        copy.setActive(true);
        return copy;
    }
    engine::reportUnsetField(owner, field);
    engine::GameObject& bare = w.createObject("POINT");
    if (parent) bare.setParent(parent, false);
    bare.transform().setPosition(position);
    bare.transform().setRotation(turn);
    return bare;
}

}  // namespace construction

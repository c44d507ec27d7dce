/*
 * Each update casts one ray from the main camera through the mouse position and turns the result
 * into calls on behaviours. The hover calls run first, because a press takes its target from the
 * hover state just settled. Both states last between updates, so a drag or release still reaches
 * the collider where the press began.
 */
#include "engine/physics/pointer_tracker.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

constexpr int kIgnoreRaycastLayer = 2;

template <class F>
void send(const Ref<Collider>& target, const char* what, F&& call) {
    if (!target) return;
    // The behaviours are gathered into Refs first and checked again just before each call, since
    // an earlier call may have disabled or destroyed a later one.
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* b : target->gameObject().getComponents<Behaviour>()) behaviours.emplace_back(b);
    for (const Ref<Behaviour>& r : behaviours) {
        if (!r || !r->isActiveAndEnabled()) continue;
        Behaviour& b = *r;
        guarded(b, what, [&] { call(b); });
    }
}

}  // namespace

void PointerTracker::update(Physics& physics) {
    InputSystem& in = physics.world().input();
    Ref<Collider> under;
    if (Camera* camera = Camera::main()) {
        Vector2 pointer = in.mousePosition();
        Ray ray = camera->screenPointToRay(Vector3(pointer.x, pointer.y, 0.f));
        // Clears bit 2 of the mask: 0b111 becomes 0b011.
        int mask = camera->cullingMask & ~(1 << kIgnoreRaycastLayer);
        if (auto hit = physics.raycast(ray, std::numeric_limits<float>::infinity(), mask))
            under = hit->collider;
    }

    if (!(under == hovered_)) {
        Ref<Collider> left = hovered_;
        hovered_ = under;
        send(left, "the pointer exit call", [](Behaviour& b) { b.onMouseExit(); });
        send(under, "the pointer enter call", [](Behaviour& b) { b.onMouseEnter(); });
    }
    send(hovered_, "the pointer over call", [](Behaviour& b) { b.onMouseOver(); });

    if (in.getMouseButtonDown(0)) {
        pressed_ = hovered_;
        send(pressed_, "the pointer down call", [](Behaviour& b) { b.onMouseDown(); });
    } else if (in.getMouseButton(0)) {
        send(pressed_, "the pointer drag call", [](Behaviour& b) { b.onMouseDrag(); });
    } else if (pressed_ || in.getMouseButtonUp(0)) {
        // A press also ends here when the button is neither down nor held and no release was seen.
        Ref<Collider> released = pressed_;
        pressed_.reset();
        send(released, "the pointer up call", [](Behaviour& b) { b.onMouseUp(); });
        // Pressing on A and releasing over B gives A its up call but no click.
        if (released && released == hovered_)
            send(released, "the pointer click call", [](Behaviour& b) { b.onMouseUpAsButton(); });
    }
}

}  // namespace engine

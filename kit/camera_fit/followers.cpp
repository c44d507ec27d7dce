/*
 * Keeps one object near another in two ways. The follower records its gap to the player at start
 * and closes part of the distance on each step; the other component puts the main camera straight
 * at its target plus an offset, and can hand the target over to physics.
 */
#include "kit/camera_fit/followers.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace kit {

template <bool physicsStep>
void Follower<physicsStep>::start() {
    if (!Player) {
        engine::reportUnsetField(*this, "Player");
        return;
    }
    // Points from the follower to the player, which is why follow() subtracts it.
    offset = Player->transform().position() - transform().position();
}

template <bool physicsStep>
void Follower<physicsStep>::follow() {
    if (!Player) return;
    engine::Transform& t = transform();
    // The clamp keeps a long frame from overshooting: a rate of 5 over 0.02 s moves 0.1 of the
    // gap, while over 0.5 s the 2.5 becomes 1.
    const float k = engine::mathf::clamp01(lerpRate * engine::time().deltaTime());
    t.setPosition(engine::Vector3::lerp(t.position(), Player->transform().position() - offset, k));
}

template class Follower<true>;
template class Follower<false>;

}  // namespace kit

void Class9::Motionlearn::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !target) return;
    engine::Vector3 p = target->transform().position() + offset;
    p.y = engine::mathf::clamp(p.y, -1.f, 19.f);
    camera->transform().setPosition(p);
}

void Class9::Motionlearn::onClick() {
    engine::Rigidbody* body = target ? target->getComponent<engine::Rigidbody>() : nullptr;
    if (!body) {
        engine::log::error(describe() + ": field target has no Rigidbody to release");
        return;
    }
    // A kinematic body ignores gravity and forces until this is cleared.
    body->isKinematic = false;
}

void Class9::Motionlearn::declare(engine::TypeBuilder<Motionlearn>& t) {
    t.field("target", &Motionlearn::target)
        .field("offset", &Motionlearn::offset)
        .op("onClick", &Motionlearn::onClick);
}

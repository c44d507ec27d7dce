/*
 * Registers a collider with its world's physics while it is enabled, remembering that world in
 * registeredIn_ so that disabling, destruction and bounds() reach the same one.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
    // Destroyed without a disable hook (the world tearing down): leave the physics all the same.
    if (registeredIn_)
        if (Physics* p = Physics::find(*registeredIn_)) p->removeCollider(*this);
}

void Collider::onEnable() {
    registeredIn_ = &world();
    Physics::of(world()).addCollider(*this);
}

void Collider::onDisable() {
    if (!registeredIn_) return;
    if (Physics* p = Physics::find(*registeredIn_)) p->removeCollider(*this);
    // Cleared so that the destructor does not remove the collider a second time.
    registeredIn_ = nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled body is passed over and the search goes on upwards, so an active one on a parent
    // can still carry the collider.
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        for (Rigidbody* rb : o->getComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const ColliderEntry* e = nullptr;
    if (registeredIn_)
        if (Physics* p = Physics::find(*registeredIn_)) e = p->bullet().entryOf(*this);
    if (!e || !e->shape) return Bounds(transform().position(), Vector3::zero());
    btVector3 mn, mx;
    e->shape->getAabb(PhysicsWorld::shapePose(*this), mn, mx);
    return Bounds::fromMinMax(fromBt(mn), fromBt(mx));
}

}  // namespace engine

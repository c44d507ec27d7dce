/*
 * Lets game code read and push a body that lives in the simulation while the component is enabled.
 * onEnable remembers the world and joins its Physics, onDisable or the destructor leaves it, and
 * body() turns the remembered world into the Bullet body or null. Setters refuse non-finite
 * values; getters prefer the live body and fall back to the kept value or the transform. Calls
 * made before the body exists are therefore largely carried by the kept fields.
 */
#include "engine/physics/rigidbody.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// Returns true when the caller must stop. A NaN or infinity let into a body would spread through
// the solver to whatever it touches.
bool refuse(const Rigidbody& rb, const char* what, const Vector3& v) {
    if (isFinite(v)) return false;
    log::error(std::string("Physics: ") + what + " " + v.toString() + " for " + rb.describe() +
               " is not finite; ignored");
    return true;
}

}  // namespace

std::span<const EnumName<RigidbodyConstraints>> EnumNames<RigidbodyConstraints>::names() {
    using C = RigidbodyConstraints;
    // The combined masks are listed beside the single flags: FreezePosition is 14 = 2 + 4 + 8, and
    // FreezeAll is 126 = 14 + 112. The array is static because the returned span points into it.
    static const std::array<EnumName<C>, 10> list{{{"None", C::None},
                                                   {"FreezePositionX", C::FreezePositionX},
                                                   {"FreezePositionY", C::FreezePositionY},
                                                   {"FreezePositionZ", C::FreezePositionZ},
                                                   {"FreezeRotationX", C::FreezeRotationX},
                                                   {"FreezeRotationY", C::FreezeRotationY},
                                                   {"FreezeRotationZ", C::FreezeRotationZ},
                                                   {"FreezePosition", C::FreezePosition},
                                                   {"FreezeRotation", C::FreezeRotation},
                                                   {"FreezeAll", C::FreezeAll}}};
    return list;
}

std::span<const EnumName<ForceMode>> EnumNames<ForceMode>::names() {
    static const std::array<EnumName<ForceMode>, 4> list{{{"Force", ForceMode::Force},
                                                          {"Acceleration", ForceMode::Acceleration},
                                                          {"Impulse", ForceMode::Impulse},
                                                          {"VelocityChange", ForceMode::VelocityChange}}};
    return list;
}

// Goes through registeredIn_, which is null once onDisable has run, so a body is not removed
// twice. find() may give null, hence the check.
Rigidbody::~Rigidbody() {
    if (registeredIn_)
        if (Physics* p = Physics::find(*registeredIn_)) p->removeBody(*this);
}

void Rigidbody::onEnable() {
    registeredIn_ = &world();
    Physics::of(world()).addBody(*this);
}

void Rigidbody::onDisable() {
    if (!registeredIn_) return;
    if (Physics* p = Physics::find(*registeredIn_)) p->removeBody(*this);
    registeredIn_ = nullptr;
}

// Null while disabled, or when the world has no Physics. Callers must test the result before each
// use.
btRigidBody* Rigidbody::body() const {
    if (!registeredIn_) return nullptr;
    Physics* p = Physics::find(*registeredIn_);
    if (!p) return nullptr;
    // A body that joined since the last step is built now, so calls on it act at once.
    p->bullet().prepare(false, registeredIn_->time().fixedDeltaTime);
    return p->bullet().bodyOf(*this);
}

// A static or kinematic body reports the kept value, not what Bullet holds for it.
Vector3 Rigidbody::velocity() const {
    btRigidBody* b = body();
    return b && !b->isStaticOrKinematicObject() ? fromBt(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (refuse(*this, "velocity", v)) return;
    // Kept even when there is no dynamic body, so the value is there when one is built.
    velocity_ = v;
    if (btRigidBody* b = body(); b && !b->isStaticOrKinematicObject()) {
        b->setLinearVelocity(toBt(v));
        // Setting a velocity does not wake a sleeping Bullet body, so it has to be activated or it
        // would stay where it is.
        b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = body();
    return b && !b->isStaticOrKinematicObject() ? fromBt(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& v) {
    if (refuse(*this, "angular velocity", v)) return;
    angularVelocity_ = v;
    if (btRigidBody* b = body(); b && !b->isStaticOrKinematicObject()) {
        b->setAngularVelocity(toBt(v));
        b->activate(true);
    }
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    if (refuse(*this, "force", force)) return;
    btRigidBody* b = body();
    // Kinematic bodies take no forces. Past the next branch the body is dynamic, so its inverse
    // mass can be divided by.
    if (isKinematic || (b && b->isStaticOrKinematicObject())) return;
    if (!b) {
        // Not simulated yet: the change of velocity waits in the kept velocity.
        float m = mass > 0.f ? mass : 1.f;
        // Force and acceleration become the velocity that one fixed step would give: a force of 10
        // on mass 2 over 0.02 s adds 0.1. Without a world, 0.02 is used as the step.
        float dt = registeredIn_ ? registeredIn_->time().fixedDeltaTime : 0.02f;
        if (mode == ForceMode::Force) velocity_ += force * (dt / m);
        if (mode == ForceMode::Acceleration) velocity_ += force * dt;
        if (mode == ForceMode::Impulse) velocity_ += force / m;
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass, which the integration then
            // cancels: 3 on a body of mass 2 is applied as a force of 3 / 0.5 = 6.
            b->applyCentralForce(f / b->getInvMass());
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses the linear factor that Bullet applies to
            // impulses, so it is multiplied in here; an axis with factor 0 keeps its speed.
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (refuse(*this, "torque", torque)) return;
    btRigidBody* b = body();
    if (isKinematic || !b || b->isStaticOrKinematicObject()) {
        // A change of spin needs no inertia, so it can be added to the kept value without a body.
        if (!isKinematic && mode == ForceMode::VelocityChange) angularVelocity_ += torque;
        return;
    }
    btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // Scaled by the inertia so every axis turns at the given rate.
            btVector3 inertia = b->getInvInertiaDiagLocal();
            // Vector times matrix multiplies by the transpose, which takes the world-space torque
            // into the body's axes, where the inertia is diagonal.
            btVector3 local = t * b->getWorldTransform().getBasis();
            // With an inverse inertia of 0.5, a wanted 3 becomes a torque of 6. An axis with
            // inverse inertia 0 cannot turn and gets no torque, which also avoids dividing by
            // zero.
            for (int i = 0; i < 3; ++i) local[i] = inertia[i] != 0.f ? local[i] / inertia[i] : 0.f;
            b->applyTorque(b->getWorldTransform().getBasis() * local);
            break;
        }
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}

Vector3 Rigidbody::position() const {
    btRigidBody* b = body();
    return b ? fromBt(b->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    btRigidBody* b = body();
    return b ? fromBt(b->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::setPosition(const Vector3& p) {
    if (refuse(*this, "position", p)) return;
    transform().setPosition(p);
    if (registeredIn_)
        if (Physics* ph = Physics::find(*registeredIn_)) {
            // The transform is written before this, since the sync takes the new pose from it;
            // skipSweep follows so that the jump is not treated as a move through what lies
            // between.
            ph->syncTransforms();
            ph->bullet().skipSweep(*this);
        }
}

void Rigidbody::setRotation(const Quaternion& q) {
    if (!isFinite(q)) {
        log::error("Physics: rotation for " + describe() + " is not finite; ignored");
        return;
    }
    transform().setRotation(q);
    if (registeredIn_)
        if (Physics* ph = Physics::find(*registeredIn_)) {
            ph->syncTransforms();
            ph->bullet().skipSweep(*this);
        }
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = body();
    return b ? b->getActivationState() == ISLAND_SLEEPING : sleepRequested_;
}

void Rigidbody::sleep() {
    // Remembered for a body that is not simulated yet; isSleeping() answers from it until there is
    // one.
    sleepRequested_ = true;
    if (btRigidBody* b = body(); b && !b->isStaticOrKinematicObject()) {
        // Changing the activation state leaves velocities alone, so they are cleared here and
        // velocity() reads zero straight away.
        b->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
        b->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    sleepRequested_ = false;
    if (btRigidBody* b = body()) b->activate(true);
}

void Rigidbody::declare(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("constraints", &Rigidbody::constraints)
        .field("sleepThreshold", &Rigidbody::sleepThreshold)
        .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .op("WakeUp", &Rigidbody::wakeUp)
        .op("Sleep", &Rigidbody::sleep);
}

}  // namespace engine

/*
 * Turns objects from their update methods, mostly by a fixed step per frame, and declares the
 * fields that set the step. Per-frame steps are not scaled by time, so those objects turn faster
 * at higher frame rates; rotatedna and Rotaaomlca scale by deltaTime instead. RotateWheel also
 * keeps a shared reference to one wheel, filled in awake.
 */
#include "kit/movers/constant_rotators.h"

#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace kit {

void RotateObjectBody::update() {
    transform().rotate(rotSpeed, engine::Space::Self);
}

template <bool skipsWhilePaused>
void RotationScriptBody<skipsWhilePaused>::update() {
    // The step does not depend on deltaTime, so a time scale of zero would not stop it without
    // this test.
    if constexpr (skipsWhilePaused)
        if (engine::time().timeScale == 0.f) return;
    transform().rotate(engine::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)),
                       engine::Space::Self);
}

// The template body is defined in this file, so both variants used by the grade classes are
// instantiated here.
template class RotationScriptBody<true>;
template class RotationScriptBody<false>;

template <class T>
void declareRotationScript(engine::TypeBuilder<T>& t) {
    t.field("x", &T::x).field("y", &T::y).field("z", &T::z);
}

}  // namespace kit

void Class6::Rotate::update() {
    transform().rotate(engine::Vector3(0.f, speed, 0.f), engine::Space::Self);
}
void Class6::Rotate::declare(engine::TypeBuilder<Rotate>& t) {
    t.field("speed", &Rotate::speed);
}
void Class6::RotateObject::declare(engine::TypeBuilder<RotateObject>& t) {
    t.field("rotSpeed", &RotateObject::rotSpeed);
}
void Class7::RotateObject::declare(engine::TypeBuilder<RotateObject>& t) {
    t.field("rotSpeed", &RotateObject::rotSpeed);
}
void Class6::RotationScript::declare(engine::TypeBuilder<RotationScript>& t) {
    kit::declareRotationScript(t);
}
void Class7::RotationScript::declare(engine::TypeBuilder<RotationScript>& t) {
    kit::declareRotationScript(t);
}

engine::Ref<Class7::RotateWheel>& Class7::RotateWheel::registered() {
    // The initializer runs once, on the first call, so the reset is registered a single time
    // however often the reference is read.
    static engine::Ref<RotateWheel>* held = [] {
        static engine::Ref<RotateWheel> ref;
        engine::registerStaticReset([] { ref = nullptr; });
        return &ref;
    }();
    return *held;
}
// Null until a wheel has run awake, and again after a static reset until another does.
Class7::RotateWheel* Class7::RotateWheel::instance() {
    return registered().get();
}
void Class7::RotateWheel::awake() {
    // Later wheels leave the first one in place.
    if (!registered()) registered() = this;
}
void Class7::RotateWheel::update() {
    transform().rotate(engine::Vector3(0.f, rotationSpeed, 0.f), engine::Space::Self);
}
void Class7::RotateWheel::declare(engine::TypeBuilder<RotateWheel>& t) {
    t.field("rotationSpeed", &RotateWheel::rotationSpeed);
}

// A speed of 90 with a frame of 0.02 seconds turns it by 1.8.
void Class7::rotatedna::update() {
    transform().rotate(engine::Vector3::up(), speed * engine::time().deltaTime(), engine::Space::Self);
}
void Class7::rotatedna::declare(engine::TypeBuilder<rotatedna>& t) {
    t.field("speed", &rotatedna::speed);
}

// The defaults give 0.25 about its own y axis each frame; a longer rotationDirection turns it
// faster.
void Class8::RotateDNA::update() {
    transform().rotate(rotationDirection * speed, engine::Space::Self);
}
void Class8::RotateDNA::declare(engine::TypeBuilder<RotateDNA>& t) {
    t.field("speed", &RotateDNA::speed).field("rotationDirection", &RotateDNA::rotationDirection);
}

void Class9::Rotaaomlca::update() {
    const float dt = engine::time().deltaTime();
    // Full positive "Vertical" input takes the angle from 0 to -45 in 1.5 seconds, where the clamp
    // holds it.
    rotationX =
        engine::mathf::clamp(rotationX + engine::input().getAxis("Vertical") * -30.f * dt, -45.f, 45.f);
    rotationY += engine::input().getAxis("Horizontal") * 30.f * dt;
    // The rotation is set outright from the two stored angles, replacing any turn made elsewhere.
    transform().setRotation(engine::Quaternion::euler(rotationX, rotationY, 0.f));
}
void Class9::Rotaaomlca::declare(engine::TypeBuilder<Rotaaomlca>& t) {
    t.field("rotationX", &Rotaaomlca::rotationX).field("rotationY", &Rotaaomlca::rotationY);
}

/*
 * Turns the car's entry into a target point into a verdict, a result text and a reload of the
 * level 4 s later. CorrectPoint reports a win, SlowPoint and HighPoint a loss, all through
 * arrived(). HighPoint also keeps the handle of its reload so that it can be stopped.
 */
#include "science/physics/motion_time_cars/target_points.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "play/results/analytics.h"
#include "science/physics/motion_time_cars/motion_time_menu.h"

namespace Class7 {

// Switches the leave post on; onDestroy() switches it off again, so the two calls must stay
// paired.
void CarPoint::start() {
    um = world().findObjectOfType<UiManager>();
    level_.leave.onEnable();
}

void CarPoint::onDestroy() {
    level_.leave.onDisable();
}

void CarPoint::loadLevel() {
    level_.leave.onLeave();
}

engine::Step CarPoint::loadscene1() {
    co_await engine::seconds(4.f);
    // The level again with new values, once the result it posted has gone out.
    co_await physics_levels::loadAfterPost<Analytics>(world(), world().scenes().activeSceneIndex());
}

void CarPoint::arrived(bool won) {
    if (won)
        level_.round.win();
    else
        level_.round.lose();
    // The manager and both texts are optional; the verdict above is given without them too.
    if (um) {
        if (um->loseText) um->loseText->setActive(!won);
        if (um->successText) um->successText->setActive(won);
    }
    haveGameCmplt = true;
}

bool CarPoint::isCar(const engine::Collider& other) {
    return other.gameObject().compareTag("Car");
}

void CorrectPoint::onTriggerEnter(engine::Collider& other) {
    if (isCar(other)) arrived(true);
    startStep(loadscene1());
}

void CorrectPoint::declare(engine::TypeBuilder<CorrectPoint>& t) {
    declarePointFields(t);
}

void SlowPoint::onTriggerEnter(engine::Collider& other) {
    if (isCar(other)) arrived(false);
    startStep(loadscene1());
}

void SlowPoint::declare(engine::TypeBuilder<SlowPoint>& t) {
    declarePointFields(t);
}

void HighPoint::onTriggerEnter(engine::Collider& other) {
    // The latch makes later entries do nothing, so one reload at most is started from here.
    if (isenter) return;
    if (isCar(other)) {
        arrived(false);
        // Hands the car back to the physics simulation, where forces and contacts move it again.
        if (engine::Rigidbody* body = other.attachedRigidbody()) body->isKinematic = false;
    }
    _cor = startStep(loadscene1());
    isenter = true;
}

// Leaves isenter set, so stopping the reload doesn't let a later entry start another.
void HighPoint::stopcourtine() {
    if (_cor.valid()) stopStep(_cor);
    _cor = engine::StepHandle();
}

void HighPoint::declare(engine::TypeBuilder<HighPoint>& t) {
    declarePointFields(t);
    t.field("isenter", &HighPoint::isenter).op("stopcourtine", &HighPoint::stopcourtine);
}

}  // namespace Class7

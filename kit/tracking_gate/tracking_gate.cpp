/*
 * Keeps the gate's subscription in step with its owner and fills in a target found while nobody
 * listened. onEnable subscribes and then polls through catchUp, which reports a find by the same
 * onFound the event uses.
 */
#include "kit/tracking_gate/tracking_gate.h"

#include "engine/ar/image_target.h"
#include "engine/ar/tracking_status.h"
#include "engine/core/world.h"

namespace kit {

void TrackingGate::onEnable() {
    if (subscribed_ || !subscribe_) return;
    subscribe_();
    // Must be set before catchUp, which does nothing while the gate is not subscribed.
    subscribed_ = true;
    catchUp();
}

void TrackingGate::onDisable() {
    if (!subscribed_) return;
    unsubscribe_();
    subscribed_ = false;
}

void TrackingGate::detach() {
    onDisable();
    subscribe_ = nullptr;
    unsubscribe_ = nullptr;
}

void TrackingGate::catchUp() {
    if (!subscribed_ || tracked()) return;
    if (targetFoundNow()) onFound(true);
}

bool TrackingGate::targetFoundNow() {
    if (!engine::World::hasCurrent()) return false;
    for (engine::ImageTarget* t : engine::world().findObjectsOfType<engine::ImageTarget>())
        if (t->enabled() && engine::isFound(t->status())) return true;
    return false;
}

}  // namespace kit

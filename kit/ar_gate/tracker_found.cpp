/*
 * Listens to the image target on its own object and activates a list of objects when the status is
 * tracked; no code here switches them off.
 */
#include "kit/ar_gate/tracker_found.h"

void TrackerFound::start() {
    mTrackableBehaviour = engine::ImageTarget::onObject(gameObject());
    if (!mTrackableBehaviour) return;
    mTrackableBehaviour->registerHandler(
        *this, [this](engine::TrackingStatus previous, engine::TrackingStatus current) {
            OnTrackableStateChanged(previous, current);
        });
}

void TrackerFound::OnTrackableStateChanged(engine::TrackingStatus, engine::TrackingStatus current) {
    // Tracked only: detected and extended tracked leave the objects as they are.
    if (current != engine::TrackingStatus::Tracked) return;
    // Runs on every tracked notification, so an object switched off in between comes back on;
    // empty entries are skipped.
    for (auto& o : gameObj)
        if (o) o->setActive(true);
}

void TrackerFound::declare(engine::TypeBuilder<TrackerFound>& t) {
    t.field("gameObj", &TrackerFound::gameObj);
}

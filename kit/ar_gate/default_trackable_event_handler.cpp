/*
 * Turns an image target's tracking changes into visible or hidden content. On start the handler
 * finds the target on its own object and registers a callback; a status change then takes the
 * found or the lost path, which switches the renderers, colliders and canvases under the object
 * and afterwards raises the static event that all handlers share.
 */
#include "kit/ar_gate/default_trackable_event_handler.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

TrackFoundEventList::TrackFoundEventList() {
    // The shared list is a static member and outlives any one handler, so its subscriptions are
    // emptied through the engine's static reset.
    engine::registerStaticReset([this] { event_.clear(); });
}

void DefaultTrackableEventHandler::start() {
    mTrackableBehaviour = engine::ImageTarget::onObject(gameObject());
    // Without an image target on the object nothing is registered and the handler stays idle.
    if (!mTrackableBehaviour) return;
    mTrackableBehaviour->registerHandler(
        *this, [this](engine::TrackingStatus previous, engine::TrackingStatus current) {
            OnTrackableStateChanged(previous, current);
        });
}

void DefaultTrackableEventHandler::onDestroy() {
    if (mTrackableBehaviour) mTrackableBehaviour->unregisterHandler(*this);
}

void DefaultTrackableEventHandler::OnTrackableStateChanged(engine::TrackingStatus /*previous*/,
                                                           engine::TrackingStatus current) {
    if (mTrackableBehaviour) {
        engine::log::info("Trackable " + mTrackableBehaviour->trackableName() + " " +
                          engine::trackingStatusName(mTrackableBehaviour->status()) + " -- " +
                          engine::trackingStatusInfoName(mTrackableBehaviour->statusInfo()));
    }
    // The previous status is not compared, so a second found status in a row switches the content
    // on and raises the event again.
    if (engine::isFound(current))
        OnTrackingFound();
    else
        OnTrackingLost();
}

void DefaultTrackableEventHandler::switchContent(bool on) {
    engine::GameObject& self = gameObject();
    // Switched-off children included: their parts are ready when the child is switched on.
    for (auto* r : self.getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(on);
    for (auto* c : self.getComponentsInChildren<engine::Collider>(true)) c->setEnabled(on);
    for (auto* c : self.getComponentsInChildren<engine::Canvas>(true)) c->setEnabled(on);
}

void DefaultTrackableEventHandler::OnTrackingFound() {
    if (!mTrackableBehaviour) return;
    // Content is switched before the event is raised, so subscribers run with it already in its
    // new state.
    switchContent(true);
    TrackFoundEvent.raise(true);
}

void DefaultTrackableEventHandler::OnTrackingLost() {
    if (!mTrackableBehaviour) return;
    switchContent(false);
    TrackFoundEvent.raise(false);
}

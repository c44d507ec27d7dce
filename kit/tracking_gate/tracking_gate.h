#pragma once

#include <functional>

#include "engine/core/step.h"

namespace kit {

// Whether an activity's image target is in view, kept by a member of the activity. It listens to
// a found/lost event (engine::Event<bool>, or anything with the same subscribe/unsubscribe) only
// while its owner is enabled: the owner calls onEnable/onDisable from its own hooks, and the
// destructor leaves the event. In plain mode there is no target to wait for: always tracked.
//
// An event tells changes only, so a target found before the gate (or the target's own handler)
// listened is never told: the gate asks the tracker whenever it starts listening, again from its
// owner's start (catchUp), and while a step waits on it.
class TrackingGate {
  public:
    TrackingGate() = default;
    TrackingGate(const TrackingGate&) = delete;
    TrackingGate& operator=(const TrackingGate&) = delete;
    ~TrackingGate() { detach(); }

    // Listens to `source`, starting from `initiallyTracked` (the scene's value), or found when the
    // tracker has a target found. A second attach leaves the first source: one subscription at
    // most. `ownerEnabled`: subscribe now.
    template <class Source>
    void attach(Source& source, bool initiallyTracked, bool plainMode, bool ownerEnabled);

    // Subscribes, then catches up with the tracker.
    void onEnable();
    void onDisable();
    // Leaves the event for good.
    void detach();

    // While listening and not tracked: when the tracker has a target found now, the gate turns
    // found and tells `changed`. A lost it did not hear is not taken back, so a scene's preset
    // stays.
    void catchUp();

    bool tracked() const { return plainMode_ || flag_; }
    bool paused() const { return !tracked(); }
    bool plainMode() const { return plainMode_; }
    bool initialValue() const { return initial_; }
    bool subscribed() const { return subscribed_; }

    // `co_await gate.untilTracked()` in a step; catches up while it waits.
    engine::ConditionWait untilTracked() {
        return engine::until([this] {
            catchUp();
            return tracked();
        });
    }

    // Told each found/lost the event brings (an activity that mirrors it in a scene field).
    std::function<void(bool)> changed;

    // The event's handler.
    void onFound(bool found) {
        flag_ = found;
        if (changed) changed(found);
    }

    // Whether an enabled image target of the current world (on an active object) is found.
    static bool targetFoundNow();

  private:
    std::function<void()> subscribe_;
    std::function<void()> unsubscribe_;
    bool subscribed_ = false;
    bool flag_ = false;
    bool initial_ = false;
    bool plainMode_ = false;
};

template <class Source>
void TrackingGate::attach(Source& source, bool initiallyTracked, bool plainMode, bool ownerEnabled) {
    detach();
    subscribe_ = [this, &source] { source.subscribe(this, &TrackingGate::onFound); };
    unsubscribe_ = [this, &source] { source.unsubscribe(this, &TrackingGate::onFound); };
    initial_ = initiallyTracked;
    flag_ = initiallyTracked;
    plainMode_ = plainMode;
    if (ownerEnabled) onEnable();
}

}  // namespace kit

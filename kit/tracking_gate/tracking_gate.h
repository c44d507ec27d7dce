#pragma once

#include <functional>

#include "engine/core/step.h"

namespace kit {

// Whether an activity's image target is in view, kept by a member of the activity. It listens to
// a found/lost event (engine::Event<bool>, or anything with the same subscribe/unsubscribe) only
// while its owner is enabled: the owner calls onEnable/onDisable from its own hooks, and the
// destructor leaves the event. In plain mode there is no target to wait for: always tracked.
class TrackingGate {
  public:
    TrackingGate() = default;
    TrackingGate(const TrackingGate&) = delete;
    TrackingGate& operator=(const TrackingGate&) = delete;
    ~TrackingGate() { detach(); }

    // Listens to `source`, starting from `initiallyTracked` (the scene's value). A second attach
    // leaves the first source: one subscription at most. `ownerEnabled`: subscribe now.
    template <class Source>
    void attach(Source& source, bool initiallyTracked, bool plainMode, bool ownerEnabled);

    void onEnable();
    void onDisable();
    // Leaves the event for good.
    void detach();

    bool tracked() const { return plainMode_ || flag_; }
    bool paused() const { return !tracked(); }
    bool plainMode() const { return plainMode_; }
    bool initialValue() const { return initial_; }
    bool subscribed() const { return subscribed_; }

    // `co_await gate.untilTracked()` in a step.
    engine::ConditionWait untilTracked() const {
        return engine::until([this] { return tracked(); });
    }

    // Told each found/lost the event brings (an activity that mirrors it in a scene field).
    std::function<void(bool)> changed;

    // The event's handler.
    void onFound(bool found) {
        flag_ = found;
        if (changed) changed(found);
    }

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

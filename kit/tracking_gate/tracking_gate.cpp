#include "kit/tracking_gate/tracking_gate.h"

namespace kit {

void TrackingGate::onEnable() {
    if (subscribed_ || !subscribe_) return;
    subscribe_();
    subscribed_ = true;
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

}  // namespace kit

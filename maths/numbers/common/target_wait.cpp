#include "maths/numbers/common/target_wait.h"

#include "kit/ar_gate/default_trackable_event_handler.h"

namespace numbers {

void TargetWait::listen(bool& trackFound) {
    flag_ = &trackFound;
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFound, false, true);
}

void TargetWait::found(bool flag) {
    gate_.onFound(flag);
    if (flag_) *flag_ = flag;
}

engine::ConditionWait TargetWait::untilFound() {
    return engine::until([this] {
        // A print found before anyone listened raised no event: ask the tracker.
        gate_.catchUp();
        if (flag_) *flag_ = gate_.tracked();
        return gate_.tracked();
    });
}

}  // namespace numbers

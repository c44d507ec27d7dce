#pragma once

#include "engine/core/step.h"
#include "kit/tracking_gate/tracking_gate.h"

namespace numbers {

// The image-target wait of a number game before its first frame: it listens to the found/lost
// event for the game's whole life (losing the target later pauses nothing) and, while the game
// waits, writes what it heard into the game's own flag (which the scene may preset).
class TargetWait {
  public:
    // From the game's awake, with its flag.
    void listen(bool& trackFound);
    // The game's found/lost handler.
    void found(bool flag);
    // `co_await wait.untilFound()`.
    engine::ConditionWait untilFound();
    const kit::TrackingGate& gate() const { return gate_; }

  private:
    kit::TrackingGate gate_;
    bool* flag_ = nullptr;
};

}  // namespace numbers

#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "kit/tracking_gate/tracking_gate.h"

namespace kit {

// How a countdown writes its remaining time.
enum class CountdownDisplay {
    MinutesSeconds,  // "06:00" (engine::formatMinutesSeconds)
    Truncated,       // whole seconds, fraction dropped
    Nearest,         // whole seconds, to the nearest
    Fixed,           // `decimals` places
};

// A countdown held by an activity. The remaining time is kept exact and rounded only for its
// text, so its length does not depend on the frame rate. The owner calls tick() each frame with
// the scaled frame time; time passes only while running and while the gate (if any) is tracked.
class Countdown {
  public:
    std::string prefix;
    CountdownDisplay display = CountdownDisplay::MinutesSeconds;
    int decimals = 0;
    // A UI text or a 3D text; unset: the countdown runs silently.
    engine::Ref<engine::GameObject> label;
    // Called once, on the frame the time runs out.
    std::function<void()> onExpired;
    const TrackingGate* gate = nullptr;
    // Names the countdown in log lines.
    std::string owner = "Countdown";
    // False: an activity that reports its own missing label keeps the countdown quiet about it.
    bool warnsWithoutLabel = true;
    // True: the time is taken off in single precision, as a clock kept in a float field reads
    // (the same text on the same frame, down to the rounding of a tenth).
    bool singlePrecision = false;
    // The time runs out once the remaining time reaches this (zero or below): a clock that reads
    // zero for a while before it runs out. Below zero it reads zero.
    double expiresAt = 0.0;

    // Starts from `seconds`; a negative or non-finite duration is one error line and no start.
    bool start(double seconds);
    // Halts the time where it stands; resume() goes on from there.
    void stop() { running_ = false; }
    void resume();
    void tick(double deltaSeconds);

    bool running() const { return running_; }
    bool expired() const { return expired_; }
    double remaining() const { return remaining_; }
    std::string text() const;

  private:
    void write();

    double remaining_ = 0.0;
    bool running_ = false;
    bool expired_ = false;
    bool warnedNoLabel_ = false;
};

}  // namespace kit

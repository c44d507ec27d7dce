/*
 * Runs a countdown as a small state machine: a start sets the time, each tick takes the frame time
 * off and rewrites the label, and reaching the limit latches the expired state until the next
 * start. Text is derived from the remaining time on each write, so display rounding does not feed
 * back into the clock.
 */
#include "kit/countdown/countdown.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/format.h"
#include "kit/countdown/label_text.h"

namespace kit {

bool Countdown::start(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        engine::log::error(owner + ": countdown duration " + engine::formatGeneral(seconds) +
                           " is not a time; the countdown does not start");
        return false;
    }
    remaining_ = seconds;
    expired_ = false;
    running_ = true;
    write();
    return true;
}

void Countdown::resume() {
    if (!expired_) running_ = true;
}

void Countdown::tick(double deltaSeconds) {
    if (!running_ || expired_) return;
    if (gate && gate->paused()) return;
    // A zero, negative or non-finite step takes nothing off, but the expiry check still runs.
    if (std::isfinite(deltaSeconds) && deltaSeconds > 0.0) {
        if (singlePrecision)
            remaining_ = static_cast<float>(remaining_) - static_cast<float>(deltaSeconds);
        else
            remaining_ -= deltaSeconds;
    }
    if (remaining_ <= expiresAt) {
        remaining_ = expiresAt;
        // State is settled and the last text written before the callback, so `onExpired` may call
        // start() again without its new state being overwritten.
        expired_ = true;
        running_ = false;
        write();
        if (onExpired) onExpired();
        return;
    }
    write();
}

std::string Countdown::text() const {
    // With `expiresAt` at -1 the text stays at zero through the final second.
    const double shown = remaining_ > 0.0 ? remaining_ : 0.0;
    switch (display) {
        case CountdownDisplay::MinutesSeconds:
            return prefix + engine::formatMinutesSeconds(shown);
        case CountdownDisplay::Truncated:
            return prefix + engine::formatSecondsTruncated(shown);
        case CountdownDisplay::Nearest:
            return prefix + engine::formatSecondsNearest(shown);
        case CountdownDisplay::Fixed:
            return prefix + engine::formatFixed(shown, decimals < 0 ? 0 : decimals);
    }
    return prefix;
}

void Countdown::write() {
    if (writeLabel(label, text())) return;
    if (warnedNoLabel_ || !warnsWithoutLabel) return;
    warnedNoLabel_ = true;
    engine::log::warning(owner + ": countdown has no UI or 3D text to write to; it counts silently");
}

}  // namespace kit

/*
 * Keeps a clamped count in step with its label and callbacks, and times how long a panel shows.
 * Changes to the count go through set(), which writes the label before testing the thresholds, so
 * a callback runs with the new value already displayed.
 */
#include "kit/round/round_counter.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "kit/countdown/label_text.h"

namespace kit {

void RoundCounter::set(int value) {
    // The limits are sorted because std::clamp is undefined when the low one is above the high
    // one.
    const int lo = std::min(floor, ceiling);
    const int hi = std::max(floor, ceiling);
    value_ = std::clamp(value, lo, hi);
    writeLabel(label, text());
    test();
}

void RoundCounter::onReach(int value, bool rising, std::function<void()> reached) {
    thresholds_.push_back({value, rising, std::move(reached), false});
    test();
}

void RoundCounter::test() {
    // By index: a callback may add thresholds.
    for (size_t i = 0; i < thresholds_.size(); ++i) {
        Threshold& t = thresholds_[i];
        if (t.fired) continue;
        if (t.rising ? value_ < t.value : value_ > t.value) continue;
        t.fired = true;
        // Copied out because a callback that adds a threshold can reallocate the vector and leave
        // `t` dangling.
        auto reached = t.reached;
        if (reached) reached();
    }
}

std::string RoundCounter::text() const {
    if (glyph.empty()) return prefix + std::to_string(value_);
    std::string out = prefix;
    for (int i = 0; i < value_; ++i) out += glyph;
    return out;
}

void FlashPanel::show(float seconds) {
    if (seconds < 0.f) {
        engine::log::warning("FlashPanel: negative time " + std::to_string(seconds) + " counts as 0");
        seconds = 0.f;
    }
    left_ = seconds;
    if (panel) panel->setActive(seconds > 0.f);
}

void FlashPanel::tick(float deltaSeconds) {
    if (left_ <= 0.f) return;
    left_ -= deltaSeconds;
    if (left_ <= 0.f) hide();
}

void FlashPanel::hide() {
    left_ = 0.f;
    if (panel) panel->setActive(false);
}

}  // namespace kit

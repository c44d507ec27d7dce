/*
 * Moves a round between play, timed feedback and a final verdict, and reloads the scene after a
 * delay. The timers only move in tick(), so a round that is not ticked stays locked in feedback
 * and never restarts.
 */
#include "kit/round/game_round.h"

#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/scene/scene_manager.h"

namespace kit {

float RoundCore::checkedTime(float seconds, const char* what) const {
    // NaN fails this test as well, so it counts as 0 just like a negative time.
    if (seconds >= 0.f) return seconds;
    engine::log::warning(owner + ": " + what + " time " + engine::formatGeneral(seconds) + " counts as 0");
    return 0.f;
}

void RoundCore::feedback(float seconds) {
    seconds = checkedTime(seconds, "feedback");
    // Without this check, feedback after a verdict would set the phase back to Playing and allow a
    // second verdict.
    if (ended()) return;
    feedbackLeft_ = seconds;
    phase_ = seconds > 0.f ? RoundPhase::Feedback : RoundPhase::Playing;
}

bool RoundCore::end(bool won) {
    if (ended()) return false;
    phase_ = won ? RoundPhase::Won : RoundPhase::Lost;
    feedbackLeft_ = 0.f;
    // Phase and flag are set before the report runs, so a report that calls win() or lose() again
    // gets false.
    reported_ = true;
    if (report_) report_(won);
    return true;
}

void RoundCore::leave() {
    lose();
}

void RoundCore::restartAfter(float seconds) {
    seconds = checkedTime(seconds, "restart");
    if (restartPending_) return;
    restartPending_ = true;
    restartLeft_ = seconds;
}

void RoundCore::tick(float scaledDelta, float unscaledDelta) {
    flash.tick(scaledDelta);
    if (phase_ == RoundPhase::Feedback) {
        feedbackLeft_ -= scaledDelta;
        if (feedbackLeft_ <= 0.f) {
            feedbackLeft_ = 0.f;
            phase_ = RoundPhase::Playing;
        }
    }
    if (restartPending_) {
        restartLeft_ -= unscaledDelta;
        if (restartLeft_ <= 0.f) restartNow();
    }
}

void RoundCore::tick() {
    const engine::Time& t = engine::time();
    tick(t.deltaTime(), t.unscaledDeltaTime);
}

void RoundCore::hold() {
    held_ = true;
}

void RoundCore::release() {
    held_ = false;
}

bool RoundCore::reload() {
    engine::World& world = engine::world();
    world.time().timeScale = 1.f;
    return world.scenes().reloadActive();
}

void RoundCore::restartNow() {
    // Cleared first, so a restart that finds no scene name is not tried again on the next tick.
    restartPending_ = false;
    if (engine::world().scenes().activeSceneName().empty()) {
        engine::log::error(owner + ": restart: there is no active scene name to reload");
        return;
    }
    reload();
}

}  // namespace kit

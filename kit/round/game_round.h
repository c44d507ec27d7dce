#pragma once

#include <string>

#include "kit/round/round_counter.h"

namespace kit {

enum class RoundPhase { Playing, Feedback, Won, Lost };

// The body of a game round, whatever the grade: see GameRound.
class RoundCore {
  public:
    using Report = void (*)(bool won);
    explicit RoundCore(Report report) : report_(report) {}

    RoundCounter score;
    RoundCounter lives;
    FlashPanel flash;
    // Names the round in log lines.
    std::string owner = "GameRound";

    RoundPhase phase() const { return phase_; }
    // Input counts only while playing: not during feedback, never after the verdict.
    bool accepting() const { return phase_ == RoundPhase::Playing && !held_; }
    bool ended() const { return phase_ == RoundPhase::Won || phase_ == RoundPhase::Lost; }
    bool reported() const { return reported_; }

    // Locks input for `seconds` of game time, then play goes on (unless the round ended).
    void feedback(float seconds);
    // The first verdict ends the round and reports it once; later calls do nothing (false).
    bool win() { return end(true); }
    bool lose() { return end(false); }
    // The scene is being left: a round without a verdict is lost (reported once).
    void leave();

    // After `seconds` of real time: time scale 1, then the active scene reloads by name. One
    // restart pending at most; a later call does nothing. Real time, so a frozen game restarts.
    void restartAfter(float seconds);
    bool restartPending() const { return restartPending_; }

    // A verdict whose end the activity decides (a task judged right, before the next task): input
    // is locked until release(). A game that plays on after its own verdict asks held().
    void hold();
    // The next task starts: input counts again, unless the round has ended.
    void release();
    bool held() const { return held_; }

    // Loads the active scene again now (time scale 1 first); false with an error line when there
    // is no active scene.
    bool reload();

    // The owner calls this once a frame (its update): feedback and flash in game time, the
    // restart in real time.
    void tick(float scaledDelta, float unscaledDelta);
    // The same from the world's clocks.
    void tick();

  private:
    bool end(bool won);
    void restartNow();
    float checkedTime(float seconds, const char* what) const;

    Report report_;
    RoundPhase phase_ = RoundPhase::Playing;
    bool reported_ = false;
    float feedbackLeft_ = 0.f;
    bool restartPending_ = false;
    float restartLeft_ = 0.f;
    bool held_ = false;
};

// The one way a game's verdict reaches its grade's server: through the grade's live poster
// (`Poster::_analytics`), or nowhere when the scene has none. The poster itself sends one result
// per scene.
template <class Poster>
void postResult(bool won) {
    if (Poster* poster = Poster::_analytics.get()) poster->sentData(won);
}

// A game round of one grade: `Poster` is the grade's result poster (Class6::Analytics to
// Class9::Analytics); a verdict goes out through its live `_analytics`, or nowhere.
template <class Poster>
class GameRound : public RoundCore {
  public:
    GameRound() : RoundCore(&GameRound::reportThroughPoster) {}

  private:
    static void reportThroughPoster(bool won) { postResult<Poster>(won); }
};

}  // namespace kit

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
    bool accepting() const { return phase_ == RoundPhase::Playing; }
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
};

// A game round of one grade: `Poster` is the grade's result poster (Class6::Analytics to
// Class9::Analytics); a verdict goes out through its live `_analytics`, or nowhere.
template <class Poster>
class GameRound : public RoundCore {
  public:
    GameRound() : RoundCore(&GameRound::reportThroughPoster) {}

  private:
    static void reportThroughPoster(bool won) {
        if (Poster* poster = Poster::_analytics.get()) poster->sentData(won);
    }
};

}  // namespace kit

#pragma once

#include "kit/round/game_round.h"

namespace kit {

// The rounds of an activity that judges again after a verdict (each answer of a quiz board, a new
// check of a circuit, a win after the time-out, each sale): every verdict ends a round of its own
// and goes to the grade's poster (`Poster`: Class6::Analytics to Class9::Analytics), which sends
// only the first of a scene.
template <class Poster>
class VerdictRounds {
  public:
    void win() { next().win(); }
    void lose() { next().lose(); }
    void verdict(bool won) { won ? win() : lose(); }
    // Some verdict has been given.
    bool reported() const { return round_.reported(); }
    // The round in play, for what listens to it (a leave post): one object for the scene's life.
    GameRound<Poster>& round() { return round_; }

  private:
    GameRound<Poster>& next() {
        if (round_.ended()) round_ = GameRound<Poster>();
        return round_;
    }
    GameRound<Poster> round_;
};

}  // namespace kit

#pragma once

#include "kit/round/game_round.h"

namespace science {

// The round of an activity that judges again after a verdict (a new check of the board, a win
// after the time-out, each sale): every verdict ends a round of its own and goes to the grade's
// poster (`Poster`: Class6::Analytics to Class9::Analytics), which sends only the first of a scene.
template <class Poster>
class VerdictRounds {
  public:
    void win() { next().win(); }
    void lose() { next().lose(); }
    void verdict(bool won) { won ? win() : lose(); }
    // Some verdict has been given.
    bool reported() const { return round_.reported(); }
    // The round in play, for what listens to it (a leave post): one object for the scene's life.
    kit::GameRound<Poster>& round() { return round_; }

  private:
    kit::GameRound<Poster>& next() {
        if (round_.ended()) round_ = kit::GameRound<Poster>();
        return round_;
    }
    kit::GameRound<Poster> round_;
};

}  // namespace science

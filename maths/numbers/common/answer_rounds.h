#pragma once

#include "kit/round/game_round.h"

namespace numbers {

// A game that judges every answer and reports each verdict (the grade's poster sends only the
// first of a scene): every answer is a round of its own.
template <class Poster>
class AnswerRounds {
  public:
    void judge(bool right) {
        last_ = kit::GameRound<Poster>();
        if (right)
            last_.win();
        else
            last_.lose();
    }
    const kit::GameRound<Poster>& last() const { return last_; }

  private:
    kit::GameRound<Poster> last_;
};

}  // namespace numbers

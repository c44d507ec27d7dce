#pragma once

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "kit/round/game_round.h"

namespace geometry {

// The round of a grade whose game posts nothing.
class SilentRound : public kit::RoundCore {
  public:
    SilentRound() : RoundCore(nullptr) {}
};

// The kit's round for a game that starts its next game in place (its own ResetGame) rather than
// by reloading the scene. `Round` is kit::GameRound<Poster> or SilentRound.
template <class Round>
class ReplayRound : public Round {
  public:
    // A new game: playing, with no verdict yet; the counters and the name stay. The grade's
    // poster still keeps only the first post of the scene load, so a later game's verdict
    // reaches it and goes no further.
    void replay() {
        kit::RoundCounter score = std::move(this->score);
        kit::RoundCounter lives = std::move(this->lives);
        kit::FlashPanel flash = std::move(this->flash);
        std::string name = std::move(this->owner);
        static_cast<Round&>(*this) = Round();
        this->score = std::move(score);
        this->lives = std::move(lives);
        this->flash = std::move(flash);
        this->owner = std::move(name);
    }

    // A verdict of a game whose rules let play go on under its end panel: reported even after
    // an earlier one, as every end of such a game is.
    bool judge(bool won) {
        if (this->ended()) replay();
        return won ? this->win() : this->lose();
    }
};

// A lives or score text drawn by a round counter: the label is the text's object, unset stays
// unset. The floor lets the game's own count go below zero as its rules allow.
template <class TextRef>
void bindCounter(kit::RoundCounter& counter, const TextRef& text, const char* glyph = "") {
    counter.floor = -(1 << 30);
    counter.glyph = glyph;
    counter.label = text ? &text->gameObject() : nullptr;
}

}  // namespace geometry

// What the two grades' Exponents and Powers runs share: the quiz's controller, an answer tapped by
// the falling expression's id, and the journal's entries of the chapter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "grade_chapter_road.h"
#include "play/results/result_journal.h"

namespace exponents_road {

template <class Controller, class Finder>
class ExponentsRoad : public apptest::GradeChapterRoad {
  protected:
    explicit ExponentsRoad(std::string gameId) : gameId_(std::move(gameId)) {}

    Controller* controller() { return component<Controller>("ExponentController"); }
    // Taps the answer button of the falling expression's value, or another one.
    void answer(bool right) {
        Controller* c = controller();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->holder);
        const int id = c->holder->template getComponent<Finder>()->Id;
        play("[{\"tap\": \"Answer" + std::to_string((right ? id : (id + 1) % 6) + 1) +
             "Button\"}, {\"wait\": 2}]");
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == gameId_) ++n;
        return n;
    }

  private:
    std::string gameId_;
};

}  // namespace exponents_road

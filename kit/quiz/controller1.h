#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/quiz/quiz_records.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class6 {

// The raw-material question: one row of `data` drawn at random, its model shown, answered by the
// button whose number is the row's index; "rndnum" counts solved questions across loads.
class Controller1 : public Singleton<Controller1> {
  public:
    engine::Ref<engine::Text> question;
    engine::Ref<engine::GameObject> objectPosition;
    engine::Ref<engine::GameObject> failedpanel;
    engine::Ref<engine::GameObject> completepanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    std::vector<QuestionAnswer> data;
    std::vector<engine::Ref<engine::Button>> btn;
    int randomNum = 0;

    void start() override;
    void check(int ansSeq);
    void UpdateWinScore();
    void Continue();
    void hideTutorial();

    static void declare(engine::TypeBuilder<Controller1>& t);

  private:
    bool asked_ = false;
    // One question a scene: a wrong answer loses, the question that finishes the set wins.
    kit::GameRound<Analytics> round_;
};

}  // namespace Class6

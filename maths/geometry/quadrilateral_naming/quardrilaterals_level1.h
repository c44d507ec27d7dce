#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/common/polygon_creator.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace Class9::Quardrilaterals {

// Grade 9's naming game: a coloured shape, the answer panel of its family; a wrong answer keeps
// the shape, a win opens the next scene.
class QuardrilateralsLevel1 : public engine::Behaviour {
  public:
    QUADS CPUChoice = QUADS::_Quad_Square;
    engine::Ref<engine::Text> HealthTxt;
    engine::Ref<engine::Text> ScoreTxt;
    std::vector<engine::Ref<engine::GameObject>> PanelList;
    engine::Ref<PolygonCreator> poly;
    std::string nextSceneName;
    int _Health = 0;
    int initHealth = 3;
    int Score = 0;
    engine::Ref<engine::GameObject> youLostPanel;
    engine::Ref<engine::GameObject> youWonPanel;
    int restartTime = 3;
    int winningScore = 10;

    void start() override { ResetGame(); }

    void ResetGame();
    void ChangeHealth(int h);
    void ChangeScore(int s);
    void NextStep();
    void ChangeScene();
    void ButtonClick(std::string playerInput);

    // The verdict locks the answer buttons until the next game.
    bool accepting() const { return round_.accepting(); }

    static void declare(engine::TypeBuilder<QuardrilateralsLevel1>& t);

  private:
    geometry::ReplayRound<kit::GameRound<Class9::Analytics>> round_;
};

// The learn panel: a kind's button draws an example and shows its definition.
class QuardrilateralsLearn : public engine::Behaviour {
  public:
    QUADS playerChoice = QUADS::_Quad_Square;
    engine::Ref<engine::Text> DiscriptionHolder;
    std::vector<std::string> DiscriptionText;
    engine::Ref<PolygonCreator> poly;

    QuardrilateralsLearn();
    void ButtonClick(std::string playerInput);

    static void declare(engine::TypeBuilder<QuardrilateralsLearn>& t);
};

}  // namespace Class9::Quardrilaterals

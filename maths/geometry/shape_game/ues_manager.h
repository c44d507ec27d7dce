#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/common/polygon_creator.h"
#include "maths/geometry/common/replay_round.h"
#include "maths/geometry/shape_game/angle_creator.h"
#include "play/results/analytics.h"

namespace Class6 {

// The shape game: one random figure at a time, the answer panel of its family, points for right
// answers and health for wrong ones.
class UESManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> HealthTxt;
    engine::Ref<engine::Text> ScoreTxt;
    UES CPUChoice = UES::Angle_Right;
    UES playerChoice = UES::Angle_Right;
    std::vector<engine::Ref<engine::GameObject>> PanelList;
    engine::Ref<PolygonCreator> poly;
    engine::Ref<AngleCreator> angle;
    int _Health = 0;
    int initHealth = 3;
    int Score = 0;
    engine::Ref<engine::GameObject> youLostPanel;
    engine::Ref<engine::GameObject> youWonPanel;
    int restartTime = 3;
    int winningScore = 10;
    bool tutorialFlag = true;

    void start() override { ResetGame(); }

    void ResetGame();
    void ChangeHealth(int h);
    void ChangeScore(int s);
    void NextStep();
    void ButtonClick(std::string playerInput);
    void TutFlagSwitch(bool flag) { tutorialFlag = flag; }
    void ScrollRectValue(engine::Vector2 value) { (void)value; }

    // The verdict locks the answer buttons until the next game.
    bool accepting() const { return round_.accepting(); }

    static void declare(engine::TypeBuilder<UESManager>& t);

  private:
    void showPanel(int index);
    geometry::ReplayRound<kit::GameRound<Analytics>> round_;
};

}  // namespace Class6

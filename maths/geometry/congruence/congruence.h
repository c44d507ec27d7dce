#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class7 {

// The congruence rule a triangle template illustrates ("SSS", "SAS", "ASA", "RHS").
class Triangle : public engine::Behaviour {
  public:
    std::string congurancy;
    static void declare(engine::TypeBuilder<Triangle>& t);
};

// Shows a pair of one template in two tilts and asks for its congruence rule, to 20 right answers
// or the last life.
class TriangleManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<Triangle>> TriangleList;
    engine::Ref<engine::GameObject> TriangleContainer;
    engine::Vector3 position;
    engine::Ref<engine::Text> ScoreTxt;
    engine::Ref<engine::Text> HealthTxt;
    int Health = 3;
    int Score = 0;
    engine::Ref<engine::GameObject> LostPanel;
    std::vector<engine::Ref<engine::Button>> ButtonList;
    std::string ActiveTriangle;

    void start() override;

    void ButtonClick(std::string choice);
    void GameEnd(bool state);
    engine::Step healthdelay(std::string x);
    void ReplayButtonClick();
    void CreateRandomTriangle();

    // Whether the game has ended (20 points or no lives left).
    bool ended() const { return ended_; }

    static void declare(engine::TypeBuilder<TriangleManager>& t);

  private:
    void setPanelText(const std::string& text);
    engine::Button* replayButton();
    // The end panel with its score and a replay button that reacts; a message under way stops.
    void showEnd();

    kit::GameRound<Analytics> round_;
    // Every message under way: a wrong press starts its own.
    std::vector<engine::StepHandle> messages_;
    bool ended_ = false;
};

// The learn page: the pair of a chosen rule, untilted, and the rule's name.
class LearnCongurancy : public engine::Behaviour {
  public:
    std::vector<engine::Ref<Triangle>> TriangleList;
    engine::Ref<engine::GameObject> TriangleContainer;
    engine::Vector3 position;
    engine::Ref<engine::Text> showtxt;

    void ButtonClick(int choice);
    // False, with an error line, for an index outside the templates.
    bool GetTriangle(int index);

    static void declare(engine::TypeBuilder<LearnCongurancy>& t);
};

namespace congruence {
// Replaces the container's children by two copies of `pattern`, at -x and +x of `position`,
// turned by the given Euler angles.
void showPair(engine::GameObject& container, const Triangle& pattern, const engine::Vector3& position,
              const engine::Vector3& leftTurn, const engine::Vector3& rightTurn);
}  // namespace congruence

}  // namespace Class7

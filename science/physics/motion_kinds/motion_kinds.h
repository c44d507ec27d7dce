#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

namespace Class6 {

// What a tappable model is: 0 linear, 1 circular, 2 periodic.
class ContainerMotion : public engine::Behaviour {
  public:
    std::string name;
    int type = 0;

    static void declare(engine::TypeBuilder<ContainerMotion>& t);
};

// The motion kinds game: three models, one of each kind, and a question asking for one kind.
class Controller : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> position;
    engine::Ref<engine::Text> questionHolder;
    std::vector<engine::Ref<engine::GameObject>> linear;
    std::vector<engine::Ref<engine::GameObject>> circular;
    std::vector<engine::Ref<engine::GameObject>> periodic;
    std::vector<std::string> question;
    int randomQuestion = 0;
    engine::Ref<engine::GameObject> InstantiateObject;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::GameObject> SuccessPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    bool trackerFound = false;
    bool tutOn = true;
    std::vector<engine::Ref<engine::GameObject>> objContainer;
    engine::Ref<engine::GameObject> gameendpopup;
    int Score = 0;
    int wronganswer = 0;
    engine::Ref<engine::Text> Scoretxt;
    bool scoreadded = false;
    std::vector<int> obj;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void track(bool found);
    void objectAlignment();
    void spawnObject();
    void fire(engine::GameObject* shot);
    void rocketFire(engine::GameObject* rocket);
    void check(int kind);
    engine::Step WaitforResponse(std::string str);
    void continueLevel();
    void closeTutorial();
    void updatescore();

    static void declare(engine::TypeBuilder<Controller>& t);

  private:
    // The panel's first child's text.
    void answerText(const std::string& words);

    kit::TrackingGate gate_;
    // The first answer of the scene is the result that goes out.
    kit::GameRound<Analytics> round_;
};

// The learn scene: names the kind of motion of the tapped model.
class MotionMeasurementLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> text;

    void start() override;
    void update() override;
    void check(engine::GameObject* hit);

    static void declare(engine::TypeBuilder<MotionMeasurementLearn>& t);
};

}  // namespace Class6

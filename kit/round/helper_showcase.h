#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "kit/countdown/countdown.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

// Showcase pages of the activity helpers: each shows one helper at work in the window.
namespace kit::showcase {

// A piece dragged at its depth under one constraint and dropped by one resolver: placed on the
// target the resolver gives, else sent home.
class DragDemo : public engine::Behaviour {
  public:
    // kit::DragConstraint, in its order.
    int constraint = 0;
    // 1 per held axis (HoldAxes).
    engine::Vector3 held;
    int axis = 1;
    float value = 0.f;
    float lift = 0.f;
    engine::Vector3 boxCenter;
    engine::Vector3 boxSize{1, 1, 1};
    // 0 own target, 1 nearest of targets, 2 first free of targets, 3 collider bounds of the first
    // target, 4 the area box, 5 a surface below tagged surfaceTag.
    int resolver = 0;
    float radius = 1.f;
    bool edgeCounts = true;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::string surfaceTag = "Respawn";
    engine::Ref<engine::GameObject> label;
    std::string caption;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    static void declare(engine::TypeBuilder<DragDemo>& t);

  private:
    // Where the drop lands; false: home.
    bool resolve(engine::Vector3& place);
    void show(const std::string& state);
    DragAtDepth drag_;
};

// A countdown that runs only while the image target is in view (T finds and loses it).
class GatedCountdownDemo : public engine::Behaviour {
  public:
    float seconds = 90.f;
    std::string prefix = "Time Left: ";
    // kit::CountdownDisplay, in its order.
    int display = 0;
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::GameObject> status;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    static void declare(engine::TypeBuilder<GatedCountdownDemo>& t);

  private:
    TrackingGate gate_;
    Countdown countdown_;
    int shownTracked_ = -1;
};

// A round: the right answer wins, a wrong one costs a life and locks input for a second; the
// verdict locks input and the scene restarts a few seconds later.
class RoundDemo : public engine::Behaviour {
  public:
    std::string rightName = "RightAnswer";
    std::string wrongName = "WrongAnswer";
    engine::Ref<engine::GameObject> livesLabel;
    engine::Ref<engine::GameObject> stateLabel;
    engine::Ref<engine::GameObject> flashPanel;
    float restartSeconds = 4.f;

    void awake() override;
    void update() override;
    static void declare(engine::TypeBuilder<RoundDemo>& t);

  private:
    void showState();
    GameRound<Class9::Analytics> round_;
    int taps_ = 0;
};

}  // namespace kit::showcase

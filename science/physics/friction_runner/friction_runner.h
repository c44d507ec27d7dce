#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class8 {

// The friction runner's track: the ground and the obstacles come past the runner at a speed the
// friction slider sets (more friction, slower).
class PathMovement : public Singleton<PathMovement> {
  public:
    float speed = 0.f;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> _Parent;
    engine::Ref<engine::GameObject> GameOver;
    std::vector<engine::Ref<engine::GameObject>> Enemy;

    void start() override;

    // speed x (1 - friction) + 1: at full friction one unit a second.
    float maxSpeed() const;
    void SpawnEnemy();
    void Restart();

    // The obstacles' pace, drawn once a game (3 to 4 s).
    float enemyPace() const { return enemyPace_; }

    static void declare(engine::TypeBuilder<PathMovement>& t);

  private:
    float enemyPace_ = 3.f;
    kit::GameRound<Analytics> round_;
};

// An obstacle: comes along -x with the track and goes at `endXPos`.
class EnemyMovement : public engine::Behaviour {
  public:
    float endXPos = -14.f;

    void update() override;

    static void declare(engine::TypeBuilder<EnemyMovement>& t);
};

// A ground strip looping between its local `startX` and `endX`.
class StripsMovement : public engine::Behaviour {
  public:
    float startX = 0.f;
    float endX = 0.f;

    void update() override;

    static void declare(engine::TypeBuilder<StripsMovement>& t);
};

// Turns its object about y with the track, by degrees per frame.
class RotationScript : public engine::Behaviour {
  public:
    void update() override;

    static void declare(engine::TypeBuilder<RotationScript>& t);
};

// The runner: lasts the minute ("Nice Job") or is caught by an obstacle; either freezes the game.
class ColorChange : public engine::Behaviour {
  public:
    float GameOverTimer = 60.f;
    engine::Ref<engine::Text> timerText;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<ColorChange>& t);

  private:
    engine::Step runClock();
    void end(bool lasted);

    kit::Countdown countdown_;
    kit::GameRound<Analytics> round_;
};

// The learn scene: the slider's friction slows a turning model; three texts explain it.
class frictionLearn : public engine::Behaviour {
  public:
    float speed = 0.f;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Text> text;

    static constexpr const char* kGeneral =
        "Friction is nothing but a force exerted by a surface as an object moves across it. Friction force "
        "can "
        "cause objects in motion to come at rest, as they act in the opposite direction to its motion.";
    static constexpr const char* kMin =
        "Min friction increase the speed of an object \nbecause they act in the opposite direction to its "
        "motion";
    static constexpr const char* kMax =
        "Max friction decrease the speed of an object \nbecause they act in the opposite direction to its "
        "motion";

    void update() override;
    void SpeedController();

    static void declare(engine::TypeBuilder<frictionLearn>& t);

  private:
    bool warned_ = false;
};

}  // namespace Class8

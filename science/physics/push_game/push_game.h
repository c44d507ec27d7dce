#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class8 {

// A lane entrance: free while no live red or white object stands inside it. Entries and exits
// are counted, and objects destroyed inside are forgotten, so one object leaving never frees a
// lane another still holds.
class PositionHolder : public engine::Behaviour {
  public:
    bool _CanSpawn = true;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    // Forgets objects gone since the last frame; the entrance's state now.
    bool canSpawn();

    static void declare(engine::TypeBuilder<PositionHolder>& t);

  private:
    std::vector<engine::Ref<engine::GameObject>> inside_;
};

// A white or red object: pushes along its lane at its own speed every frame; contacts decide
// who gives way.
class Movement : public engine::Behaviour {
  public:
    int yDirection = 1;
    float speed = 1.f;
    engine::Ref<engine::Rigidbody> rb;

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<Movement>& t);
};

// An end of the lanes; its name says which ("upper destroyer", "lower destroyer").
class Destroyer : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collision& contact) override;

    static void declare(engine::TypeBuilder<Destroyer>& t);

  private:
    void reached(engine::GameObject& object);
};

// The entrances and containers are held as their objects (their transforms are what counts).
// The push game: red objects arrive on their own, taps send white ones, 60 s decide.
class ForceController : public Singleton<ForceController> {
  public:
    std::vector<engine::Ref<engine::GameObject>> whiteObject;
    std::vector<engine::Ref<engine::GameObject>> RedObject;
    std::vector<engine::Ref<engine::GameObject>> whitePosition;
    std::vector<engine::Ref<engine::GameObject>> RedPosition;
    engine::Ref<engine::GameObject> WhiteContainer;
    engine::Ref<engine::GameObject> RedContainer;
    std::vector<engine::Ref<PositionHolder>> spawnPointsWhite;
    std::vector<engine::Ref<PositionHolder>> spawnPointsRed;
    std::vector<std::string> Name;
    engine::Ref<engine::Text> whiteText;
    int _WhiteScore = 0;
    engine::Ref<engine::Text> redText;
    int _RedScore = 0;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::Text> timerText;
    bool timer = false;
    float timeLeft = 60.f;

    static constexpr int kLanes = 3;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    int whiteScore() const { return _WhiteScore; }
    int redScore() const { return _RedScore; }
    void setWhiteScore(int value);
    void setRedScore(int value);

    void InstantiateWhiteObject(std::string name);
    void InstantiateRedObject();
    void startCountDown();
    void Restart();

    // The red side's pace, drawn once a game (4 or 5 s).
    int redPace() const { return redPace_; }
    // "Cube1".."Cube3" are lanes 0..2; any other name is none (-1).
    static int laneOf(const std::string& name);

    static void declare(engine::TypeBuilder<ForceController>& t);

  private:
    // Puts a random template of `templates` at the lane's entrance when its holder is free.
    engine::GameObject* spawn(int lane, const std::vector<engine::Ref<engine::GameObject>>& templates,
                              const std::vector<engine::Ref<engine::GameObject>>& entrances,
                              const std::vector<engine::Ref<PositionHolder>>& holders,
                              const engine::Ref<engine::GameObject>& container, const char* side);
    void finish();

    int redPace_ = 4;
    kit::Countdown countdown_;
    kit::GameRound<Analytics> round_;
};

// The learn scene: the slider sets the white body's speed against the green one's fixed speed.
class LearnScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> slider;
    float speed = 10.f;
    engine::Ref<engine::Rigidbody> whiteRB;
    engine::Ref<engine::Rigidbody> GreenRB;

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<LearnScript>& t);

  private:
    bool warned_ = false;
};

}  // namespace Class8

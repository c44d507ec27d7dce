#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

namespace Class6 {

// The magnet beside the track and the runner it pulls: each tap turns the magnet to its other
// angle and sends the runner to the other lane.
class flipmagnet : public engine::Behaviour {
  public:
    float angle1 = 0.f;
    float angle2 = 180.f;
    bool isrotate = true;
    float rot = 0.f;
    float t = 0.f;
    engine::Ref<engine::GameObject> magnet;
    float angle = 0.f;
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    engine::Ref<engine::GameObject> player2;
    engine::Vector3 pos;

    // A turn lasts 1 / turnRate seconds; the runner crosses at runnerSpeed units a second and stops
    // within arrival of its lane.
    static constexpr float turnRate = 5.f;
    static constexpr float runnerSpeed = 7.f;
    static constexpr float arrival = 0.05f;

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<flipmagnet>& t);

  private:
    bool ready_ = false;
};

// The track: fills with obstacles and stars from its spawn points and moves them toward the runner
// while the image target is tracked.
class spawnobstacle : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> spawnpoint;
    engine::Ref<engine::GameObject> obstacle;
    std::vector<engine::Ref<engine::GameObject>> allobstacle;
    std::vector<engine::Ref<engine::GameObject>> allstar;
    float speed = 0.f;
    engine::Ref<engine::GameObject> endpoint;
    engine::Ref<engine::GameObject> _star;
    engine::Ref<engine::GameObject> tutorialPanel;
    bool isTracker = false;

    static constexpr float tutorialSeconds = 5.f;
    static constexpr float firstSpawnSeconds = 1.f;
    static constexpr float obstacleEvery = 3.f;
    static constexpr float starEvery = 2.5f;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void trackerFound(bool found);
    void hideTutorial();
    void spawnobstaclecontent();
    void spawnstar();

    static void declare(engine::TypeBuilder<spawnobstacle>& t);

  private:
    void spawnFrom(const std::vector<engine::Ref<engine::GameObject>>& points,
                   const engine::Ref<engine::GameObject>& original, const char* what);

    kit::TrackingGate gate_;
};

// The runner: scores the stars it catches and ends the game at an obstacle, or at the star after
// the fifteenth.
class destroyhimself : public engine::Behaviour {
  public:
    static inline bool isdestroy = false;

    int score = 0;
    engine::Ref<engine::Text> _itext;
    engine::Ref<engine::GameObject> _showpanel;
    // The end panel's titles: the one matching the result is shown with it.
    engine::Ref<engine::GameObject> _wonTitle;
    engine::Ref<engine::GameObject> _lostTitle;

    static constexpr int winScore = 15;
    static constexpr float buttonLockSeconds = 1.5f;

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collision& collision) override;

    void Showpanel();
    void Updatescore();
    engine::Step showpopup();

    static void declare(engine::TypeBuilder<destroyhimself>& t);

  private:
    void contact(engine::GameObject& other);
    void vanish();

    kit::GameRound<Analytics> round_;
};

// The attract-and-repel demonstration: one button toggles between the two, with text, animation
// and sound.
class tut : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> itext;
    std::string str1;
    std::string str2;
    engine::Ref<engine::AudioSource> audi;
    std::shared_ptr<engine::AudioClip> clip1;
    std::shared_ptr<engine::AudioClip> clip2;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> holder;
    bool change = false;
    engine::Ref<engine::Text> buttom_text;

    void changecontext();

    static void declare(engine::TypeBuilder<tut>& t);
};

}  // namespace Class6

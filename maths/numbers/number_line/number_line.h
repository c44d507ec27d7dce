#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"

namespace Class6 {

// A whole-number question: `b` equal jumps of `a` each cover `a` x `b`.
struct JumpQuestion {
    int a = 1;
    int b = 1;
    int distance() const { return a * b; }
};
// a in 1..5, b in 1..(15 / a) - 1, so the distance stays below 15.
JumpQuestion drawJumpQuestion();

// The number line: one point per label, and the lose panel's replay.
class points : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> _component;
    engine::Vector3 startpos;
    float gap = 1.f;
    engine::Ref<engine::GameObject> holder;
    std::vector<engine::Ref<engine::GameObject>> pointsholder;
    engine::Ref<LoaderScript> ldr;

    void awake() override;
    void start() override;
    void makeangle2();
    void f_ReplayGame();
    engine::Step fordelay();

    static constexpr float kReplaySeconds = 0.5f;
    static void declare(engine::TypeBuilder<points>& t);
};

// The ball: flies to its target as a projectile, and stands the game still while the print is lost.
class jump : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TargetObjectTF;
    float LaunchAngle = 45.f;
    engine::Ref<engine::Rigidbody> rigid;

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void onCollisionEnter(engine::Collision& collision) override;

    void Launch(engine::GameObject* transform);
    void trackerFound(bool b);

    // The launch velocity from `from` to `to` under `gravityY`, at `angle` degrees; zero for no
    // distance, not finite for an angle outside 0..90.
    static engine::Vector3 launchVelocity(const engine::Vector3& from, const engine::Vector3& to,
                                          float gravityY, float angle);

    static void declare(engine::TypeBuilder<jump>& t);

  private:
    // Lifetime listening to the print's found and lost.
    kit::TrackingGate gate_;
    bool flying_ = false;
};

// The rounds: a distance in a number of equal jumps, judged at the last press.
class linemanager : public engine::Behaviour {
  public:
    engine::Ref<jump> _ijump;
    engine::Ref<points> pointval;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _itext;
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> jumps;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> health;
    engine::Ref<engine::GameObject> loosepanel;
    int32_t distancetravelled = 0;
    int32_t jumpleft = 0;
    int32_t jumplength = 1;
    int32_t increment = 0;
    std::vector<engine::Ref<engine::GameObject>> _points;
    bool haschanged = false;
    int32_t totalwin = 0;
    int32_t totalhealth = 3;
    static inline bool jumpReady = true;

    void start() override;

    void Startjumping();
    void Changeval();
    void Reset();
    void makequestion();
    void makejump();
    engine::Step resetlevel();
    engine::Step showwinpanelloose();

    static constexpr float kNear = 0.3f;
    static constexpr float kResetSeconds = 2.f;
    static constexpr float kLosePanelSeconds = 1.5f;
    static void declare(engine::TypeBuilder<linemanager>& t);

  private:
    engine::GameObject* point(int index) const;
    float distanceToTarget() const;
    void putBallOn(engine::GameObject* at);
    kit::GameRound<Analytics> round_;
};

// The hover text of a number: shown while the pointer rests on it, the number grown meanwhile.
class howerwholeno : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> itext;
    std::string content;

    void onMouseEnter() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<howerwholeno>& t);
};

}  // namespace Class6

#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class9 {

enum class jumpstate { high = 0, medium = 1, low = 2 };

// One platform's initial velocity, written by the question.
class forcemovement : public engine::Behaviour {
  public:
    float forceval = 0.f;

    static void declare(engine::TypeBuilder<forcemovement>& t);
};

// The height to reach and the three options on the platforms.
class randomquestion : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<randomquestion> _rndom;

    float initialheight = 0.f;
    int initalvelocity = 0;
    std::vector<engine::Ref<forcemovement>> allval;
    std::vector<float> test;
    std::vector<engine::Ref<engine::TextMesh>> itext;
    engine::Ref<engine::TextMesh> heighttext;

    void start() override;
    void shownanswere();
    // Appends the three options for `val`, shuffled, to `demo`.
    static void addtolist(std::vector<float>& demo, float val);

    static void declare(engine::TypeBuilder<randomquestion>& t);
};

// The ball: rolled sideways by the controls, lifted by the jump toward the end point of the
// platform it stands on, pulled down by its own gravity.
class ballmovement : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<ballmovement> _balls;

    jumpstate _jumpstate = jumpstate::high;
    engine::Vector3 inputmovement;
    engine::Vector3 finalmovement;
    float gravity = 10.f;
    float speed = 3.f;
    engine::Ref<engine::Rigidbody> rbody;
    bool jumpbool = false;
    bool finaljump = false;
    float jumptime = 0.f;
    float jumpspeed = 300.f;
    bool canjump = false;
    bool ifjump = false;
    engine::Ref<engine::GameObject> correctpos;
    engine::Ref<engine::GameObject> higherpos;
    engine::Ref<engine::GameObject> lowerpos;
    engine::Vector3 initpos;
    engine::Ref<engine::GameObject> platform;
    bool hascompleted = false;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onCollisionStay(engine::Collision& c) override;

    void movementpositive() { movement(1.f); }
    void movementnegative() { movement(-1.f); }
    void movement(float x);
    void stopmovement();
    void jump();
    engine::Step reloading(float x);

    static void declare(engine::TypeBuilder<ballmovement>& t);

  private:
    bool steppedThisFrame_ = false;
    kit::GameRound<Class9::Analytics> round_;
};

// The helicopter's trigger: broken by an overshoot, boarded on the right rise.
class helicopter : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> brokencopter;
    engine::Ref<engine::GameObject> playecopter;
    engine::Ref<engine::GameObject> point;
    engine::Ref<engine::GameObject> player;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Step moving();

    static void declare(engine::TypeBuilder<helicopter>& t);

  private:
    void hideOwnMesh();
};

// Puts the upper platform `heightval` above the platform.
class platformheight : public engine::Behaviour {
  public:
    float heightval = 0.f;
    engine::Ref<engine::GameObject> platform;
    engine::Ref<engine::GameObject> upperplatform;

    void start() override { height(); }
    void height();

    static void declare(engine::TypeBuilder<platformheight>& t);
};

// Keeps its object at the ball's x.
class movemagnet : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> balls;

    void update() override;

    static void declare(engine::TypeBuilder<movemagnet>& t);
};

}  // namespace Class9

template <>
struct engine::EnumNames<Class9::jumpstate> {
    static std::span<const engine::EnumName<Class9::jumpstate>> names();
};

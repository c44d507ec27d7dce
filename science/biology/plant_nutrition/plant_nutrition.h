#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "kit/round/game_round.h"
#include "kit/round/leave_post.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

enum class Plant { other = 0, flower = 1, Mushroom = 2, Pitcher = 3 };
enum class Obj { other = 0, Light = 1, Water = 2, Insect = 3, Waste = 4, Air = 5 };

// What a scene object stands for: a tappable thing, a particle effect, or the plant.
class Enums_Plants : public engine::Behaviour {
  public:
    Obj ObjTypes = Obj::other;
    Plant TypeofPlant = Plant::other;
    static void declare(engine::TypeBuilder<Enums_Plants>& t) {
        t.field("ObjTypes", &Enums_Plants::ObjTypes).field("TypeofPlant", &Enums_Plants::TypeofPlant);
    }
};

// How a tap on a kind of object counts for a plant.
enum class TapVerdict { Ignored, Right, Wrong };
TapVerdict judgeTap(Plant plant, Obj object);
// The right taps that make the plant grow; 0 for a plant that never grows.
int winningTaps(Plant plant);

// The feedback animations: each sets its animator's "corr" for AnimTimer seconds.
class GameUI_Plants : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<GameUI_Plants, engine::InstancePolicy::FirstLive> Instance;
    float AnimTimer = 1.f;
    engine::Ref<engine::Animator> CorrectPanel;
    engine::Ref<engine::Animator> Light;
    engine::Ref<engine::Animator> Insect;
    engine::Ref<engine::Animator> Waste;

    void awake() override { Instance.offer(this); }
    engine::Step correct() { return flash(CorrectPanel, "CorrectPanel"); }
    engine::Step light1() { return flash(Light, "Light"); }
    engine::Step insect1() { return flash(Insect, "Insect"); }
    engine::Step waste1() { return flash(Waste, "Waste"); }

    static void declare(engine::TypeBuilder<GameUI_Plants>& t);

  private:
    engine::Step flash(engine::Ref<engine::Animator> animator, const char* field);
};

class GameManager_Plants : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<GameManager_Plants, engine::InstancePolicy::FirstLive> Instance;
    void awake() override { Instance.offer(this); }
    void GameOver();
    void LevelCross(std::string level);
    static void declare(engine::TypeBuilder<GameManager_Plants>& t) {
        t.op("GameOver", &GameManager_Plants::GameOver).op("LevelCross", &GameManager_Plants::LevelCross);
    }
};

class Exit_Plants : public engine::Behaviour {
  public:
    void Continue();
    void Exit();
    static void declare(engine::TypeBuilder<Exit_Plants>& t) {
        t.op("Continue", &Exit_Plants::Continue).op("Exit", &Exit_Plants::Exit);
    }
};

// The tap game: every right thing of the plant tapped makes it grow and wins; the first wrong one
// loses and the scene starts again.
class touch_Plants : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<touch_Plants, engine::InstancePolicy::FirstLive> Instance;
    bool big = false;
    std::vector<engine::Ref<engine::ParticleSystem>> effect;
    engine::Ref<engine::GameObject> plant;
    int win = 0;
    float t = 0.f;
    engine::Vector3 temp;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LostPanel;
    std::string level;
    bool haveSentAnalytics = false;

    void awake() override;
    void start() override { win = 0; }
    void update() override;
    void lateUpdate() override;

    void Destroyed(engine::GameObject* obj);
    void particle(engine::GameObject* obj1);
    void desr(engine::GameObject* dest);
    engine::Step grow();
    engine::Step Lose();
    void LoadLevel();

    static void declare(engine::TypeBuilder<touch_Plants>& t);

  private:
    Plant plantKind();
    void verdict(bool won);
    kit::GameRound<Class7::Analytics> round_;
    kit::LeavePost<Class7::loadscene> leave_{round_};
};

}  // namespace Class7

namespace engine {
template <>
struct EnumNames<Class7::Plant> {
    static std::span<const EnumName<Class7::Plant>> names();
};
template <>
struct EnumNames<Class7::Obj> {
    static std::span<const EnumName<Class7::Obj>> names();
};
}  // namespace engine

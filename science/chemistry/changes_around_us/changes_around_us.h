#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"

// Changes around us (grade 6): two materials slide together and make a product; the student says
// whether the change can be undone. The learn scene opens a panel per tapped object.

namespace Class6 {

enum class TypeOfReaction : int32_t { Reversible = 0, Irreversible = 1 };

class Name_CAU : public engine::Behaviour {
  public:
    std::string Name;
    static void declare(engine::TypeBuilder<Name_CAU>& t);
};

class Enums_CAU : public engine::Behaviour {
  public:
    TypeOfReaction Reaction = TypeOfReaction::Reversible;
    static void declare(engine::TypeBuilder<Enums_CAU>& t);
};

// A tappable object of the learn scene and its information panel.
class NUM_CAU : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;
    void Simple();
    static void declare(engine::TypeBuilder<NUM_CAU>& t);
};

// The pair cycle: two materials, a slide, a burst, the product.
class Work_CAU : public engine::Behaviour {
  public:
    static constexpr float kBeforeSlide = 2.f;
    static constexpr float kBeforeProduct = 1.f;
    static constexpr float kPlainStart = 2.f;

    static inline engine::InstanceSlot<Work_CAU, engine::InstancePolicy::FirstLive> Instance;

    std::vector<engine::Ref<engine::GameObject>> First_Group_Elements;
    std::vector<engine::Ref<engine::GameObject>> Second_Group_Elements;
    std::vector<engine::Ref<engine::GameObject>> Final_Group_Elements;
    engine::Ref<engine::GameObject> Spawned_First_Group;
    engine::Ref<engine::GameObject> Spawned_Second_Group;
    engine::Ref<engine::GameObject> Spawned_Final_Group;
    engine::Ref<engine::GameObject> final_particle;
    engine::Ref<engine::GameObject> Empty_Gameobject;
    engine::Ref<engine::GameObject> particle_ref;
    engine::Ref<engine::GameObject> FirstGroupSpawnPoint;  // transforms
    engine::Ref<engine::GameObject> SecondGroupSpawnPoint;
    engine::Ref<engine::GameObject> FinalGroupSpawnPoint;
    engine::Ref<engine::GameObject> parent_target;
    float TimeRequisite = 0.f;
    float T = 0.f;
    float Speed = 0.f;
    float Place1 = 0.f;
    float place2 = 0.f;
    bool StartLerp = false;
    bool isNormal = false;
    bool trackFlag = false;

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag) { trackFlag = flag; }
    engine::Step Starting();
    void Spawner(int Index);
    engine::Step Final_Spawner(int I);
    void SETParent(engine::GameObject* a, engine::GameObject* b);
    void SETParent(engine::GameObject* a);

    static void declare(engine::TypeBuilder<Work_CAU>& t);

  private:
    // A copy of `list[i]` at `at`'s position, `rotation`; null with an error line.
    engine::GameObject* spawn(const std::vector<engine::Ref<engine::GameObject>>& list, const char* field,
                              int i, const engine::Ref<engine::GameObject>& at,
                              const engine::Quaternion& rotation);
    kit::TrackingGate gate_;
};

// The answer buttons: 1 reversible, 2 irreversible.
class Clicks_CAU : public engine::Behaviour {
  public:
    int index = 0;
    int Win_point = 0;
    int WIN = 0;

    void Click(int i);
    void good();

    static void declare(engine::TypeBuilder<Clicks_CAU>& t);
};

class UI_CAU : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<UI_CAU, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<LoaderScript> ldr;
    engine::Ref<engine::Text> First_Text;
    engine::Ref<engine::Text> Second_Text;
    engine::Ref<engine::Text> Final_Text;
    engine::Ref<engine::Text> Score_Text;
    engine::Ref<engine::GameObject> Open_Panel;
    engine::Ref<engine::GameObject> Lose_Panel;
    engine::Ref<engine::GameObject> Win_Panel;

    void awake() override { Instance.offer(this); }
    void start() override;

    void Continue();
    void Retry();
    void TextSET(const std::string& First, const std::string& Second);
    void TextSET(std::string Final);
    void SetScore(int Score);
    void Win_Sequence();
    void Lose_Sequence();

    static void declare(engine::TypeBuilder<UI_CAU>& t);
};

class GameManager_CAU : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<GameManager_CAU, engine::InstancePolicy::FirstLive> Instance;

    void awake() override { Instance.offer(this); }
    void GameOver();
    void WIN();
    void ReLaunch();

    static void declare(engine::TypeBuilder<GameManager_CAU>& t);

  private:
    // A wrong answer is a lost game; the poster keeps the scene's first. Nothing is posted for a win.
    kit::VerdictRounds<Analytics> rounds_;
};

// The learn scene: a release on a tappable object opens its panel while none is open.
class PanelChoose_CAU : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<PanelChoose_CAU, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::GameObject> newhit;
    bool block = false;

    void awake() override { Instance.offer(this); }
    void update() override;

    static void declare(engine::TypeBuilder<PanelChoose_CAU>& t);
};

}  // namespace Class6

namespace engine {
template <>
struct EnumNames<Class6::TypeOfReaction> {
    static std::span<const EnumName<Class6::TypeOfReaction>> names();
};
}  // namespace engine

void registerChangesAroundUs(engine::Registry& registry);

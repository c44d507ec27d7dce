#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

// Why do we fall ill (grade 9): twelve items sorted onto the healthy target, the unhealthy target
// and the four pathogen bins; a learn screen that sets infectious against non-infectious diseases.

namespace Class9 {

// A draggable item; its tag is its kind. Lifted while dragged, then placed on (or judged by) what
// lies below it, or sent home.
class DragScript : public engine::Behaviour {
  public:
    static constexpr const char* kSnappedLine = "Object is Already Snapped";
    static constexpr float kPlacedScale = 0.5f;

    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Quaternion initrot;
    engine::Vector3 initpos;
    // The tags of the healthy target, the unhealthy target and the pathogen bins.
    std::array<std::string, 3> targetTag;
    float elevationValue = 0.f;
    bool isSnapped = false;
    engine::Ref<engine::Text> objectNameTxt;
    std::string objNameString;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<DragScript>& t);

  private:
    // Places the item on `target`, a hit of one of the three target tags (0, 1, 2).
    void place(engine::GameObject& target, int which);
    void sendHome();
    kit::DragAtDepth drag_;
};

// The scene's counters and its verdict once every item is placed.
class MasterScript1 : public engine::Behaviour {
  public:
    static constexpr int kItems = 12;

    static inline engine::InstanceSlot<MasterScript1, engine::InstancePolicy::FirstLive> instance;

    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
    int healthyCount = 0;
    int unhealthyCount = 0;
    int pathogensCount = 0;
    int bactCount = 0;
    int virusCount = 0;
    int fungiCount = 0;
    int protoCount = 0;
    int snapedCount = 0;

    void awake() override;
    void start() override;
    void update() override;

    // Every item on its own target: each healthy one on the first, each unhealthy one on the
    // second, each pathogen in its own bin.
    bool allRight() const { return healthyCount + unhealthyCount + pathogensCount == kItems; }

    static void declare(engine::TypeBuilder<MasterScript1>& t);

  private:
    kit::GameRound<Analytics> round_;
};

// The learn screen: two buttons that bring in and reorder the infectious and non-infectious
// contents, and the panel of the kinds of non-infectious disease.
class LearnScript : public engine::Behaviour {
  public:
    static constexpr float kHoldSeconds = 2.f;

    engine::Ref<engine::GameObject> contentPanel;
    std::vector<engine::Ref<engine::GameObject>> contentChild;
    engine::Ref<engine::GameObject> Btn_Infect;
    engine::Ref<engine::GameObject> Btn_Non_Infect;
    engine::Ref<engine::GameObject> Panel_Infect;
    engine::Ref<engine::GameObject> Panel_Non_Infect;
    engine::Ref<engine::GameObject> DummyPanel1;
    engine::Ref<engine::GameObject> DummyPanel2;
    engine::Ref<engine::GameObject> homeButton;
    engine::Ref<engine::GameObject> TypesPanel;
    bool firstClick = true;

    void start() override;
    void Infectious();
    void NonInfectious();
    void TypesofNonIfectious();
    void BackBtn();
    void AnimateObjects();
    engine::Step Hold();

    static void declare(engine::TypeBuilder<LearnScript>& t);

  private:
    void bringFirst(int siblingIndex);
    void playOn(const engine::Ref<engine::GameObject>& target, const char* field, const char* state);
};

}  // namespace Class9

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

// Tissues (grade 9): pieces of four tissues dragged into the slots named after them, judged by
// Check; a learn screen whose pictures grow while the pointer is on them.

namespace Class9 {

class TissueScript;

// A tissue piece: dragged at its screen depth, snapped into the slot it touches on release, else
// sent home. Slots carry the tag "final"; the piece's kinematic body makes the contacts report.
class SelectTissue : public engine::Behaviour {
  public:
    static constexpr const char* kSlotTag = "final";

    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Quaternion initrot;
    engine::Vector3 initpos;
    bool b = false;
    engine::Ref<engine::GameObject> obj;   // the slot touched now
    engine::Ref<engine::GameObject> exit;  // the slot left last
    int index = 0;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(engine::Collision& c) override;
    void onCollisionExit(engine::Collision& c) override;

    static void declare(engine::TypeBuilder<SelectTissue>& t);

  private:
    void touched(engine::GameObject& other);
    void left(engine::GameObject& other);
    // Teleports through the body, so a jump home or into a slot touches nothing on the way.
    void place(const engine::Vector3& p, const engine::Quaternion* r);
    kit::DragAtDepth drag_;
    // The slots in contact now, the latest last.
    std::vector<engine::Ref<engine::GameObject>> touching_;
};

// A slot: the tissue number that belongs here and the piece snapped in last.
class TissueScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> storeData;
    int ans = 0;
    int indexValue = 0;

    static void declare(engine::TypeBuilder<TissueScript>& t);
};

// The Check button's owner: four right slots win.
class Tissue : public engine::Behaviour {
  public:
    static constexpr int kRightToWin = 4;

    engine::Ref<engine::GameObject> resultPanel;
    std::vector<engine::Ref<SelectTissue>> tissue;
    std::vector<engine::Ref<TissueScript>> script;
    int count = 0;

    void update() override;
    void check();
    void Restart();

    static void declare(engine::TypeBuilder<Tissue>& t);

  private:
    kit::GameRound<Analytics> round_;
};

// A learn picture: pointer events of the scene shrink and enlarge it.
class TissueLearn : public engine::Behaviour {
  public:
    static constexpr float kSmall = 0.1f;
    static constexpr float kLarge = 1.3f;

    void ScaleIn();
    void ScaleOut();

    static void declare(engine::TypeBuilder<TissueLearn>& t);
};

}  // namespace Class9

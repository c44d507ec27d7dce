#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/door_quiz/door_records.h"

namespace Class9 {

// Tap to walk: the table, a door (which answers with its number) or anywhere else (stop).
class CharacterMotion : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<CharacterMotion, engine::InstancePolicy::FirstLive> instance;

    engine::Ref<engine::GameObject> Player;
    engine::Vector3 initPos;
    engine::Vector3 finalPos;
    float tempT = 0.f;
    bool movPlayer = false;

    void awake() override { instance.offer(this); }
    void start() override { initPos = transform().position(); }
    void update() override;

    void StartWalk();
    void EnableCollider();
    engine::Step Hold();

    static void declare(engine::TypeBuilder<CharacterMotion>& t);

  private:
    void play(const char* state);
    // False (with an error line) when the object has no first child to stop at.
    bool walkTo(engine::GameObject& target);
};

// The table's trigger: the character arriving shows the question.
class CheckTrigger : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void declare(engine::TypeBuilder<CheckTrigger>&) {}
};

// One door: opens for the character; behind a wrong door the monster shows up.
class DoorControl : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> doorAnim;
    engine::Ref<engine::GameObject> Monster;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<DoorControl>& t) {
        t.field("doorAnim", &DoorControl::doorAnim).field("Monster", &DoorControl::Monster);
    }

  private:
    void setOpen(bool open);
};

// The monster: after a wrong door it closes in on the character, takes it and drags it to `Hell`.
class KillPlayer : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<KillPlayer, engine::InstancePolicy::FirstLive> instance;

    bool triggerKill = false;
    bool dragBack = false;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> Hell;
    float tempTime = 0.f;
    float rotAngle = 0.f;

    void awake() override { instance.offer(this); }
    void update() override;
    engine::Step HoldMonster();
    engine::Step HoldToDrag();

    static void declare(engine::TypeBuilder<KillPlayer>& t);

  private:
    // The model's animator, or null (reported once).
    engine::Animator* modelAnimator();
    bool warned_ = false;
};

// Shows a row's model and wording; nothing calls it.
class QuestionSpawner : public engine::Behaviour {
  public:
    std::vector<Questions> questions;
    int index = 0;
    engine::Ref<engine::Text> questiontext;

    void spawnquestion();

    static void declare(engine::TypeBuilder<QuestionSpawner>& t) {
        t.field("questions", &QuestionSpawner::questions)
            .field("index", &QuestionSpawner::index)
            .field("questiontext", &QuestionSpawner::questiontext)
            .op("spawnquestion", &QuestionSpawner::spawnquestion);
    }
};

}  // namespace Class9

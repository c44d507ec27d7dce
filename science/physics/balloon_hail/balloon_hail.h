#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class9 {

// One level of the flight: where the balloon flies to and how it looks there.
struct variouspoints {
    engine::Ref<engine::GameObject> points;
    engine::Ref<engine::GameObject> ballonstate;

    static void declare(engine::RecordBuilder<variouspoints>& r) {
        r.field("points", &variouspoints::points).field("ballonstate", &variouspoints::ballonstate);
    }
};

// The balloon: climbs or sinks to its level's point, steered sideways, three health against the hail.
class flying : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<flying> _fly;

    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Slider> _slider;
    float speedfactor = 2.f;
    engine::Ref<engine::GameObject> point;
    engine::Ref<engine::GameObject> loosepanelview;
    engine::Ref<engine::GameObject> currentstage;
    engine::Ref<engine::Text> health;
    int healthval = 3;
    float h = 0.f;
    std::vector<variouspoints> _levels;
    engine::Ref<engine::GameObject> panel;

    void start() override;
    void fixedUpdate() override;

    void movementobj();
    void Inputaxis(int inputval) { h = static_cast<float>(inputval); }
    void Stop() { h = 0.f; }
    void healthbar();
    engine::Step loosepanel();
    void loosepanelshow();

    static void declare(engine::TypeBuilder<flying>& t);

  private:
    kit::GameRound<Class9::Analytics> round_;
};

// A hailstone: a hit on the balloon costs one health; gone 0.5 s after any contact.
class Stonehales : public engine::Behaviour {
  public:
    void onCollisionEnter(engine::Collision& c) override;
    engine::Step vanish();

    static void declare(engine::TypeBuilder<Stonehales>& t);
};

// A hill: touching it loses the flight.
class hills : public engine::Behaviour {
  public:
    void onCollisionEnter(engine::Collision& c) override;

    static void declare(engine::TypeBuilder<hills>& t);
};

// The basket under the balloon, and its fill meter.
class basket : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<basket> _instance;

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _sprite;
    int collectable = 0;
    engine::Ref<engine::ParticleSystem> _particle;

    void awake() override { _instance.offer(this); }
    void score() { ++collectable; }

    static void declare(engine::TypeBuilder<basket>& t);
};

// An item along the way, collected by holding the basket on it until the meter is full.
class collectables : public engine::Behaviour {
  public:
    float sliederval = 0.f;
    bool touching = false;
    float decrement = 0.125f;
    engine::Ref<engine::Image> img;

    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<collectables>& t);
};

struct dialogbox {
    std::string dialogue;
    engine::Ref<engine::Text> itext;
    engine::Ref<engine::GameObject> box;

    static void declare(engine::RecordBuilder<dialogbox>& r) {
        r.field("dialogue", &dialogbox::dialogue)
            .field("itext", &dialogbox::itext)
            .field("box", &dialogbox::box);
    }
};

// The story before the flight: typed box after box; its end starts the hail.
class textanim : public engine::Behaviour {
  public:
    static inline engine::Event<> startlevel;

    std::vector<dialogbox> _dialog;
    std::optional<dialogbox> _dialogreview;
    engine::Ref<engine::GameObject> tut;

    void ok();
    engine::Step reviewtext();

    static void declare(engine::TypeBuilder<textanim>& t);
};

// The hail spawner: its box collider is the spawn box; it keeps to the balloon's z.
class stones : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hale;
    int noofhales = 3;
    engine::Ref<engine::GameObject> ballon;
    engine::Ref<engine::GameObject> panels;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void Startgame();
    void drawhales();

    static void declare(engine::TypeBuilder<stones>& t);
};

}  // namespace Class9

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
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace engine {
class Collider;
}

namespace Class9::Proabability {

enum class Objecttype : std::int32_t { Plane = 0, other = 1 };

// What a face sensor touches: the floor, or anything else.
class Enums : public engine::Behaviour {
  public:
    Objecttype Type = Objecttype::Plane;

    static void declare(engine::TypeBuilder<Enums>& t);
};

// One event of the quiz: what is placed, what is asked, the right option's text.
struct Event {
    std::string name;
    engine::Ref<engine::GameObject> Model;
    std::string Question;
    std::string Answer;

    static void declare(engine::RecordBuilder<Event>& r) {
        r.field("name", &Event::name)
            .field("Model", &Event::Model)
            .field("Question", &Event::Question)
            .field("Answer", &Event::Answer);
    }
};

// Places the events one after another once the frame's start panel is continued; one wrong answer
// loses, the last right answer wins.
class EventSpawner : public engine::Behaviour {
  public:
    static constexpr float kQuestionDelay = 3.f;
    static constexpr float kPromptSeconds = 1.f;
    static constexpr float kGameOverDelay = 2.f;

    std::vector<Event> Events;
    engine::Ref<engine::Text> question;
    std::vector<engine::Ref<engine::Text>> Options;
    std::int32_t index = 0;
    std::int32_t rightanswerindex = 0;
    engine::Ref<engine::GameObject> preveventmodel;
    bool Spawned = false;

    void awake() override;
    void start() override;

    void Spawn();
    void ClearPrevious(int i);
    engine::Step TextSet(int i);
    void OptionSet(int current);
    void Checkanswer(int indexthis);
    engine::Step Sequence(bool state);

    bool ended() const { return round_.ended(); }

    static void declare(engine::TypeBuilder<EventSpawner>& t);

  private:
    void prompt(const std::string& message);
    void setLabel(const engine::Ref<engine::Text>& label, const std::string& text, const std::string& field);

    kit::GameRound<Analytics> round_;
};

// A tossed coin: a spin about x and a push up, 2 seconds after it is placed.
class Coin : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> coin;

    void awake() override;
    void start() override { startStep(Roll()); }
    engine::Step Roll();

    static void declare(engine::TypeBuilder<Coin>& t);
};

// A rolled die: a spin about x and z and a push up, 2 seconds after it is placed.
class Dice : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> dice;

    void awake() override;
    void start() override { startStep(Roll()); }
    engine::Step Roll();

    static void declare(engine::TypeBuilder<Dice>& t);
};

// A card drawn by its animator, switched on 2 seconds after the card is placed.
class Card : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> Anim;
    std::string Question;
    std::string RightAnswer = "1/52";

    void start() override { startStep(Draw()); }
    engine::Step Draw();

    static void declare(engine::TypeBuilder<Card>& t);
};

// A face of a die: how long it has rested on the floor.
class Diceside : public engine::Behaviour {
  public:
    float t = 0.f;
    bool f = false;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<Diceside>& b);
};

// Turns about a direction drawn at start.
class Rottor : public engine::Behaviour {
  public:
    float Speed = 0.f;
    engine::Vector3 rotation;

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<Rottor>& t);
};

// Turns about its own x axis.
class iorroor : public engine::Behaviour {
  public:
    float Speed = 0.f;

    void update() override;

    static void declare(engine::TypeBuilder<iorroor>& t);
};

}  // namespace Class9::Proabability

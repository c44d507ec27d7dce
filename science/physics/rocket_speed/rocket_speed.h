#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/world.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/story/story_set.h"

namespace Class9::GRM {

enum class Character { Rocket = 0, Others = 1 };

}  // namespace Class9::GRM

namespace engine {
template <>
struct EnumNames<Class9::GRM::Character> {
    static std::span<const EnumName<Class9::GRM::Character>> names();
};
}  // namespace engine

namespace Class9::GRM {

// The rocket game: a goal speed, distances on a bar and times in slots; the right pair launches the
// rocket through the diamonds.
class QuestionSet : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::TextMesh>> Distances;
    std::vector<engine::Ref<engine::TextMesh>> Times;
    bool Block = false;
    engine::Ref<UI> _UI;
    engine::Ref<engine::Text> Target;
    engine::Ref<engine::Text> DiamondText;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::GameObject> Diamond;
    // Both survive scene changes; only a win or a loss resets them.
    static int DiamondCount;
    static int HealthCount;
    float RandomGoalSpeed = 0.f;
    float CorrectDistance = 0.f;
    float CorrectTime = 0.f;
    int WinPositionDistance = 0;
    int WinPositionTime = 0;
    engine::Ref<engine::Animator> RocketAnimator;
    std::vector<engine::Ref<engine::GameObject>> Diamondpos;
    std::vector<engine::Vector3> pos;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    void SetQuestion();
    void GetAnswer(float Result);
    void SetText();
    void Launch();
    void Win();
    void Lose();
    engine::Step WinSequence();
    engine::Step LoseSequence();
    engine::Step ResetGame();
    float GoalSpeedGenerator(int x, int y);
    void TextSet(engine::Text* field, const std::string& text);
    template <class T>
    void DestroyList(const std::vector<engine::Ref<T>>& list) {
        for (const auto& o : list)
            if (o) world().destroy(*o);
    }
    template <class T>
    void DestroyListComp(const std::vector<engine::Ref<T>>& list) {
        for (const auto& c : list)
            if (c) world().destroy(c->gameObject());
    }

    static void declare(engine::TypeBuilder<QuestionSet>& t);

  private:
    void setStatus(int status);
    void setBack(bool back);
};

// The distance bar: holding the pointer on a block chooses it and every block before it.
class SliderGraphRep : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Renderer>> SlideBlocks;
    engine::Ref<engine::GameObject> inst;
    // How many blocks are chosen; the distance is slot indi - 1. Survives scene changes.
    static int indi;
    engine::Ref<engine::GameObject> SliderHead;
    std::vector<engine::Ref<engine::GameObject>> Pos;

    void awake() override;
    void update() override;

    void SliderSet(int breakindex);
    void SlideReset();
    void SlidingMethod();

    static void declare(engine::TypeBuilder<SliderGraphRep>& t);

  private:
    bool warned_ = false;
};

class Slideblock : public engine::Behaviour {
  public:
    int ThisIndex = 0;

    static void declare(engine::TypeBuilder<Slideblock>& t);
};

// A time slot: a press moves the hammer onto it and chooses it.
class TimeSelect : public engine::Behaviour {
  public:
    int IndexThis = 0;
    // The slot chosen last; survives scene changes.
    static int Indix;

    void onMouseDown() override;

    static void declare(engine::TypeBuilder<TimeSelect>& t);
};

class Hammer : public engine::Behaviour {
  public:
    static engine::InstanceSlot<Hammer, engine::InstancePolicy::FirstLive> Instance;
    std::vector<engine::Ref<engine::GameObject>> Pos;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void Set(int Index);

    static void declare(engine::TypeBuilder<Hammer>& t);
};

// Collected when the rocket touches it.
class Diamond : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<Diamond>& t);
};

class Enums : public engine::Behaviour {
  public:
    Character TypeOfObject = Character::Rocket;

    static void declare(engine::TypeBuilder<Enums>& t);
};

class SpeedCAl : public engine::Behaviour {
  public:
    void SpeedCalculation() {}

    static void declare(engine::TypeBuilder<SpeedCAl>& t);
};

}  // namespace Class9::GRM

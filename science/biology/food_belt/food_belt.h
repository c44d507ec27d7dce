#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"
#include "play/switcher/loader_script.h"

// The conveyor-belt sorting game of grade 6, one body for its two chapter copies. `Copy` names a
// copy: its FoodType and how an answer button's choice maps to it.
namespace Class6::food_belt {

// What every Move of a copy reads: the belt speed, the tracking report and the mode event.
template <class Copy>
struct BeltState {
    static inline engine::Event<bool> SetAREvent;
    static inline float speed = 0.f;
    static inline bool trackFound = false;
};

// Moves its object along its own x by the belt speed each physics step, unless the activity is in
// AR mode and the target is not tracked.
template <class Copy>
class MoveBody : public engine::Behaviour {
  public:
    bool isInARMode = false;
    float bounds = 7.5f;

    void awake() override { BeltState<Copy>::SetAREvent.subscribe(this, &MoveBody::SetAR); }
    void SetAR(bool flag) { isInARMode = flag; }
    void fixedUpdate() override { moveStep(); }

  protected:
    void moveStep();
    template <class Self>
    static void declareMove(engine::TypeBuilder<Self>& t) {
        t.field("isInARMode", &Self::isInARMode).field("bounds", &Self::bounds).op("SetAR", &Self::SetAR);
    }
};

// A belt segment: past +bounds it comes back at -bounds, then moves on in the same step.
template <class Move>
class ConveyorBody : public Move {
  public:
    void fixedUpdate() override;
};

template <class Move, class FoodType>
class FoodObjectBody : public Move {
  public:
    FoodType foodType{};
    std::string foodName;
};

// The manager: foods one at a time, judged by the answer buttons; ten right answers post a win,
// a wrong answer or a missed food ends the game.
template <class Self, class Food, class Copy>
class ManagerBody : public Class6::Singleton<Self> {
  public:
    using FoodType = typename Copy::FoodType;

    engine::Ref<engine::TextMesh> FoodNameText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> HighScore;
    engine::Ref<engine::GameObject> Good_Panel;
    engine::Ref<engine::GameObject> Lost_Panel;
    engine::Ref<LoaderScript> switcher;  // `ldr` or `lsd`, as the copy names it
    bool isInARMode = false;
    static inline engine::Event<bool>& SetAREvent = BeltState<Copy>::SetAREvent;
    float speed = 0.02f;
    std::vector<engine::Ref<engine::GameObject>> Foods;
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<Food> curruntFoodObject;
    int Score = 0;
    int prevChoice = -1;

    static float _Speed() { return BeltState<Copy>::speed; }
    static bool trackFound() { return BeltState<Copy>::trackFound; }

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    void Continue() { this->invoke("Spawner", 1.f); }
    void ButtonClick(int choice);
    void Check(FoodType foodType);
    void Spawner();
    void Retry() { this->startStep(fordelay()); }
    void TrackFound(bool flag) { BeltState<Copy>::trackFound = flag; }
    engine::Step GoodJob();
    engine::Step Lost();
    engine::Step fordelay();

  protected:
    static void declareManager(engine::TypeBuilder<Self>& t, const char* switcherField);

  private:
    void endGame();
    bool warnedTemplates_ = false;
    // Listens from creation on, enabled or not; what it hears goes to the copy's belts.
    kit::TrackingGate gate_;
    // The tenth right answer wins and play goes on; a wrong one then ends the game lost.
    kit::VerdictRounds<Class6::Analytics> rounds_;
};

}  // namespace Class6::food_belt

namespace Class6::FoodWhereDoesItComeFrom {

enum class FoodType { Plant = 0, Animals = 1, Both = 2 };

struct Copy {
    using FoodType = FoodWhereDoesItComeFrom::FoodType;
    // 1 to 3 name the kinds; anything else is no answer.
    static bool choice(int c, FoodType& out) {
        if (c < 1 || c > 3) return false;
        out = static_cast<FoodType>(c - 1);
        return true;
    }
};

}  // namespace Class6::FoodWhereDoesItComeFrom

namespace Class6::FoodAndItsComponents {

enum class FoodType { Protiens = 0, Carbohydrates = 1, Fats = 2, Vitamin = 3 };

struct Copy {
    using FoodType = FoodAndItsComponents::FoodType;
    // The choice is the kind as it stands; one outside the kinds is a wrong answer.
    static bool choice(int c, FoodType& out) {
        out = static_cast<FoodType>(c);
        return true;
    }
};

}  // namespace Class6::FoodAndItsComponents

namespace engine {
template <>
struct EnumNames<Class6::FoodWhereDoesItComeFrom::FoodType> {
    static std::span<const EnumName<Class6::FoodWhereDoesItComeFrom::FoodType>> names();
};
template <>
struct EnumNames<Class6::FoodAndItsComponents::FoodType> {
    static std::span<const EnumName<Class6::FoodAndItsComponents::FoodType>> names();
};
}  // namespace engine

// The thin named types of one copy.
#define FOOD_BELT_COPY(SWITCHER)                                                                  \
    class Move : public Class6::food_belt::MoveBody<Copy> {                                       \
      public:                                                                                     \
        static void declare(engine::TypeBuilder<Move>& t) { declareMove(t); }                     \
    };                                                                                            \
    class ConveyorBelt : public Class6::food_belt::ConveyorBody<Move> {                           \
      public:                                                                                     \
        static void declare(engine::TypeBuilder<ConveyorBelt>& t) { declareMove(t); }             \
    };                                                                                            \
    class FoodObject : public Class6::food_belt::FoodObjectBody<Move, FoodType> {                 \
      public:                                                                                     \
        static void declare(engine::TypeBuilder<FoodObject>& t) {                                 \
            declareMove(t);                                                                       \
            t.field("foodType", &FoodObject::foodType).field("foodName", &FoodObject::foodName);  \
        }                                                                                         \
    };                                                                                            \
    class FoodManager : public Class6::food_belt::ManagerBody<FoodManager, FoodObject, Copy> {    \
      public:                                                                                     \
        static void declare(engine::TypeBuilder<FoodManager>& t) { declareManager(t, SWITCHER); } \
    }

namespace Class6::FoodWhereDoesItComeFrom {
FOOD_BELT_COPY("ldr");
}
namespace Class6::FoodAndItsComponents {
FOOD_BELT_COPY("lsd");
}
#undef FOOD_BELT_COPY

namespace Class6::FoodUtility {

// A tappable object that opens its info panel, unless the press is on the UI over it.
class Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::GameObject> _Canvas;
    bool isOnUIElement = true;

    void fixedUpdate() override;
    void onMouseDown() override;

    static void declare(engine::TypeBuilder<Learn>& t);
};

}  // namespace Class6::FoodUtility

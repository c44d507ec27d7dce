/*
 * Runs a quiz on a moving belt for two sets of food kinds from one set of templates. The manager
 * spawns a copy of a random food, the movers carry it along, and an answer goes through
 * ButtonClick and Check to the next food or to the end of the game. BeltState joins them: the
 * manager writes speed and tracking there, and the movers read both on each fixed step. The mode
 * event is raised in start, after the movers present have subscribed in awake. A separate class
 * opens an info panel on a press.
 */
#include "science/biology/food_belt/food_belt.h"

#include <array>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/store/device.h"
#include "engine/ui/ui.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/labelling_refs.h"
#include "play/results/analytics.h"

namespace engine {

std::span<const EnumName<Class6::FoodWhereDoesItComeFrom::FoodType>>
EnumNames<Class6::FoodWhereDoesItComeFrom::FoodType>::names() {
    using T = Class6::FoodWhereDoesItComeFrom::FoodType;
    // The table is static, so the returned span stays valid after the call.
    static constexpr std::array<EnumName<T>, 3> kNames{
        {{"Plant", T::Plant}, {"Animals", T::Animals}, {"Both", T::Both}}};
    return kNames;
}

std::span<const EnumName<Class6::FoodAndItsComponents::FoodType>>
EnumNames<Class6::FoodAndItsComponents::FoodType>::names() {
    using T = Class6::FoodAndItsComponents::FoodType;
    static constexpr std::array<EnumName<T>, 4> kNames{{{"Protiens", T::Protiens},
                                                        {"Carbohydrates", T::Carbohydrates},
                                                        {"Fats", T::Fats},
                                                        {"Vitamin", T::Vitamin}}};
    return kNames;
}

}  // namespace engine

namespace Class6::food_belt {

template <class Copy>
void MoveBody<Copy>::moveStep() {
    if (isInARMode && !BeltState<Copy>::trackFound) return;
    // The speed is a distance per fixed step, not per second: at 0.02 an object covers 1 unit in
    // 50 steps.
    transform().translate(engine::Vector3(BeltState<Copy>::speed, 0.f, 0.f), engine::Space::Self);
}

template <class Move>
void ConveyorBody<Move>::fixedUpdate() {
    // With bounds 7.5 and speed 0.02, an unturned segment at 7.51 goes to -7.5 and ends the step
    // at -7.48. The jump is made even while moveStep waits for tracking.
    engine::Transform& t = this->transform();
    const engine::Vector3 p = t.position();
    if (p.x > this->bounds) t.setPosition(engine::Vector3(-this->bounds, p.y, p.z));
    this->moveStep();
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::awake() {
    Class6::Singleton<Self>::awake();
    // The shared speed is static and outlives the manager, so each game must write it again.
    // Otherwise a replay would begin at the raised speed of the last one.
    BeltState<Copy>::speed = speed;
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFound(), false, true);
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::start() {
    switcher = engine::world().template findObjectOfType<LoaderScript>();
    BeltState<Copy>::SetAREvent.raise(isInARMode);
    gate_.catchUp();
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::fixedUpdate() {
    if (!curruntFoodObject) return;
    // A food does not wrap as belt segments do. This limit is fixed and does not follow the food's
    // own bounds.
    if (curruntFoodObject->transform().position().x > 7.5f) endGame();
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::endGame() {
    if (curruntFoodObject) engine::world().destroy(curruntFoodObject->gameObject());
    // Cleared at once, so neither fixedUpdate nor Check can end the same game again while Lost
    // waits.
    curruntFoodObject.reset();
    this->startStep(Lost());
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::ButtonClick(int choice) {
    FoodType kind{};
    // A choice the copy rejects costs nothing. In FoodWhereDoesItComeFrom, 2 becomes Animals and 0
    // is ignored. In FoodAndItsComponents, 0 is Protiens, while 7 passes through, equals no named
    // kind and loses the game.
    if (Copy::choice(choice, kind)) Check(kind);
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::Check(FoodType foodType) {
    if (!curruntFoodObject) return;
    if (foodType != curruntFoodObject->foodType) {
        endGame();
        return;
    }
    ++Score;
    if (ScoreText)
        ScoreText->text = std::to_string(Score);
    else
        engine::reportUnsetField(*this, "ScoreText", engine::LogLevel::Warning);
    this->startStep(GoodJob());
    // Score rises by one at a time, so the equality test posts the win once in a run.
    if (Score == 10) rounds_.win();
    engine::world().destroy(curruntFoodObject->gameObject());
    // Cleared before Spawner, which can return early without setting a new food and would leave
    // the old reference in place.
    curruntFoodObject.reset();
    Spawner();
    // Belt segments and foods read the same static, so all of them speed up together. From 0.02,
    // ten right answers give 0.07.
    BeltState<Copy>::speed += 0.005f;
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::Spawner() {
    const int n = static_cast<int>(Foods.size());
    if (n == 0) {
        engine::log::error(this->describe() + ": field Foods holds no food template; no food comes");
        return;
    }
    int index = engine::random().range(0, n);
    // With one template the redraw loop below would never end once prevChoice is 0.
    if (n == 1) {
        // One template can only follow itself.
        if (!warnedTemplates_)
            engine::log::warning(this->describe() + ": field Foods holds one template; it comes every time");
        warnedTemplates_ = true;
    } else {
        while (index == prevChoice) index = engine::random().range(0, n);
    }
    // Keeps a template from coming twice running: with three templates and prevChoice 1, the draw
    // repeats until it gives 0 or 2. The starting -1 equals no index, so the first draw stands.
    prevChoice = index;
    const engine::Ref<engine::GameObject>& original = Foods[static_cast<size_t>(index)];
    if (!original) {
        engine::reportUnsetField(*this, ("Foods[" + std::to_string(index) + "]"), engine::LogLevel::Warning);
        return;
    }
    const engine::Vector3 at = spawnPoint ? spawnPoint->transform().position() : this->transform().position();
    engine::GameObject& copy =
        engine::world().instantiate(*original, at, engine::Quaternion::identity(), &this->gameObject());
    copy.setActive(true);
    copy.transform().localScale = engine::Vector3(0.25f, 0.25f, 0.25f);
    curruntFoodObject = copy.getComponent<Food>();
    // Without this component the copy could be neither judged nor missed, so it is removed from
    // the belt.
    if (!curruntFoodObject) {
        engine::log::error(this->describe() + ": food template " + original->name + " has no FoodObject");
        engine::world().destroy(copy);
        return;
    }
    if (FoodNameText) FoodNameText->text = curruntFoodObject->foodName;
}

template <class Self, class Food, class Copy>
engine::Step ManagerBody<Self, Food, Copy>::GoodJob() {
    // Check spawns the next food without waiting for this step, so the belt runs on while the
    // panel shows.
    kit::labelling::showRequired(*this, Good_Panel, "Good_Panel", true);
    co_await engine::seconds(0.5f);
    kit::labelling::showOptional(Good_Panel, false);
}

template <class Self, class Food, class Copy>
engine::Step ManagerBody<Self, Food, Copy>::Lost() {
    engine::vibrate();
    co_await engine::seconds(1.f);
    kit::labelling::showRequired(*this, Lost_Panel, "Lost_Panel", true);
    if (HighScore) HighScore->text = std::to_string(Score);
    rounds_.lose();
}

template <class Self, class Food, class Copy>
engine::Step ManagerBody<Self, Food, Copy>::fordelay() {
    co_await engine::seconds(0.5f);
    if (switcher)
        switcher->ReplayGameScene();
    else
        engine::log::error(this->describe() + ": no LoaderScript in the scene to replay the game");
}

template <class Self, class Food, class Copy>
void ManagerBody<Self, Food, Copy>::declareManager(engine::TypeBuilder<Self>& t, const char* switcherField) {
    // The name also sets the field's place: ldr is declared last, lsd right after Lost_Panel.
    const bool last = std::string_view(switcherField) == "ldr";
    t.field("FoodNameText", &Self::FoodNameText)
        .field("ScoreText", &Self::ScoreText)
        .field("HighScore", &Self::HighScore)
        .field("Good_Panel", &Self::Good_Panel)
        .field("Lost_Panel", &Self::Lost_Panel);
    if (!last) t.field(switcherField, &Self::switcher);
    t.field("isInARMode", &Self::isInARMode)
        .field("speed", &Self::speed)
        .field("Foods", &Self::Foods)
        .field("spawnPoint", &Self::spawnPoint)
        .field("curruntFoodObject", &Self::curruntFoodObject)
        .field("Score", &Self::Score)
        .field("prevChoice", &Self::prevChoice);
    if (last) t.field(switcherField, &Self::switcher);
    t.op("Continue", &Self::Continue)
        .op("ButtonClick", &Self::ButtonClick)
        .op("Spawner", &Self::Spawner)
        .op("Retry", &Self::Retry)
        .op("TrackFound", &Self::TrackFound)
        .op("GoodJob", &Self::GoodJob)
        .op("Lost", &Self::Lost)
        .op("fordelay", &Self::fordelay);
}

}  // namespace Class6::food_belt

namespace Class6 {
namespace W = FoodWhereDoesItComeFrom;
namespace C = FoodAndItsComponents;
// The member bodies are in this source file, so each copy must be instantiated here or users of
// the header fail to link. FoodObjectBody is whole in the header and needs no line.
template class food_belt::MoveBody<W::Copy>;
template class food_belt::ConveyorBody<W::Move>;
template class food_belt::ManagerBody<W::FoodManager, W::FoodObject, W::Copy>;
template class food_belt::MoveBody<C::Copy>;
template class food_belt::ConveyorBody<C::Move>;
template class food_belt::ManagerBody<C::FoodManager, C::FoodObject, C::Copy>;
}  // namespace Class6

namespace Class6::FoodUtility {

void Learn::fixedUpdate() {
    if (!world().input().getMouseButton(0)) return;
    // One UI hit or none gives true, two or more give false. The value then holds until a fixed
    // step finds the button down again.
    isOnUIElement = engine::Ui::of(world()).raycast(world().input().mousePosition()).size() < 2;
}

void Learn::onMouseDown() {
    if (isOnUIElement) kit::labelling::showRequired(*this, InfoPanel, "InfoPanel", true);
}

void Learn::declare(engine::TypeBuilder<Learn>& t) {
    t.field("InfoPanel", &Learn::InfoPanel)
        .field("_Canvas", &Learn::_Canvas)
        .field("isOnUIElement", &Learn::isOnUIElement);
}

}  // namespace Class6::FoodUtility

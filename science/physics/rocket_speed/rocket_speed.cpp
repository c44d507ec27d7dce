/*
 * Runs a speed puzzle: the player picks a distance on a slider and a time with the hammer, and the
 * pair must give the goal speed. QuestionSet draws the goal and fills the answer slots, while
 * SliderGraphRep and TimeSelect keep the picks in static counters that Launch compares with the
 * right slots. After a launch, a timed sequence draws the next question, respawns the diamonds and
 * unlocks Launch. Diamonds touched by the rocket raise the count that decides the win, and wrong
 * launches use up health.
 */
#include "science/physics/rocket_speed/rocket_speed.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "kit/draws/draws.h"
#include "kit/pointer/pointer_ray.h"

namespace engine {
std::span<const EnumName<Class9::GRM::Character>> EnumNames<Class9::GRM::Character>::names() {
    using T = Class9::GRM::Character;
    // The returned span only points at this table, so the table is static to outlive the call.
    static constexpr std::array<EnumName<T>, 2> kNames{{{"Rocket", T::Rocket}, {"Others", T::Others}}};
    return kNames;
}
}  // namespace engine

namespace Class9::GRM {

int QuestionSet::DiamondCount = 0;
int QuestionSet::HealthCount = 3;
// Counts from 1, with 0 for no choice yet: the distance slot at index 2 is stored here as 3.
// TimeSelect::Indix counts the same way.
int SliderGraphRep::indi = 0;
int TimeSelect::Indix = 0;
engine::InstanceSlot<Hammer, engine::InstancePolicy::FirstLive> Hammer::Instance;

namespace {

// The local static runs its initialiser once per process, so several components can call this and
// the reset is still registered a single time. The values inside repeat the definitions above and
// must change with them.
void registerCounterReset() {
    static const bool registered = [] {
        engine::registerStaticReset([] {
            QuestionSet::DiamondCount = 0;
            QuestionSet::HealthCount = 3;
            SliderGraphRep::indi = 0;
            TimeSelect::Indix = 0;
        });
        return true;
    }();
    (void)registered;
}

// Rounds to the nearest whole number instead of cutting off, so 59.99 prints as 60.
std::string whole(float v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

const engine::Color kChosen(0.30f, 0.74f, 0.36f);

}  // namespace

// ---- QuestionSet

void QuestionSet::awake() {
    registerCounterReset();
}

// The places are copied once into pos, without null entries, and ResetGame respawns from these
// copies. If no UI is found, rounds still go on, but the end calls are skipped.
void QuestionSet::start() {
    _UI = world().findObjectOfType<UI>(true);
    if (!_UI) engine::log::error(describe() + ": no Class9.GRM.UI in the scene: the game cannot end");
    pos.clear();
    for (const auto& p : Diamondpos)
        if (p) pos.push_back(p->transform().position());
    SetQuestion();
}

// Polls the counters, so Diamond and the sequences only change numbers and need not touch the
// texts.
void QuestionSet::fixedUpdate() {
    TextSet(HealthText.get(), std::to_string(HealthCount));
    TextSet(DiamondText.get(), std::to_string(DiamondCount));
}

// Win sends 2, Lose sends 0 or 1, and ResetGame sends 5 and then 6, so the animator's transitions
// must know these numbers.
void QuestionSet::setStatus(int status) {
    if (RocketAnimator)
        RocketAnimator->setInteger("Status", status);
    else
        engine::reportUnsetField(*this, "RocketAnimator");
}

void QuestionSet::setBack(bool back) {
    if (RocketAnimator) RocketAnimator->setBool("Back", back);
}

// The order matters: GetAnswer derives time and distance from the drawn speed, and SetText then
// reads all three values to fill the slots.
void QuestionSet::SetQuestion() {
    setBack(false);
    // At 10 km/h every wrong distance would be a multiple of the goal: with a choice to make, 20 and up.
    const int lowest = Distances.size() >= 2 ? 2 : 1;
    const int a = engine::random().rangeInclusive(lowest, 9);
    GetAnswer(10.f * static_cast<float>(a));
    RandomGoalSpeed = 10.f * static_cast<float>(a);
    SetText();
    engine::log::info("Result Speed : " + engine::formatGeneral(RandomGoalSpeed) +
                      " Distance : " + engine::formatGeneral(CorrectDistance) +
                      " Time : " + engine::formatGeneral(CorrectTime));
}

// Picks the time first and multiplies back, so the distance is a whole number. For 60 the fitting
// times are 2, 3, 4, 5 and 6, and drawing 4 gives a distance of 240. SetQuestion passes multiples
// of 10, so at least 2 and 5 fit.
void QuestionSet::GetAnswer(float Result) {
    const long result = std::lround(Result);
    const int t =
        kit::drawUntil([] { return engine::random().rangeInclusive(2, 8); },
                       [result](int v) { return result % v == 0; }, 1, "a time that divides the speed");
    CorrectTime = static_cast<float>(t);
    CorrectDistance = CorrectTime * Result;
}

void QuestionSet::SetText() {
    TextSet(Target.get(), whole(RandomGoalSpeed) + " Km/Hr");
    const int nd = static_cast<int>(Distances.size());
    const int nt = static_cast<int>(Times.size());
    const int d0 = nd > 0 ? engine::random().range(0, nd) : 0;
    const int t0 = nt > 0 ? engine::random().range(0, nt) : 0;

    const long right = std::lround(CorrectDistance);
    const long speed = std::lround(RandomGoalSpeed);
    std::vector<long> wrong;
    // Multiples of the goal speed are left out, because a whole number of hours would make them a
    // second right answer. At 60, the distances 70 and 100 qualify but 120 does not, since 120 in
    // 2 hours is also 60. Testing speed <= 0 first keeps the remainder from dividing by zero.
    for (long d = 30; d <= 390; d += 10)
        if (d != right && (speed <= 0 || d % speed != 0)) wrong.push_back(d);
    for (int i = 0; i < nd; ++i) {
        const engine::Ref<engine::TextMesh>& slot = Distances[static_cast<size_t>(i)];
        long shown = right;
        if (i == d0) {
            WinPositionDistance = d0;
        } else if (!wrong.empty()) {
            // Each slot draws on its own, so two wrong slots may show the same distance.
            shown = wrong[static_cast<size_t>(engine::random().range(0, static_cast<int>(wrong.size())))];
        } else {
            engine::log::warning(describe() + ": no wrong distance fits the goal speed " +
                                 whole(RandomGoalSpeed));
            // Reached when every candidate is a multiple of the goal, as at 10; this draws from
            // the same span, 30 to 390.
            shown = 10L * engine::random().rangeInclusive(3, 39);
        }
        if (slot)
            slot->text = std::to_string(shown);
        else
            engine::reportUnsetField(*this, "Distances");
    }
    const int rightTime = static_cast<int>(std::lround(CorrectTime));
    for (int j = 0; j < nt; ++j) {
        const engine::Ref<engine::TextMesh>& slot = Times[static_cast<size_t>(j)];
        int shown = rightTime;
        if (j == t0)
            WinPositionTime = t0;
        else
            shown = kit::drawOtherThan(2, 9, rightTime);
        if (slot)
            slot->text = std::to_string(shown);
        else
            engine::reportUnsetField(*this, "Times");
    }
}

// The picks count from 1 and the right positions from 0, hence the + 1: a right distance at index
// 2 needs indi 3. An unmade choice, 0, therefore matches no drawn slot.
void QuestionSet::Launch() {
    if (Block) return;
    engine::log::info(std::to_string(WinPositionDistance) +
                      " == " + std::to_string(SliderGraphRep::indi - 1) + " : " +
                      std::to_string(WinPositionTime) + " == " + std::to_string(TimeSelect::Indix - 1));
    if (SliderGraphRep::indi == WinPositionDistance + 1 && TimeSelect::Indix == WinPositionTime + 1) {
        engine::log::info("correct");
        Win();
    } else {
        engine::log::info("lose ");
        Lose();
    }
    // Win and Lose only start sequences that wait before resetting, so this lock holds until
    // ResetGame lifts it.
    Block = true;
}

void QuestionSet::Win() {
    engine::log::info("Win");
    setStatus(2);
    startStep(WinSequence());
}

// ResetGame is started and not awaited, so the new question is drawn while the reset still has its
// own waits ahead. The tenth diamond is enough to end the game, but only after a correct launch,
// as the count is tested nowhere else.
engine::Step QuestionSet::WinSequence() {
    co_await engine::seconds(2.f);
    startStep(ResetGame());
    SetQuestion();
    engine::log::info("Win Sequence ");
    if (DiamondCount > 9) {
        engine::log::info("Win Sequence in ");
        HealthCount = 3;
        DiamondCount = 0;
        if (_UI) _UI->GameWin();
    }
}

// Health drops at once, while the end of the game is judged two seconds later in LoseSequence.
// Starting from 3, the third wrong launch brings it to 0.
void QuestionSet::Lose() {
    engine::log::info("Lose");
    setStatus(engine::random().rangeInclusive(0, 1));
    HealthCount -= 1;
    startStep(LoseSequence());
}

engine::Step QuestionSet::LoseSequence() {
    co_await engine::seconds(2.f);
    startStep(ResetGame());
    SetQuestion();
    if (HealthCount <= 0) {
        // Both counters are restored before the end panel is called, so the next game starts with
        // fresh values.
        DiamondCount = 0;
        HealthCount = 3;
        if (_UI) _UI->GameOver();
    }
}

// Replaces the leftover diamonds with a full set, then unlocks Launch as its last act. With the
// two seconds already spent in the calling sequence, a launch blocks the next one for about five
// seconds.
engine::Step QuestionSet::ResetGame() {
    setStatus(5);
    co_await engine::seconds(2.f);
    // The member Diamond hides the type of the same name inside this class, so the type needs its
    // full name.
    for (Class9::GRM::Diamond* d : world().findObjectsOfType<Class9::GRM::Diamond>())
        world().destroy(d->gameObject());
    if (Diamond) {
        const engine::Quaternion rotation = transform().rotation();
        for (const engine::Vector3& p : pos) {
            engine::GameObject& made = world().instantiate(*Diamond, p, rotation, &gameObject());
            made.setActive(true);
        }
    } else {
        engine::reportUnsetField(*this, "Diamond");
    }
    co_await engine::seconds(1.f);
    setStatus(6);
    Block = false;
}

float QuestionSet::GoalSpeedGenerator(int x, int y) {
    const float speed = 10.f * static_cast<float>(engine::random().rangeInclusive(x, y));
    GetAnswer(speed);
    return speed;
}

void QuestionSet::TextSet(engine::Text* field, const std::string& text) {
    if (field) field->setText(text);
}

void QuestionSet::declare(engine::TypeBuilder<QuestionSet>& t) {
    t.field("Distances", &QuestionSet::Distances)
        .field("Times", &QuestionSet::Times)
        .field("Block", &QuestionSet::Block)
        .field("_UI", &QuestionSet::_UI)
        .field("Target", &QuestionSet::Target)
        .field("DiamondText", &QuestionSet::DiamondText)
        .field("HealthText", &QuestionSet::HealthText)
        .field("Diamond", &QuestionSet::Diamond)
        .field("RandomGoalSpeed", &QuestionSet::RandomGoalSpeed)
        .field("CorrectDistance", &QuestionSet::CorrectDistance)
        .field("CorrectTime", &QuestionSet::CorrectTime)
        .field("WinPositionDistance", &QuestionSet::WinPositionDistance)
        .field("WinPositionTime", &QuestionSet::WinPositionTime)
        .field("RocketAnimator", &QuestionSet::RocketAnimator)
        .field("Diamondpos", &QuestionSet::Diamondpos)
        .op("SetQuestion", &QuestionSet::SetQuestion)
        .op("SetText", &QuestionSet::SetText)
        .op("Launch", &QuestionSet::Launch)
        .op("Win", &QuestionSet::Win)
        .op("Lose", &QuestionSet::Lose);
}

// ---- SliderGraphRep

void SliderGraphRep::awake() {
    registerCounterReset();
    // A choice kept from an earlier visit shows at once.
    for (size_t i = 0; i < SlideBlocks.size(); ++i)
        if (SlideBlocks[i])
            SlideBlocks[i]->material().color = static_cast<int>(i) < indi ? kChosen : engine::Color::white();
}

void SliderGraphRep::update() {
    SlidingMethod();
}

// Holding the pointer on a block selects it, so dragging across the blocks moves the choice along.
// Pos is indexed by indi itself: entry 0 is the head's place with nothing chosen, and Pos needs
// one entry more than there are distances.
void SliderGraphRep::SlidingMethod() {
    kit::PointerQuery held;
    held.moment = kit::PointerMoment::Held;
    if (Slideblock* block = kit::pointerHit<Slideblock>(held)) {
        inst = &block->gameObject();
        SliderSet(block->ThisIndex);
    }
    if (indi >= 0 && static_cast<size_t>(indi) < Pos.size() && Pos[static_cast<size_t>(indi)] && SliderHead) {
        SliderHead->transform().setPosition(Pos[static_cast<size_t>(indi)]->transform().position());
    } else if (!warned_) {
        // This runs every frame, so the flag limits the message to one per component; the head
        // stays where it was.
        warned_ = true;
        engine::log::error(describe() + ": no head position " + std::to_string(indi) + " (or no SliderHead)");
    }
}

void SliderGraphRep::SlideReset() {
    for (const auto& r : SlideBlocks)
        if (r) r->material().color = engine::Color::white();
}

// Clears all the blocks before lighting the first breakindex of them, so moving from 5 back to 3
// leaves blocks 4 and 5 white.
void SliderGraphRep::SliderSet(int breakindex) {
    SlideReset();
    for (int i = 0; i < breakindex && static_cast<size_t>(i) < SlideBlocks.size(); ++i)
        if (SlideBlocks[static_cast<size_t>(i)])
            SlideBlocks[static_cast<size_t>(i)]->material().color = kChosen;
    indi = breakindex;
}

void SliderGraphRep::declare(engine::TypeBuilder<SliderGraphRep>& t) {
    t.field("SlideBlocks", &SliderGraphRep::SlideBlocks)
        .field("inst", &SliderGraphRep::inst)
        .field("SliderHead", &SliderGraphRep::SliderHead)
        .field("Pos", &SliderGraphRep::Pos)
        .op("SliderSet", &SliderGraphRep::SliderSet)
        .op("SlideReset", &SliderGraphRep::SlideReset);
}

void Slideblock::declare(engine::TypeBuilder<Slideblock>& t) {
    t.field("ThisIndex", &Slideblock::ThisIndex);
}

// ---- TimeSelect and Hammer

void TimeSelect::onMouseDown() {
    registerCounterReset();
    // IndexThis counts from 1 and the hammer's positions from 0, so slot 1 uses position 0.
    if (Hammer::Instance)
        Hammer::Instance->Set(IndexThis - 1);
    else
        engine::log::error(describe() + ": no hammer in the scene");
    engine::log::info(std::to_string(IndexThis));
    // Stored even when there is no hammer, so the choice still counts in Launch.
    Indix = IndexThis;
}

void TimeSelect::declare(engine::TypeBuilder<TimeSelect>& t) {
    t.field("IndexThis", &TimeSelect::IndexThis);
}

void Hammer::awake() {
    Instance.offer(this);
}

void Hammer::start() {
    // A slot kept from an earlier visit shows at once.
    if (TimeSelect::Indix > 0 && Instance.get() == this) Set(TimeSelect::Indix - 1);
}

void Hammer::onDestroy() {
    // The static slot outlives this object, so it must be given up here.
    Instance.release(this);
}

// A bad index or an empty entry is logged and leaves the hammer in place.
void Hammer::Set(int Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= Pos.size() || !Pos[static_cast<size_t>(Index)]) {
        engine::log::error(describe() + ": no hammer position " + std::to_string(Index));
        return;
    }
    transform().setPosition(Pos[static_cast<size_t>(Index)]->transform().position());
}

void Hammer::declare(engine::TypeBuilder<Hammer>& t) {
    t.field("Pos", &Hammer::Pos).op("Set", &Hammer::Set);
}

// ---- Diamond, Enums, SpeedCAl

void Diamond::onTriggerEnter(engine::Collider& other) {
    if (!gameObject().activeInHierarchy()) return;
    // The collider may sit on a child of the rocket, so the object carrying its rigidbody is
    // searched as well. Anything without an Enums marked Rocket leaves the diamond untouched.
    Enums* kind = other.gameObject().getComponent<Enums>();
    if (!kind && other.attachedRigidbody())
        kind = other.attachedRigidbody()->gameObject().getComponent<Enums>();
    if (!kind || kind->TypeOfObject != Character::Rocket) return;
    QuestionSet::DiamondCount += 1;
    // Gone at once, so a second collider of the rocket in the same step finds nothing to take.
    gameObject().setActive(false);
    world().destroy(gameObject());
}

// Nothing to bind, as a diamond takes all it needs from the collider it meets.
void Diamond::declare(engine::TypeBuilder<Diamond>&) {}

void Enums::declare(engine::TypeBuilder<Enums>& t) {
    t.field("TypeOfObject", &Enums::TypeOfObject);
}

void SpeedCAl::declare(engine::TypeBuilder<SpeedCAl>& t) {
    t.op("SpeedCalculation", &SpeedCAl::SpeedCalculation);
}

}  // namespace Class9::GRM

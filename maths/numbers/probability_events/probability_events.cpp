/*
 * Runs a quiz on probability events and animates the models it places. Continuing the frame's
 * start panel calls Spawn, which places a model and starts TextSet; after a delay that writes the
 * question and options and opens answering through Spawned. Checkanswer closes answering again and
 * either moves on to the next event or starts Sequence, which records the result and shows the
 * end. index already points past the event on screen, which the end test depends on. The coin, die
 * and card models start their own motion after a shorter delay.
 */
#include "maths/numbers/probability_events/probability_events.h"

#include <array>
#include <cstddef>
#include <span>

#include "engine/core/field_check.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "kit/minigame/ui_manager.h"

namespace engine {

// Ties the enum's values to their text names. A template specialization must be declared before
// any use that would instantiate it, so keep this ahead of Enums::declare.
template <>
struct EnumNames<Class9::Proabability::Objecttype> {
    static std::span<const EnumName<Class9::Proabability::Objecttype>> names() {
        static constexpr std::array<EnumName<Class9::Proabability::Objecttype>, 2> kNames{{
            {"Plane", Class9::Proabability::Objecttype::Plane},
            {"other", Class9::Proabability::Objecttype::other},
        }};
        // The returned span does not own its elements; kNames is static so that they outlive the
        // call.
        return kNames;
    }
};

}  // namespace engine

namespace Class9::Proabability {

void Enums::declare(engine::TypeBuilder<Enums>& t) {
    t.field("Type", &Enums::Type);
}

// ---- EventSpawner ------------------------------------------------------------------------------

void EventSpawner::awake() {
    round_.owner = describe();
}

// Nothing is placed here, since the first event waits for DoAtContinue. Without a UIManager there
// is no subscription, and the quiz does not begin.
void EventSpawner::start() {
    UIManager* frame = UIManager::Instance.get();
    if (!frame) {
        engine::log::error(describe() +
                           ": the scene has no Class9.Proabability.UIManager; no event is placed");
        return;
    }
    frame->DoAtContinue.subscribe(this, &EventSpawner::Spawn);
}

// Places the event at index and then advances index. A call with no events, or past the last one,
// is logged and changes nothing.
void EventSpawner::Spawn() {
    if (Events.empty()) {
        engine::log::error(describe() + ": field Events is empty; there is nothing to place");
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= Events.size()) {
        engine::log::error(describe() + ": Spawn past the last event (" + std::to_string(index) + " of " +
                           std::to_string(Events.size()) + ")");
        return;
    }
    // The first event has no predecessor to clear away.
    if (index > 0) ClearPrevious(index);
    const Event& e = Events[static_cast<std::size_t>(index)];
    if (e.Model) {
        engine::Transform& at = transform();
        preveventmodel =
            &world().instantiate(*e.Model, at.position(), engine::Quaternion::identity(), &gameObject());
    } else {
        engine::log::error(describe() + ": Events[" + std::to_string(index) + "].Model is not set");
        preveventmodel = nullptr;
    }
    // The event's number is passed by value before index moves on, so the delayed step still
    // writes the text of the model just placed: the first call passes 0 and leaves index at 1.
    startStep(TextSet(index));
    ++index;
}

// Blanks the labels as well as destroying the model, so the old question does not stand beside the
// new model during the delay. The argument is unused.
void EventSpawner::ClearPrevious(int) {
    if (preveventmodel) world().destroy(*preveventmodel);
    preveventmodel = nullptr;
    setLabel(question, "", "question");
    for (std::size_t k = 0; k < Options.size(); ++k)
        setLabel(Options[k], "", "Options[" + std::to_string(k) + "]");
}

engine::Step EventSpawner::TextSet(int i) {
    co_await engine::seconds(kQuestionDelay);
    // Checked again after the wait, since Events is a public list that could have changed
    // meanwhile.
    if (i < 0 || static_cast<std::size_t>(i) >= Events.size()) co_return;
    setLabel(question, Events[static_cast<std::size_t>(i)].Question, "question");
    OptionSet(i);
    // Set last, so an answer is accepted once the question and its options are on screen, and not
    // during the delay.
    Spawned = true;
}

void EventSpawner::OptionSet(int current) {
    if (Options.empty()) {
        engine::reportUnsetField(*this, "Options");
        return;
    }
    if (current < 0 || static_cast<std::size_t>(current) >= Events.size()) return;
    engine::Random& rng = engine::random();
    // The right answer's slot is drawn anew for the event, and Checkanswer compares the pressed
    // option with it. The empty list was ruled out above, so there is a slot to draw.
    rightanswerindex = rng.range(0, static_cast<int>(Options.size()));
    for (std::size_t k = 0; k < Options.size(); ++k) {
        const std::string field = "Options[" + std::to_string(k) + "]";
        if (static_cast<int>(k) == rightanswerindex) {
            setLabel(Options[k], Events[static_cast<std::size_t>(current)].Answer, field);
            continue;
        }
        // The numerator is at most 6 and the denominator at least 7, so a filler such as 3/17 lies
        // between 0 and 1, as a probability must.
        const int p = rng.rangeInclusive(1, 6);
        const int q = rng.rangeInclusive(7, 39);
        setLabel(Options[k], std::to_string(p) + "/" + std::to_string(q), field);
    }
}

// Ignores presses until TextSet has opened answering, and takes one answer for each opening.
void EventSpawner::Checkanswer(int indexthis) {
    if (!Spawned) return;
    if (indexthis == rightanswerindex) {
        prompt("Good job");
        // index was advanced when the current event was placed, so with three events it equals 3
        // while the third is being answered, and a right answer then wins.
        if (static_cast<std::size_t>(index) == Events.size())
            startStep(Sequence(true));
        else
            Spawn();
    } else {
        startStep(Sequence(false));
    }
    // Clearing this after Spawn is harmless to the next event, because TextSet sets it again only
    // after its delay. After a wrong answer it blocks further presses.
    Spawned = false;
}

// The result goes to round_ at once, while the end panel waits kGameOverDelay, which leaves time
// for the one-second prompt.
engine::Step EventSpawner::Sequence(bool state) {
    prompt(state ? "Good job" : "Wrong Answer");
    if (state)
        round_.win();
    else
        round_.lose();
    co_await engine::seconds(kGameOverDelay);
    // The frame is looked up after the wait instead of being held across it, so one that has gone
    // by then is noticed.
    if (UIManager* frame = UIManager::Instance.get())
        frame->GameOverUI(state);
    else
        engine::log::error(describe() + ": the scene has no Class9.Proabability.UIManager to show the end");
}

// Without a frame the message goes to the log, so the feedback can still be read there.
void EventSpawner::prompt(const std::string& message) {
    if (UIManager* frame = UIManager::Instance.get())
        frame->PromtMessage(message, kPromptSeconds);
    else
        engine::log::error(describe() + ": the scene has no Class9.Proabability.UIManager to show \"" +
                           message + "\"");
}

// The field name serves the report alone; an unset label is reported and the remaining labels are
// still written.
void EventSpawner::setLabel(const engine::Ref<engine::Text>& label, const std::string& text,
                            const std::string& field) {
    if (label)
        label->setText(text);
    else
        engine::reportUnsetField(*this, field);
}

void EventSpawner::declare(engine::TypeBuilder<EventSpawner>& t) {
    t.field("Events", &EventSpawner::Events)
        .field("question", &EventSpawner::question)
        .field("Options", &EventSpawner::Options)
        .field("index", &EventSpawner::index)
        .field("rightanswerindex", &EventSpawner::rightanswerindex)
        .field("preveventmodel", &EventSpawner::preveventmodel)
        .field("Spawned", &EventSpawner::Spawned)
        .op("Spawn", &EventSpawner::Spawn)
        .op("ClearPrevious", &EventSpawner::ClearPrevious)
        .op("OptionSet", &EventSpawner::OptionSet)
        .op("Checkanswer", &EventSpawner::Checkanswer);
}

// ---- models ------------------------------------------------------------------------------------

namespace {

// The model's torque and push, once each, in world axes.
void toss(engine::Rigidbody& body, const engine::Vector3& torque) {
    body.addTorque(torque, engine::ForceMode::Force);
    body.addForce(engine::Vector3(0.f, 500.f, 0.f), engine::ForceMode::Force);
}

constexpr float kModelDelay = 2.f;

}  // namespace

// The body may be missing here; Roll tests for that before it tosses the coin.
void Coin::awake() {
    coin = gameObject().getComponent<engine::Rigidbody>();
}

engine::Step Coin::Roll() {
    co_await engine::seconds(kModelDelay);
    if (!coin) {
        engine::log::error(describe() + ": the coin has no Rigidbody to toss");
        co_return;
    }
    // The factor gives a torque from 100,000 to 9,999,000 about x, so the strength varies but the
    // direction of spin does not.
    const int n = engine::random().rangeInclusive(100, 9999);
    toss(*coin, engine::Vector3(static_cast<float>(n) * 1000.f, 0.f, 0.f));
}

void Coin::declare(engine::TypeBuilder<Coin>& t) {
    t.field("coin", &Coin::coin);
}

void Dice::awake() {
    dice = gameObject().getComponent<engine::Rigidbody>();
}

engine::Step Dice::Roll() {
    co_await engine::seconds(kModelDelay);
    if (!dice) {
        engine::log::error(describe() + ": the die has no Rigidbody to roll");
        co_return;
    }
    engine::Random& rng = engine::random();
    // Both draws include negative numbers, so the die can turn either way about x and z, with
    // torques from -10,000 to 9,000. A draw of 0 adds no torque on that axis.
    const int a = rng.rangeInclusive(-10, 9);
    const int b = rng.rangeInclusive(-10, 9);
    toss(*dice, engine::Vector3(static_cast<float>(a) * 1000.f, 0.f, static_cast<float>(b) * 1000.f));
}

void Dice::declare(engine::TypeBuilder<Dice>& t) {
    t.field("dice", &Dice::dice);
}

engine::Step Card::Draw() {
    co_await engine::seconds(kModelDelay);
    // Looked up after the delay, so Anim stays as it was until the card is about to be drawn.
    Anim = gameObject().getComponent<engine::Animator>();
    if (!Anim) {
        engine::log::error(describe() + ": the card has no Animator to draw it");
        co_return;
    }
    Anim->setEnabled(true);
}

void Card::declare(engine::TypeBuilder<Card>& t) {
    t.field("Anim", &Card::Anim).field("Question", &Card::Question).field("RightAnswer", &Card::RightAnswer);
}

// ---- face sensors and spinners -----------------------------------------------------------------

void Diceside::onTriggerStay(engine::Collider& other) {
    // Only the floor counts; a die touching a coin or another die has no marker and counts as other.
    const Enums* marker = other.gameObject().getComponent<Enums>();
    if (!marker || marker->Type != Objecttype::Plane) return;
    // Contact time is summed frame by frame, and f turns true at one second: at 0.02 seconds a
    // call, that takes about 50 calls.
    t += world().time().deltaTime();
    if (t >= 1.f) f = true;
}

// Clears the flag along with the time, so f has to be earned again from zero.
void Diceside::onTriggerExit(engine::Collider&) {
    t = 0.f;
    f = false;
}

void Diceside::declare(engine::TypeBuilder<Diceside>& b) {
    b.field("t", &Diceside::t).field("f", &Diceside::f);
}

// Draws a turning rate for each axis between -Speed and Speed, once. A later change of Speed has
// no effect on it, and a Speed of 0 leaves the object still.
void Rottor::start() {
    engine::Random& rng = engine::random();
    const float x = rng.range(-Speed, Speed);
    const float y = rng.range(-Speed, Speed);
    const float z = rng.range(-Speed, Speed);
    rotation = engine::Vector3(x, y, z);
}

void Rottor::update() {
    // Scaling by the frame time makes rotation a rate per second, independent of the frame rate.
    transform().rotate(rotation * world().time().deltaTime());
}

void Rottor::declare(engine::TypeBuilder<Rottor>& t) {
    t.field("Speed", &Rottor::Speed).field("rotation", &Rottor::rotation);
}

// Speed is read on each update, so unlike in Rottor a change takes effect at once.
void iorroor::update() {
    transform().rotate(engine::Vector3(Speed * world().time().deltaTime(), 0.f, 0.f));
}

void iorroor::declare(engine::TypeBuilder<iorroor>& t) {
    t.field("Speed", &iorroor::Speed);
}

}  // namespace Class9::Proabability

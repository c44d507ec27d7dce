/*
 * Runs a coin hunt in which the height set on a slider has to match the coin on show. Spawner
 * places a coin and writes its area prompt, Parallelogram turns the slider into a height and a
 * turned figure, and Player::Grab compares that height with the coin's value before it starts a
 * move. The coin scores itself from its own trigger while the player is marked as grabbed, and
 * after a pause Grabbing asks Spawner for the next coin. The parts reach each other through
 * Instance slots offered in awake.
 */
#include "maths/geometry/parallelogram_coins/parallelogram_coins.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/quaternion.h"
#include "kit/draws/draws.h"
#include "kit/minigame/ui_manager.h"

namespace Class9::Parallel {

namespace {

// The least horizontal distance a move divides by, so a coin straight above is reached.
constexpr float kLeastDistance = 0.1f;

// Returns null after logging when the scene has no UIManager; callers test for that and skip only
// their UI work.
UIManager* frame(const engine::Behaviour& who) {
    UIManager* f = UIManager::Instance.get();
    if (!f) engine::log::error(who.describe() + ": no Class9.Parallel.UIManager in the scene");
    return f;
}

}  // namespace

// ---- kinds ----

void Enums::declare(engine::TypeBuilder<Enums>& t) {
    t.field("ObjectType", &Enums::ObjectType);
}

// ---- the coin ----

void Collectible::onTriggerStay(engine::Collider& other) {
    auto* kind = other.gameObject().getComponent<Enums>();
    if (!kind) return;
    Parallelogram* figure = Parallelogram::Instance.get();
    // The test repeats while the two overlap, so a coin the player already touched can still be
    // collected once grabbed turns true.
    if (kind->ObjectType != Type::Player || !Player::grabbed || !figure) return;
    // The slider can still move while the player travels, so the height is compared again here; a
    // mismatch leaves the coin in place.
    if (figure->height() != static_cast<float>(value)) return;
    if (UIManager* f = frame(*this)) {
        f->SetScore(1);
        f->PromtMessage("Good Job", 1.f);
        // Read after SetScore, so the coin just collected counts towards the 10 that ends the
        // game.
        if (f->_scoreandhealthmanager.GameCurrentScore > 9) f->GameOverUI(true);
    }
    world().destroy(gameObject());
}

void Collectible::declare(engine::TypeBuilder<Collectible>& t) {
    t.field("value", &Collectible::value);
}

// ---- the spawner ----

std::string coinPrompt(float n) {
    // The area is the height times a fixed 20: n = 3 asks for 60.
    return "Area Should be <size=150><color=cyan>" + engine::formatGeneral(n * 20.f) +
           "M\u00b2</color></size> ,For you to collect the coin";
}

void Spawner::awake() {
    Instance.offer(this);
}

// Fills usable_ and CorrespondingArea side by side, so one index fits both; a point that is
// skipped enters neither.
void Spawner::start() {
    CorrespondingArea.clear();
    usable_.clear();
    for (size_t i = 0; i < SpawnPoints.size(); ++i) {
        const auto& point = SpawnPoints[i];
        if (!point) {
            engine::log::error(describe() + ": field SpawnPoints[" + std::to_string(i) + "] is gone");
            continue;
        }
        int n = 0;
        const std::string& name = point->name;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
        // The whole name has to parse: "12" gives 12, while "12a", " 12" and an empty name are
        // refused.
        if (ec != std::errc() || end != name.data() + name.size()) {
            engine::log::error(describe() + ": spawn point \"" + name +
                               "\" is not named by a whole number: skipped");
            continue;
        }
        usable_.push_back(point);
        CorrespondingArea.push_back(static_cast<float>(n));
    }
    Routine();
}

void Spawner::Routine() {
    const int n = static_cast<int>(usable_.size());
    if (n < 2) {
        engine::log::error(
            describe() + ": " + std::to_string(n) +
            " usable spawn points; two are needed for a coin never to stand where the last one did");
        return;
    }
    if (!engine::fieldSet(*this, Collectible, "Collectible")) return;
    // RandomNumber carries the last coin's index into the next draw, which is why one usable point
    // is not enough.
    const int i = kit::drawOtherThan(0, n, RandomNumber);
    RandomNumber = i;
    const engine::Vector3 at = usable_[static_cast<size_t>(i)]->transform().position();
    engine::GameObject& coin = world().instantiate(*Collectible, &gameObject());
    coin.transform().setPosition(at);
    coin.transform().setRotation(engine::Quaternion::identity());
    coin.setActive(true);
    // Inside Spawner the bare name Collectible means the field, so the component type needs its
    // qualified name.
    temp = coin.getComponent<Class9::Parallel::Collectible>();
    const float N = CorrespondingArea[static_cast<size_t>(i)];
    if (temp)
        temp->value = static_cast<int>(N);
    else
        engine::log::error(describe() + ": field Collectible carries no Class9.Parallel.Collectible");
    if (engine::fieldSet(*this, QuestionToSpawn, "QuestionToSpawn")) QuestionToSpawn->text = coinPrompt(N);
}

void Spawner::declare(engine::TypeBuilder<Spawner>& t) {
    t.field("SpawnPoints", &Spawner::SpawnPoints)
        .field("Collectible", &Spawner::Collectible)
        .field("QuestionToSpawn", &Spawner::QuestionToSpawn)
        .op("Routine", &Spawner::Routine);
}

// ---- the figure ----

void Parallelogram::awake() {
    Instance.offer(this);
}

float Parallelogram::height() const {
    return Height ? Height->maxValue() - Height->value() : 0.f;
}

void Parallelogram::update() {
    if (!engine::fieldSet(*this, Height, "Height")) return;
    // Stopping one below the maximum keeps the height read-out at 1 or more. std::clamp needs its
    // low bound not to exceed its high one, so the slider has to span at least 1.
    const float v = std::clamp(Height->value(), Height->minValue(), Height->maxValue() - 1.f);
    if (v != Height->value()) Height->setValue(v);
    if (SliderText) SliderText->setText(engine::formatGeneral(height()) + " M");
    const engine::Vector3 o = transform().position();
    // With a maximum of 10 and a value of 4 the read-out is 6 and the turn is 0.4 * 180 = 72
    // degrees.
    const float turn = Height->maxValue() != 0.f ? v / Height->maxValue() * 180.f : 0.f;
    for (auto& side : Sides)
        if (side) side->transform().setEulerAngles({o.x, turn, o.z});
    if (SideLine && toSideLine) SideLine->transform().setPosition(toSideLine->transform().position());
}

void Parallelogram::declare(engine::TypeBuilder<Parallelogram>& t) {
    t.field("Height", &Parallelogram::Height)
        .field("Sides", &Parallelogram::Sides)
        .field("SliderText", &Parallelogram::SliderText)
        .field("SideLine", &Parallelogram::SideLine)
        .field("toSideLine", &Parallelogram::toSideLine);
}

// ---- the player ----

void Player::awake() {
    Instance.offer(this);
    // grabbed is static and outlives this object, so a move cut short by a scene change would
    // otherwise leave it true.
    grabbed = false;
}

void Player::start() {
    if (UIManager* f = frame(*this)) f->SetHealth(0);
}

void Player::Grab() {
    // Stays set until Grabbing ends, so a second press cannot start a second move on top of the
    // first.
    if (pressed) return;
    Spawner* spawner = Spawner::Instance.get();
    Parallelogram* figure = Parallelogram::Instance.get();
    if (!spawner || !spawner->temp || !figure) {
        engine::log::error(describe() + ": Grab: no coin or no figure in the scene");
        return;
    }
    // The floats are compared exactly: with a maximum of 10, a slider at 4 matches a coin of 6,
    // while one at 6.5 reads 3.5 and matches no whole value.
    if (figure->height() != static_cast<float>(spawner->temp->value)) {
        if (UIManager* f = frame(*this)) {
            f->PromtMessage("Wrong Answer", 1.f);
            f->SetHealth(1);
            if (f->_scoreandhealthmanager.Health <= 0) f->GameOverUI(false);
        }
        return;
    }
    pressed = true;
    startStep(Grabbing());
}

engine::Step Player::Grabbing() {
    grabbed = true;
    Spawner* spawner = Spawner::Instance.get();
    const engine::Vector3 start = transform().position();
    engine::Vector3 target = start;
    if (spawner && spawner->temp) {
        const engine::Vector3 c = spawner->temp->transform().position();
        target = engine::Vector3(c.x, c.y, start.z);
    }
    // The captured references stay valid across co_await because start and target live in the
    // coroutine's own frame.
    auto place = [&](float t) {
        const float k = std::clamp(t, 0.f, 1.f);
        transform().setPosition(start + (target - start) * k);
    };
    float t = 0.f;
    place(t);
    co_await engine::nextFrame();
    // Gives about 0.1 units of horizontal travel a frame: 2 units make a step of 1 / 20 = 0.05.
    // With no horizontal travel the least distance makes the step 1, a single move.
    const float step = 1.f / (std::max(std::fabs(start.x - target.x), kLeastDistance) * 10.f);
    for (t += step; t <= 1.f; t += step) {
        place(t);
        co_await engine::nextFrame();
    }
    // Interpolation clamps t, so the move ends on the coin even when the sum of steps passes 1
    // just short of it (three steps of a third add up to a little over 1).
    place(1.f);
    co_await engine::nextFrame();
    // grabbed stays true during this rest, which leaves the coin's trigger time to notice the
    // player.
    co_await engine::seconds(2.f);
    // Looked up again because the spawner may have gone during the wait. pressed is cleared after
    // the new coin is placed, so the next Grab is judged against that one.
    if (Spawner* s = Spawner::Instance.get()) s->Routine();
    grabbed = false;
    pressed = false;
}

void Player::declare(engine::TypeBuilder<Player>& t) {
    t.op("Grab", &Player::Grab);
}

}  // namespace Class9::Parallel

namespace engine {
namespace {
// The size is written out, so a new Type needs a row here and a larger count. names() hands out a
// span into this array, which therefore has to be static.
const std::array<EnumName<Class9::Parallel::Type>, 4> kTypes = {{
    {"Collectible", Class9::Parallel::Type::Collectible},
    {"Base", Class9::Parallel::Type::Base},
    {"Player", Class9::Parallel::Type::Player},
    {"Etc", Class9::Parallel::Type::Etc},
}};
}  // namespace
std::span<const EnumName<Class9::Parallel::Type>> EnumNames<Class9::Parallel::Type>::names() {
    return kTypes;
}
}  // namespace engine

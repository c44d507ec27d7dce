/*
 * Plays a three-lane pushing match against the clock. Taps and a repeating timer both end in
 * spawn(), which puts an object at a lane's entrance only if its PositionHolder reports it free.
 * Movement then drives the object along y until a Destroyer at a lane end removes it and, where it
 * counts, adds a point through the ForceController singleton. The countdown ticks inside update()
 * and calls finish() when it expires, which gives the verdict and freezes time. LearnScript is a
 * separate two-body demonstration that shares only the lane constraints.
 */
#include "science/physics/push_game/push_game.h"

#include <algorithm>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "kit/pointer/pointer_ray.h"

namespace Class8 {

namespace {

bool isPusher(const engine::GameObject& o) {
    return o.compareTag("Red") || o.compareTag("White");
}

// The object a collider moves with: its body's, else its own.
engine::GameObject& carrier(engine::Collider& c) {
    // A collider may sit on a child of the body, so tags and entries are compared on the body's
    // object.
    if (engine::Rigidbody* body = c.attachedRigidbody()) return body->gameObject();
    return c.gameObject();
}

}  // namespace

// ---- PositionHolder

bool PositionHolder::canSpawn() {
    // A destroyed object's reference tests false. Without this sweep, an object destroyed inside
    // could hold the entrance for good, since no exit might ever take it out.
    std::erase_if(inside_, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    _CanSpawn = inside_.empty();
    return _CanSpawn;
}

void PositionHolder::update() {
    canSpawn();
}

void PositionHolder::onTriggerEnter(engine::Collider& other) {
    engine::log::info("TriggerEnter");
    engine::GameObject& o = carrier(other);
    if (!isPusher(o)) return;
    // The same object may be listed more than once: one with two colliders enters twice and then
    // needs two exits before the entrance is free.
    inside_.emplace_back(&o);
    _CanSpawn = false;
}

void PositionHolder::onTriggerExit(engine::Collider& other) {
    engine::log::info("TriggerExit");
    engine::GameObject& o = carrier(other);
    if (!isPusher(o)) return;
    // One exit takes one entry of that object away.
    auto it = std::find_if(inside_.begin(), inside_.end(),
                           [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &o; });
    // An exit without a recorded entry changes nothing.
    if (it != inside_.end()) inside_.erase(it);
    canSpawn();
}

void PositionHolder::declare(engine::TypeBuilder<PositionHolder>& t) {
    t.field("_CanSpawn", &PositionHolder::_CanSpawn);
}

// ---- Movement

namespace {

// A lane body moves along y only: contacts push it along its lane, never out of it.
void keepInLane(engine::Rigidbody& body) {
    body.useGravity = false;
    // The new flags are added to those the body already has, so constraints set elsewhere survive.
    body.constraints = body.constraints | engine::RigidbodyConstraints::FreezePositionX |
                       engine::RigidbodyConstraints::FreezePositionZ |
                       engine::RigidbodyConstraints::FreezeRotation;
}

}  // namespace

void Movement::start() {
    rb = gameObject().getComponent<engine::Rigidbody>();
    if (rb)
        keepInLane(*rb);
    else
        engine::log::error(describe() + ": no Rigidbody to move");
}

void Movement::update() {
    // Written anew each frame, so a push from a contact doesn't slow the object for good. With
    // speed 2 and yDirection -1 the velocity is -2 along y.
    if (rb) rb->setVelocity(engine::Vector3(0.f, speed * static_cast<float>(yDirection), 0.f));
}

void Movement::declare(engine::TypeBuilder<Movement>& t) {
    t.field("yDirection", &Movement::yDirection).field("speed", &Movement::speed).field("rb", &Movement::rb);
}

// ---- Destroyer

void Destroyer::onTriggerEnter(engine::Collider& other) {
    reached(carrier(other));
}

void Destroyer::onCollisionEnter(engine::Collision& contact) {
    if (contact.collider) reached(carrier(*contact.collider));
}

// A red object at the upper end earns white a point, and a white one at the lower end earns red a
// point. The end is known by its object's name alone, so renaming that object stops the scoring
// while objects still vanish there.
void Destroyer::reached(engine::GameObject& object) {
    const std::string& role = gameObject().name;
    if (object.compareTag("Red") && role == "upper destroyer") {
        ForceController* game = ForceController::Instance();
        game->setWhiteScore(game->whiteScore() + 1);
    } else if (object.compareTag("White") && role == "lower destroyer") {
        ForceController* game = ForceController::Instance();
        game->setRedScore(game->redScore() + 1);
    }
    // Reached for objects that score nothing too, such as a red one at the lower end.
    world().destroy(object);
}

void Destroyer::declare(engine::TypeBuilder<Destroyer>&) {}

// ---- ForceController

void ForceController::awake() {
    Singleton<ForceController>::awake();
    countdown_.display = kit::CountdownDisplay::Nearest;
    countdown_.singlePrecision = true;
    countdown_.owner = describe();
    // finish() therefore runs within the countdown's tick, in the middle of update().
    countdown_.onExpired = [this] { finish(); };
    round_.owner = describe();
}

int ForceController::laneOf(const std::string& name) {
    if (name == "Cube1") return 0;
    if (name == "Cube2") return 1;
    if (name == "Cube3") return 2;
    return -1;
}

void ForceController::start() {
    // finish() stops time by setting the scale to 0, so a new game must set it running again.
    world().time().timeScale = 1.f;
    timer = true;
    countdown_.label = engine::Ref<engine::GameObject>(timerText ? &timerText->gameObject() : nullptr);
    countdown_.start(timeLeft);
    redPace_ = engine::random().rangeInclusive(4, 5);
    // The first red object is due at once and the next ones at the drawn pace; finish() cancels
    // the repetition by the same name.
    invokeRepeating("InstantiateRedObject", 0.f, static_cast<float>(redPace_));
    // Filled with nulls first, so that an index is always a lane number even when a lane has no
    // holder.
    spawnPointsWhite.assign(kLanes, nullptr);
    spawnPointsRed.assign(kLanes, nullptr);
    for (int i = 0; i < kLanes; ++i) {
        const auto at = static_cast<size_t>(i);
        if (at < whitePosition.size() && whitePosition[at])
            spawnPointsWhite[at] = whitePosition[at]->getComponent<PositionHolder>();
        if (at < RedPosition.size() && RedPosition[at])
            spawnPointsRed[at] = RedPosition[at]->getComponent<PositionHolder>();
        // The game goes on without such a lane; spawn() returns null for it.
        if (!spawnPointsWhite[at] || !spawnPointsRed[at])
            engine::log::error(describe() + ": lane " + std::to_string(i) +
                               " lacks an entrance with a PositionHolder in whitePosition or RedPosition");
    }
    // Going through the setters puts the starting scores on screen as well.
    setWhiteScore(_WhiteScore);
    setRedScore(_RedScore);
}

void ForceController::update() {
    // Taps count only while the clock runs: a decided game takes no more objects.
    if (timer) {
        kit::PointerQuery q;
        q.moment = kit::PointerMoment::Down;
        // The name of the object hit picks the lane; a tap on anything not named as a lane is
        // ignored.
        if (auto hit = kit::pointerRay(q)) InstantiateWhiteObject(hit->gameObject->name);
        startCountDown();
    }
    // Stands outside the timer check, so it keeps being called after the game is decided.
    round_.tick();
}

void ForceController::onDestroy() {
    // A game left frozen never freezes the next scene.
    world().time().timeScale = 1.f;
}

void ForceController::setWhiteScore(int value) {
    _WhiteScore = value;
    if (whiteText) whiteText->setText(std::to_string(value));
}

void ForceController::setRedScore(int value) {
    _RedScore = value;
    if (redText) redText->setText(std::to_string(value));
}

engine::GameObject* ForceController::spawn(int lane,
                                           const std::vector<engine::Ref<engine::GameObject>>& templates,
                                           const std::vector<engine::Ref<engine::GameObject>>& entrances,
                                           const std::vector<engine::Ref<PositionHolder>>& holders,
                                           const engine::Ref<engine::GameObject>& container,
                                           const char* side) {
    const auto at = static_cast<size_t>(lane);
    if (at >= holders.size() || !holders[at] || at >= entrances.size() || !entrances[at]) return nullptr;
    // Asks the holder now and doesn't rely on the flag of its last update. A busy entrance drops
    // the request; nothing is queued.
    if (!holders[at]->canSpawn()) return nullptr;
    if (templates.empty()) {
        engine::log::error(describe() + ": no " + side + " templates to send");
        return nullptr;
    }
    // The upper bound is exclusive: three templates give index 0, 1 or 2.
    const engine::Ref<engine::GameObject>& pick =
        templates[static_cast<size_t>(engine::random().range(0, static_cast<int>(templates.size())))];
    if (!pick) {
        engine::log::error(describe() + ": a " + side + " template is missing");
        return nullptr;
    }
    // The position comes from the entrance, the rotation from the template.
    engine::GameObject& made = world().instantiate(*pick, entrances[at]->transform().position(),
                                                   pick->transform().rotation(), container.get());
    // A template may be kept inactive in the scene, so the copy is switched on explicitly.
    made.setActive(true);
    return &made;
}

void ForceController::InstantiateWhiteObject(std::string name) {
    const int lane = laneOf(name);
    if (lane < 0) return;
    spawn(lane, whiteObject, whitePosition, spawnPointsWhite, WhiteContainer, "white");
}

void ForceController::InstantiateRedObject() {
    if (Name.empty()) {
        engine::log::error(describe() + ": Name holds no lane for the red side");
        return;
    }
    // Repeated names weight the draw: with Cube1, Cube1 and Cube2 in Name, lane 0 comes up two
    // times in three.
    const std::string& name =
        Name[static_cast<size_t>(engine::random().range(0, static_cast<int>(Name.size())))];
    const int lane = laneOf(name);
    if (lane < 0) return;
    spawn(lane, RedObject, RedPosition, spawnPointsRed, RedContainer, "red");
}

void ForceController::startCountDown() {
    countdown_.tick(world().time().deltaTime());
    // Mirrors the countdown into the declared field; the countdown keeps the time that counts.
    timeLeft = static_cast<float>(countdown_.remaining());
}

void ForceController::finish() {
    // Stops both taps and clock, since update() handles them only while this is true.
    timer = false;
    timeLeft = 0.f;
    // A score of 3 to 2 for white is a win, 2 to 2 a draw, and 2 to 3 a failed level.
    const char* verdict = _WhiteScore > _RedScore    ? "Nice Job !!"
                          : _WhiteScore == _RedScore ? "Draw"
                                                     : "Oops !! Level Failed";
    if (engine::fieldSet(*this, ResultPanel, "ResultPanel")) {
        ResultPanel->setActive(true);
        engine::Text* t =
            ResultPanel->childCount() > 0 ? ResultPanel->child(0).getComponent<engine::Text>() : nullptr;
        if (t)
            t->setText(verdict);
        else
            engine::log::error(describe() + ": ResultPanel's first child has no text");
    }
    // A draw reports neither a win nor a loss to the round.
    if (_WhiteScore > _RedScore)
        round_.win();
    else if (_WhiteScore < _RedScore)
        round_.lose();
    cancelInvoke("InstantiateRedObject");
    // Comes last and freezes the moving objects; onDestroy() and the next start() set the scale
    // back to 1.
    world().time().timeScale = 0.f;
}

void ForceController::Restart() {
    round_.reload();
}

void ForceController::declare(engine::TypeBuilder<ForceController>& t) {
    t.field("whiteObject", &ForceController::whiteObject)
        .field("RedObject", &ForceController::RedObject)
        .field("whitePosition", &ForceController::whitePosition)
        .field("RedPosition", &ForceController::RedPosition)
        .field("WhiteContainer", &ForceController::WhiteContainer)
        .field("RedContainer", &ForceController::RedContainer)
        .field("Name", &ForceController::Name)
        .field("whiteText", &ForceController::whiteText)
        .field("_WhiteScore", &ForceController::_WhiteScore)
        .field("redText", &ForceController::redText)
        .field("_RedScore", &ForceController::_RedScore)
        .field("ResultPanel", &ForceController::ResultPanel)
        .field("timerText", &ForceController::timerText)
        .field("timer", &ForceController::timer)
        .field("timeLeft", &ForceController::timeLeft)
        .op("InstantiateWhiteObject", &ForceController::InstantiateWhiteObject)
        .op("InstantiateRedObject", &ForceController::InstantiateRedObject)
        .op("startCountDown", &ForceController::startCountDown)
        .op("Restart", &ForceController::Restart);
}

// ---- LearnScript

void LearnScript::start() {
    if (whiteRB) keepInLane(*whiteRB);
    if (GreenRB) keepInLane(*GreenRB);
}

void LearnScript::update() {
    if (!slider || !whiteRB || !GreenRB) {
        // The check runs each frame, but the flag limits the error to one message.
        if (!warned_) engine::log::error(describe() + ": slider, whiteRB and GreenRB must all be set");
        warned_ = true;
        return;
    }
    // With speed 10 and the slider at 0.5, white moves at 5 and green at -5, so their speeds
    // match; a higher slider value makes white the faster one.
    whiteRB->setVelocity(engine::Vector3(0.f, speed * slider->value(), 0.f));
    GreenRB->setVelocity(engine::Vector3(0.f, -0.5f * speed, 0.f));
}

void LearnScript::declare(engine::TypeBuilder<LearnScript>& t) {
    t.field("slider", &LearnScript::slider)
        .field("speed", &LearnScript::speed)
        .field("whiteRB", &LearnScript::whiteRB)
        .field("GreenRB", &LearnScript::GreenRB);
}

}  // namespace Class8

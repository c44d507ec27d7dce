/*
 * Runs a side-scrolling friction game and its learn scene. PathMovement turns the friction slider
 * into one track speed, which obstacles, ground strips and turning objects read anew in each
 * update through its singleton, so a slider change shows at once. ColorChange holds the clock and
 * ends the round, either when time runs out or on touching an obstacle, and freezes the game
 * through the world's timeScale. That scale is shared state: PathMovement::start() and
 * ColorChange::onDestroy() both put it back to 1. frictionLearn stands apart and uses its own
 * slider and speed.
 */
#include "science/physics/friction_runner/friction_runner.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/step.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"

namespace Class8 {

namespace {

// The track's speed now; a scene without a track stands still (one error line from the lookup).
float trackSpeed() {
    return PathMovement::Instance()->maxSpeed();
}

// Writes into the first child only, so the order of the panel's children matters. A panel with no
// children, or whose first child has no Text, gets an error line and stays as it was.
void showFirstChildText(const engine::Component& owner, engine::GameObject& panel, const char* value) {
    engine::Text* t = panel.childCount() > 0 ? panel.child(0).getComponent<engine::Text>() : nullptr;
    if (t)
        t->setText(value);
    else
        engine::log::error(owner.describe() + ": GameOver's first child has no text");
}

}  // namespace

// ---- PathMovement

void PathMovement::start() {
    // ColorChange::end() leaves the scale at 0, so a new game has to set time running again.
    world().time().timeScale = 1.f;
    round_.owner = describe();
    if (!slider) engine::log::error(describe() + ": no friction slider; the track runs without friction");
    // Drawn once and then used as the fixed interval between obstacles. The first one is asked for
    // with no delay.
    enemyPace_ = engine::random().range(3.f, 4.f);
    // The string is the op name given in declare(), so the two have to be renamed together.
    invokeRepeating("SpawnEnemy", 0.f, enemyPace_);
}

// The added 1 keeps the track moving at full friction. With speed 4 and friction 0.25 the result
// is 4 x 0.75 + 1 = 4; without a slider, friction counts as 0 and it is 5.
float PathMovement::maxSpeed() const {
    const float friction = slider ? slider->value() : 0.f;
    return speed * (1.f - friction) + 1.f;
}

void PathMovement::SpawnEnemy() {
    // An empty list has to be caught first, as there would be no valid index to draw.
    if (Enemy.empty()) {
        engine::log::error(describe() + ": Enemy holds no obstacle templates");
        return;
    }
    const engine::Ref<engine::GameObject>& pick =
        Enemy[static_cast<size_t>(engine::random().range(0, static_cast<int>(Enemy.size())))];
    if (!pick) {
        engine::log::error(describe() + ": an Enemy template is missing");
        return;
    }
    engine::GameObject& made = world().instantiate(*pick, _Parent.get());
    // Switches the copy on, so a template kept inactive in the scene still yields a live obstacle.
    made.setActive(true);
}

void PathMovement::Restart() {
    round_.reload();
}

void PathMovement::declare(engine::TypeBuilder<PathMovement>& t) {
    t.field("speed", &PathMovement::speed)
        .field("slider", &PathMovement::slider)
        .field("_Parent", &PathMovement::_Parent)
        .field("GameOver", &PathMovement::GameOver)
        .field("Enemy", &PathMovement::Enemy)
        .op("SpawnEnemy", &PathMovement::SpawnEnemy)
        .op("Restart", &PathMovement::Restart);
}

// ---- EnemyMovement

void EnemyMovement::update() {
    // Scaled by the frame time, so the distance covered does not depend on the frame rate.
    transform().translate(engine::Vector3(-trackSpeed() * world().time().deltaTime(), 0.f, 0.f),
                          engine::Space::World);
    if (transform().position().x <= endXPos) world().destroy(gameObject());
}

void EnemyMovement::declare(engine::TypeBuilder<EnemyMovement>& t) {
    t.field("endXPos", &EnemyMovement::endXPos);
}

// ---- StripsMovement

void StripsMovement::update() {
    engine::Transform& t = transform();
    t.translate(engine::Vector3(-trackSpeed() * world().time().deltaTime(), 0.f, 0.f), engine::Space::World);
    // The move is along world x but the wrap is tested on local x, so both limits are relative to
    // the strip's parent. With startX 10 and endX -10, a strip reaching -10.1 is put at exactly
    // 10.
    if (t.localPosition.x < endX) t.localPosition.x = startX;
}

void StripsMovement::declare(engine::TypeBuilder<StripsMovement>& t) {
    t.field("startX", &StripsMovement::startX).field("endX", &StripsMovement::endX);
}

// ---- RotationScript

void RotationScript::update() {
    // Per frame, as the track's other parts go: a frozen game still turns.
    transform().rotate(engine::Vector3(0.f, trackSpeed() + 1.f, 0.f));
}

void RotationScript::declare(engine::TypeBuilder<RotationScript>&) {}

// ---- ColorChange

void ColorChange::awake() {
    countdown_.singlePrecision = true;
    countdown_.warnsWithoutLabel = false;
    countdown_.owner = describe();
    round_.owner = describe();
}

void ColorChange::start() {
    countdown_.start(GameOverTimer);
    startStep(runClock());
}

// GameOverTimer is both the starting length and the time left, rewritten from the countdown on
// each pass. A starting value of zero or less skips the loop and goes straight to the win.
engine::Step ColorChange::runClock() {
    while (GameOverTimer > 0.f) {
        countdown_.tick(world().time().deltaTime());
        GameOverTimer = static_cast<float>(countdown_.remaining());
        if (timerText) timerText->setText(engine::formatGeneral(GameOverTimer));
        co_await engine::nextFrame();
    }
    end(true);
}

void ColorChange::end(bool lasted) {
    // The first outcome stands: a touch after the win, or the clock running out after a loss,
    // changes nothing.
    if (round_.ended()) return;
    if (engine::fieldSet(*this, PathMovement::Instance()->GameOver, "PathMovement.GameOver")) {
        engine::GameObject& panel = *PathMovement::Instance()->GameOver;
        panel.setActive(true);
        if (lasted) showFirstChildText(*this, panel, "Nice Job");
    }
    // Freezes the game even when the GameOver panel is unset, since the panel is optional here.
    world().time().timeScale = 0.f;
    if (lasted)
        round_.win();
    else
        round_.lose();
}

void ColorChange::onTriggerEnter(engine::Collider& other) {
    // An obstacle may carry its tag on the body's object or on the object holding the collider, so
    // both are tested.
    engine::GameObject& o =
        other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
    if (o.compareTag("enemy") || other.gameObject().compareTag("enemy")) end(false);
}

void ColorChange::onDestroy() {
    // A game left frozen never freezes the next scene.
    world().time().timeScale = 1.f;
}

void ColorChange::declare(engine::TypeBuilder<ColorChange>& t) {
    t.field("GameOverTimer", &ColorChange::GameOverTimer).field("timerText", &ColorChange::timerText);
}

// ---- frictionLearn

void frictionLearn::update() {
    if (!player || !slider) {
        // update() comes back every frame, so warned_ limits the error to one line.
        if (!warned_) engine::log::error(describe() + ": player and slider must both be set");
        warned_ = true;
        return;
    }
    // Unlike the track there is no added 1, so full friction stops the model. With speed 4 and the
    // slider at 0.25 it turns 3 degrees per update.
    player->transform().rotate(engine::Vector3(0.f, speed * (1.f - slider->value()), 0.f));
}

void frictionLearn::SpeedController() {
    if (!engine::fieldSet(*this, text, "text") || !engine::fieldSet(*this, slider, "slider")) return;
    const float value = slider->value();
    // The bounds belong to the lower band: exactly 0.25 shows kMin and exactly 0.75 still shows
    // kGeneral.
    text->setText(value <= 0.25f ? kMin : value > 0.75f ? kMax : kGeneral);
}

void frictionLearn::declare(engine::TypeBuilder<frictionLearn>& t) {
    t.field("speed", &frictionLearn::speed)
        .field("slider", &frictionLearn::slider)
        .field("player", &frictionLearn::player)
        .field("text", &frictionLearn::text)
        .op("SpeedController", &frictionLearn::SpeedController);
}

}  // namespace Class8

/*
 * Plays a number-line game in which the player picks a jump length and sends a ball along a row of
 * points to cover a drawn distance in a given number of jumps. points builds the row, linemanager
 * keeps the round and chooses each target by index, and jump works out the throw and stops the
 * ball on contact. A press moves the target first and launches the ball second; the last press
 * also gives the verdict and starts the next round after a delay. The row has to be built before
 * linemanager copies it. The engine's time scale is shared state that jump sets to 0 while the
 * print is lost.
 */
#include "maths/numbers/number_line/number_line.h"

#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "maths/numbers/common/point_row.h"

namespace Class6 {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// For a = 4, 15 / 4 is 3 and the bound is excluded, so b is 1 or 2 and the distance at most 8.
// Even the largest a, 5, leaves b two choices, so the range is never empty.
JumpQuestion drawJumpQuestion() {
    JumpQuestion q;
    q.a = engine::random().range(1, 6);
    q.b = engine::random().range(1, 15 / q.a);
    return q;
}

// ---- the line ----

void points::awake() {
    // Built here and not in start, because linemanager::start already copies pointsholder through
    // Reset.
    makeangle2();
}

void points::start() {
    ldr = engine::Ref<LoaderScript>(world().findObjectOfType<LoaderScript>(true));
}

// Appends to pointsholder without clearing it, so a second call would add a second row behind the
// first.
void points::makeangle2() {
    std::vector<engine::GameObject*> labels;
    labels.reserve(_component.size());
    for (const auto& label : _component) labels.push_back(label.get());
    for (engine::GameObject* point : numbers::buildPointRow(world(), labels, startpos, gap, holder.get()))
        pointsholder.emplace_back(point);
}

void points::f_ReplayGame() {
    startStep(fordelay());
}

engine::Step points::fordelay() {
    co_await engine::seconds(kReplaySeconds);
    if (!ldr) {
        engine::log::error(describe() + ": no LoaderScript in the scene to replay the game");
        co_return;
    }
    ldr->ReplayGameScene();
}

void points::declare(engine::TypeBuilder<points>& t) {
    t.field("_component", &points::_component)
        .field("startpos", &points::startpos)
        .field("gap", &points::gap)
        .field("holder", &points::holder)
        .field("pointsholder", &points::pointsholder)
        .op("f_ReplayGame", &points::f_ReplayGame);
}

// ---- the ball ----

void jump::awake() {
    // A body set through the field wins; the ball's own is just the fallback.
    if (!rigid) rigid = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
    // The handler is set before attach, so that no change of tracking comes in without one.
    gate_.changed = [this](bool found) { trackerFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, false, false, true);
}

void jump::start() {
    // Written as a negation so that a NaN angle, for which both comparisons are false, is reported
    // too.
    if (!(LaunchAngle > 0.f && LaunchAngle < 90.f))
        engine::log::error(describe() + ": LaunchAngle " + engine::formatGeneral(LaunchAngle) +
                           " lies outside 0..90: the ball cannot reach its target");
    if (!rigid) engine::log::error(describe() + ": field rigid: the ball has no Rigidbody");
    gate_.catchUp();
    // On a print not yet found the ground is off too: the ball would fall through it.
    if (gameObject().getComponentInParent<DefaultTrackableEventHandler>() && !gate_.tracked())
        trackerFound(false);
}

void jump::onDisable() {
    // The time scale outlives the scene: a game left while its print is lost must not freeze the next.
    engine::time().timeScale = 1.f;
}

void jump::onDestroy() {
    engine::time().timeScale = 1.f;
}

void jump::onCollisionEnter(engine::Collision&) {
    // Contacts here roll and slide without loss: a landed ball would run on past its point.
    if (!flying_ || !rigid) return;
    // The first contact ends the flight. Later ones are ignored until Launch sets the flag again,
    // so a resting ball is left alone.
    flying_ = false;
    rigid->setVelocity(engine::Vector3::zero());
    rigid->setAngularVelocity(engine::Vector3::zero());
}

engine::Vector3 jump::launchVelocity(const engine::Vector3& from, const engine::Vector3& to, float gravityY,
                                     float angle) {
    const engine::Vector3 p(from.x, 0.f, from.z);
    const engine::Vector3 t(to.x, 0.f, to.z);
    const float r = (t - p).magnitude();
    // With no ground distance there is no direction to fly in, and equal points would lead to 0 /
    // 0 below.
    if (r == 0.f) return engine::Vector3::zero();
    const float k = std::tan(angle * kDegreesToRadians);
    const float h = to.y - from.y;
    // Solves the throw for the forward speed. For a target in reach, gravityY and h - r * k are
    // both negative, so the quotient is positive: gravity -9.81, r 2, h 0 and 45 degrees give
    // -9.81 * 4 / (2 * -2) = 9.81, so v is 3.13 and the result (0, 3.13, 3.13). A target on or
    // above the launch line, where h is at least r * k, has no finite root; Launch tests for that.
    const float v = std::sqrt(gravityY * r * r / (2.f * (h - r * k)));
    return engine::Vector3(0.f, k * v, v);
}

void jump::Launch(engine::GameObject* transform) {
    if (!transform) {
        engine::log::error(describe() + ": Launch: no ball to launch");
        return;
    }
    if (!engine::fieldSet(*this, TargetObjectTF, "TargetObjectTF")) return;
    engine::Transform& ball = transform->transform();
    const engine::Vector3 from = ball.position();
    const engine::Vector3 to = TargetObjectTF->transform().position();
    const float gravityY = engine::Physics::of(world()).gravity().y;
    const engine::Vector3 local = launchVelocity(from, to, gravityY, LaunchAngle);
    // Tested before the ball is turned or its velocity set, so a failed launch leaves it as it
    // was.
    if (!finite(local)) {
        engine::log::error(describe() + ": the launch at " + engine::formatGeneral(LaunchAngle) +
                           " degrees has no finite velocity; the ball stays");
        return;
    }
    // The ball is straight above, below or on its target, so it is just stopped; lookAt would be
    // given the ball's own position.
    if (local == engine::Vector3::zero()) {
        if (rigid) rigid->setVelocity(engine::Vector3::zero());
        return;
    }
    // Along the ground, so the launch angle stays above the horizontal wherever the line stands.
    ball.lookAt(engine::Vector3(to.x, from.y, to.z));
    if (!rigid) return;
    // The velocity is local, with z forward and y up. It comes out right in the world only after
    // lookAt has turned the ball to the target.
    rigid->setVelocity(ball.transformDirection(local));
    flying_ = true;
}

void jump::trackerFound(bool b) {
    engine::time().timeScale = b ? 1.f : 0.f;
}

void jump::declare(engine::TypeBuilder<jump>& t) {
    t.field("TargetObjectTF", &jump::TargetObjectTF)
        .field("LaunchAngle", &jump::LaunchAngle)
        .field("rigid", &jump::rigid)
        .op("trackerFound", &jump::trackerFound);
}

// ---- the rounds ----

void linemanager::start() {
    Reset();
}

engine::GameObject* linemanager::point(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _points.size()) return nullptr;
    return _points[static_cast<size_t>(index)].get();
}

// 1e9 stands for "far away" when a reference is missing. makejump relies on it: it returns on a
// large distance before it touches _ijump.
float linemanager::distanceToTarget() const {
    if (!player || !_ijump || !_ijump->TargetObjectTF) return 1e9f;
    return (player->transform().position() - _ijump->TargetObjectTF->transform().position()).magnitude();
}

// Speed and spin are cleared, or a ball still moving from the last round would run off the point
// it is put on.
void linemanager::putBallOn(engine::GameObject* at) {
    if (!at || !player) return;
    const engine::Vector3 p = at->transform().position();
    if (auto* body = player->getComponent<engine::Rigidbody>()) {
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
        body->setPosition(p);
    } else {
        player->transform().setPosition(p);
    }
}

// Sets up a round; totalwin and totalhealth carry over from the one before. The points are copied
// first because the ball and the first target both come from point 0.
void linemanager::Reset() {
    increment = 0;
    _points.clear();
    if (engine::fieldSet(*this, pointval, "pointval")) _points = pointval->pointsholder;
    engine::GameObject* first = point(0);
    if (!first) engine::log::error(describe() + ": the number line has no points");
    engine::fieldSet(*this, player, "player");
    putBallOn(first);
    if (engine::fieldSet(*this, _ijump, "_ijump"))
        _ijump->TargetObjectTF = engine::Ref<engine::GameObject>(first);
    makequestion();
    haschanged = false;
    jumpReady = true;
}

void linemanager::makequestion() {
    const JumpQuestion q = drawJumpQuestion();
    jumpleft = q.b;
    // The distance doubles as the index of the goal point: 3 jumps of 2 make 6, so the goal is
    // point 6, counted from the start at point 0.
    distancetravelled = q.distance();
    if (engine::fieldSet(*this, question, "question"))
        question->setText("The Distance to be travelled by the ball is " + std::to_string(q.distance()) +
                          ".Complete the distance in " + std::to_string(q.b) +
                          " jump. Set the length of the jump");
    if (engine::fieldSet(*this, jumps, "jumps")) jumps->setText("Total jump: " + std::to_string(q.b));
}

void linemanager::Changeval() {
    if (!engine::fieldSet(*this, _slider, "_slider")) return;
    // Once the round's first jump is made, the slider is put back to the length in use, so all
    // jumps of a round are equal. The silent setter raises no further change event.
    if (haschanged) _slider->setValueWithoutNotify(static_cast<float>(jumplength));
    // The fraction is cut off: 3.9 on the slider is a jump of 3.
    jumplength = static_cast<int32_t>(std::trunc(_slider->value()));
    if (engine::fieldSet(*this, _itext, "_itext"))
        _itext->setText("jump length: " + engine::formatFixed(jumplength, 0));
}

void linemanager::Startjumping() {
    // A press in mid-flight is dropped: after a launch, the ball must come within kNear of its
    // target, or the round be reset, before the next press counts.
    if (distanceToTarget() < kNear) jumpReady = true;
    if (!jumpReady) return;
    engine::log::info("JUMP START");
    // The verdict has been given and the round is waiting for resetlevel.
    if (jumpleft == 0) return;
    jumpReady = false;
    // Moves the target on first, so that Launch aims at the new point.
    makejump();
    if (_ijump) _ijump->Launch(player.get());
    if (engine::fieldSet(*this, jumps, "jumps")) jumps->setText("Jump left: " + std::to_string(jumpleft));
    if (jumpleft > 0) return;

    // Judged at the last press, while the ball still flies.
    engine::GameObject* goal = point(distancetravelled);
    // Exact equality works because both positions are read from the same point when the answer is
    // right. For a goal of 6 in 3 jumps, length 2 targets 2, 4, 6 and wins, while length 3 targets
    // 3, 6, 9 and loses.
    const bool right = goal && _ijump && _ijump->TargetObjectTF &&
                       _ijump->TargetObjectTF->transform().position() == goal->transform().position();
    if (right) {
        totalwin += 1;
        if (engine::fieldSet(*this, score, "score")) score->setText(engine::formatFixed(totalwin, 0));
    } else {
        totalhealth -= 1;
        if (engine::fieldSet(*this, health, "health")) health->setText(std::to_string(totalhealth));
        if (totalhealth == 0) startStep(showwinpanelloose());
    }
    startStep(resetlevel());
}

void linemanager::makejump() {
    // Locks the slider for the rest of the round; see Changeval.
    haschanged = true;
    // A ball away from its target spends no jump: the target stays and Launch throws it there
    // again.
    if (distanceToTarget() > kNear) return;
    jumpleft -= 1;
    increment += jumplength;
    // Beyond the end of the row point() gives null and the old target stays, though the jump is
    // spent.
    if (engine::GameObject* next = point(increment))
        _ijump->TargetObjectTF = engine::Ref<engine::GameObject>(next);
}

engine::Step linemanager::resetlevel() {
    co_await engine::seconds(kResetSeconds);
    Reset();
}

engine::Step linemanager::showwinpanelloose() {
    // Shorter than the wait in resetlevel, so the panel is due before the next round is set up.
    co_await engine::seconds(kLosePanelSeconds);
    if (engine::fieldSet(*this, loosepanel, "loosepanel")) loosepanel->setActive(true);
    round_.lose();
}

void linemanager::declare(engine::TypeBuilder<linemanager>& t) {
    // The local static runs its lambda once, however often declare is called. jumpReady is static
    // and outlives a linemanager, so the hook puts it back to true.
    static const bool once = [] {
        engine::registerStaticReset([] { jumpReady = true; });
        return true;
    }();
    (void)once;
    t.field("_ijump", &linemanager::_ijump)
        .field("pointval", &linemanager::pointval)
        .field("player", &linemanager::player)
        .field("_slider", &linemanager::_slider)
        .field("_itext", &linemanager::_itext)
        .field("question", &linemanager::question)
        .field("jumps", &linemanager::jumps)
        .field("score", &linemanager::score)
        .field("health", &linemanager::health)
        .field("loosepanel", &linemanager::loosepanel)
        .field("distancetravelled", &linemanager::distancetravelled)
        .field("jumpleft", &linemanager::jumpleft)
        .field("jumplength", &linemanager::jumplength)
        .field("increment", &linemanager::increment)
        .field("haschanged", &linemanager::haschanged)
        .field("totalwin", &linemanager::totalwin)
        .field("totalhealth", &linemanager::totalhealth)
        .op("Startjumping", &linemanager::Startjumping)
        .op("Changeval", &linemanager::Changeval);
}

// ---- hover text ----

void howerwholeno::onMouseEnter() {
    if (engine::fieldSet(*this, itext, "itext")) {
        itext->gameObject().setActive(true);
        itext->setText(content);
    }
    transform().localScale = engine::Vector3(1.5f, 1.5f, 1.5f);
}

void howerwholeno::onMouseExit() {
    if (itext) itext->gameObject().setActive(false);
    // The scale is set to 1 and not restored from a saved value, so the number needs a resting
    // scale of 1.
    transform().localScale = engine::Vector3::one();
}

void howerwholeno::declare(engine::TypeBuilder<howerwholeno>& t) {
    t.field("itext", &howerwholeno::itext).field("content", &howerwholeno::content);
}

}  // namespace Class6

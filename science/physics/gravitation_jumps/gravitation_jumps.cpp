/*
 * Plays a jump puzzle in which the player picks the platform whose initial velocity reaches a
 * shown height. randomquestion draws the velocity, derives the height and spreads three options
 * over the platforms. While the ball rests on a platform, ballmovement compares that option with
 * the answer and stores the verdict and the end point of the rise. jump() settles the round from
 * that verdict, and helicopter reads the same verdict when something enters its trigger. The two
 * sides find each other through the static slots _rndom and _balls. Input, contacts and physics
 * steps are handed over in lateUpdate(), so the order of those callbacks matters.
 */
#include "science/physics/gravitation_jumps/gravitation_jumps.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "science/physics/common/level_flow.h"

namespace Class9 {

namespace {

// An unset reference is passed over silently, so the objects shown this way are optional.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// The clamp keeps a long time step from carrying the result past b.
float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

}  // namespace

void forcemovement::declare(engine::TypeBuilder<forcemovement>& t) {
    t.field("forceval", &forcemovement::forceval);
}

// ---- question ----

void randomquestion::start() {
    // The ball finds the question through this slot when it judges a platform.
    _rndom.offer(this);
    shownanswere();
}

void randomquestion::shownanswere() {
    // Draws an even velocity from 0 to 38. The height is v squared over 20, which is v squared /
    // (2g) with g = 10, and an even v keeps it to one decimal: v = 12 gives 144 / 20 = 7.2.
    const int v = 2 * engine::random().rangeInclusive(0, 19);
    initalvelocity = v;
    initialheight = static_cast<float>(v * v) / 20.f;
    if (engine::fieldSet(*this, heighttext, "heighttext"))
        heighttext->text = engine::formatGeneral(initialheight);
    addtolist(test, static_cast<float>(v));
    for (size_t i = 0; i < allval.size(); ++i) {
        // Platforms beyond the last option keep the forceval they had.
        if (i >= test.size()) {
            engine::log::error(describe() + ": more platforms in allval than options (" +
                               std::to_string(test.size()) + ")");
            break;
        }
        // The platform and its label take the same index, so the number shown is the one the ball
        // is judged by.
        if (allval[i]) allval[i]->forceval = test[i];
        if (i < itext.size() && itext[i]) itext[i]->text = engine::formatGeneral(test[i]);
    }
    if (itext.size() != allval.size())
        engine::log::error(describe() + ": itext has " + std::to_string(itext.size()) + " labels for " +
                           std::to_string(allval.size()) + " platforms");
}

// Builds two decoys around val plus val itself, then moves them to demo in random order. Results
// are appended, so whatever demo already holds stays in front.
void randomquestion::addtolist(std::vector<float>& demo, float val) {
    const int v = static_cast<int>(val);
    std::vector<float> values;
    for (int k = 0; k < 3; ++k) {
        // Near zero the window reaches below it, and the absolute value folds such draws back: for
        // v = 4 the range is -16 to 23, and a draw of -9 becomes the option 9.
        const int a = engine::random().rangeInclusive(v - 20, v + 19);
        engine::log::info(std::to_string(a));
        // The middle draw is made but the right value takes its place.
        values.push_back(k == 1 ? val : static_cast<float>(std::abs(a)));
    }
    engine::log::info(std::to_string(values.size()));
    // Draws without replacement: each pass takes one of the values left and removes it, so the
    // index range shrinks from 3 to 1. With equal values the first match is erased, which leaves
    // the same set of numbers.
    for (int k = 0; k < 3; ++k) {
        const int i = engine::random().range(0, static_cast<int>(values.size()));
        const float chosen = values[static_cast<size_t>(i)];
        demo.push_back(chosen);
        values.erase(std::find(values.begin(), values.end(), chosen));
    }
}

void randomquestion::declare(engine::TypeBuilder<randomquestion>& t) {
    t.field("initialheight", &randomquestion::initialheight)
        .field("initalvelocity", &randomquestion::initalvelocity)
        .field("allval", &randomquestion::allval)
        .field("test", &randomquestion::test)
        .field("itext", &randomquestion::itext)
        .field("heighttext", &randomquestion::heighttext)
        .op("shownanswere", &randomquestion::shownanswere);
}

// ---- ball ----

void ballmovement::awake() {
    // Offered in awake() so that the helicopter can look up the ball's verdict later.
    _balls.offer(this);
}

void ballmovement::start() {
    // A body set in the scene is kept; otherwise the one on this object is used. If neither
    // exists, the next line reports it and fixedUpdate() moves nothing.
    if (!rbody) rbody = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
    engine::fieldSet(*this, rbody, "rbody");
    round_.owner = describe();
}

// Judges the platform under the ball for as long as contact lasts, so rolling to another one
// replaces the verdict, the end point and the permission to jump.
void ballmovement::onCollisionStay(engine::Collision& c) {
    if (!c.gameObject) return;
    // Stored before the forcemovement test, so it names the last object touched even when that is
    // no answer platform.
    platform = engine::Ref<engine::GameObject>(c.gameObject);
    engine::log::info(c.gameObject->name);
    auto* force = c.gameObject->getComponent<forcemovement>();
    if (!force) return;
    randomquestion* question = randomquestion::_rndom.get();
    if (!question) {
        engine::log::error(describe() + ": no question (randomquestion._rndom) to judge the platform by");
        return;
    }
    // Exact comparison works here because the options are whole numbers and the right one was
    // converted from the same int. With a velocity of 12, option 17 is high, 5 is low and 12 is
    // medium.
    const float f = force->forceval;
    const float v = static_cast<float>(question->initalvelocity);
    const engine::Ref<engine::GameObject>* end = &correctpos;
    if (f > v) {
        _jumpstate = jumpstate::high;
        end = &higherpos;
        engine::log::info("high");
    } else if (f < v) {
        _jumpstate = jumpstate::low;
        end = &lowerpos;
        engine::log::info("low");
    } else {
        _jumpstate = jumpstate::medium;
        engine::log::info("correct");
    }
    // initpos is where the rise stops, not where it starts. If the chosen end point is unset, it
    // keeps its former value and the error names the field.
    if (*end)
        initpos = (*end)->transform().position();
    else
        engine::reportUnsetField(*this, end == &correctpos  ? "correctpos"
                                        : end == &higherpos ? "higherpos"
                                                            : "lowerpos");
    canjump = true;
}

void ballmovement::lateUpdate() {
    // Physics steps work from this copy, so input arriving during a frame takes effect from the
    // following frame's steps.
    finalmovement = inputmovement;
    // A frame shorter than the physics step may run none: the contact then stands as it was, and
    // a jump asked for waits for the next step instead of being dropped.
    if (jumpbool)
        finaljump = true;
    else if (steppedThisFrame_)
        finaljump = false;
    // Contact seen by this frame's steps becomes the permission jump() reads, and canjump is
    // cleared for the next steps to set again. Once the ball leaves the platform, the next frame
    // with a step turns ifjump off.
    if (steppedThisFrame_) {
        ifjump = canjump;
        canjump = false;
    }
    jumpbool = false;
    steppedThisFrame_ = false;
}

void ballmovement::fixedUpdate() {
    // Set before the body test, so lateUpdate() learns of the step even when there is no body to
    // move.
    steppedThisFrame_ = true;
    if (!rbody) return;
    const float dt = world().time().deltaTime();
    engine::Vector3 velocity = rbody->velocity();
    // The ball's own pull is applied by hand, so a rise can override it below.
    velocity.y -= gravity * dt;
    // Gives the lift at most 2 seconds, in case the ball never comes near initpos.
    if (finaljump) jumptime = 2.f;
    if (jumptime > 0.f) {
        // Coming within 0.1 of the end point ends the lift. The subtraction below then takes
        // jumptime under zero, so gravity acts again from the next step.
        if (engine::Vector3::distance(rbody->position(), initpos) < 0.1f) jumptime = 0.f;
        jumptime -= dt;
        engine::log::info("jumptime " + engine::formatGeneral(jumptime));
        // Replaces the whole velocity, which cancels gravity and sideways drift during the rise.
        // With jumpspeed 300 and a step of 0.02 s the ball climbs at 6 units a second.
        velocity = engine::Vector3(0.f, jumpspeed * dt, 0.f);
    }
    // The sideways input travels in the y part of the movement vector. Speed eases toward its
    // target instead of jumping: from rest, with speed 3, input 1 and a step of 0.02 s, the first
    // step gives 3 x 0.04 = 0.12.
    velocity.x = lerp(velocity.x, speed * finalmovement.y, 2.f * dt);
    engine::log::info(engine::formatGeneral(finalmovement.y));
    rbody->setVelocity(velocity);
}

void ballmovement::movement(float x) {
    // Steering is closed once a jump has been accepted.
    if (!hascompleted) inputmovement = engine::Vector3(0.f, x, 0.f);
}

void ballmovement::stopmovement() {
    // Not tied to hascompleted, so a direction still held when the jump starts can be let go.
    inputmovement = engine::Vector3();
}

void ballmovement::jump() {
    if (!hascompleted) {
        // Off a platform there is nothing to rise from: the press counts for nothing.
        if (!ifjump) return;
        // Set as soon as the press is accepted; from here movement() ignores new input.
        hascompleted = true;
        jumpbool = true;
        // The animator is looked for on the platform's third child, hence the count test before
        // child(2).
        if (platform && platform->childCount() >= 3)
            if (auto* animator = platform->child(2).getComponent<engine::Animator>())
                animator->setEnabled(true);
    }
    // The round is settled at the press, from the last platform judged, not by where the ball ends
    // up. Each outcome has its own wait before the reload, the longest being the 6 seconds after a
    // win.
    switch (_jumpstate) {
        case jumpstate::high:
            round_.lose();
            startStep(reloading(4.5f));
            break;
        case jumpstate::low:
            round_.lose();
            startStep(reloading(3.f));
            break;
        case jumpstate::medium:
            round_.win();
            startStep(reloading(6.f));
            break;
    }
}

// Waits x seconds, then reloads the active scene. The index is read after the wait, so it is that
// of the scene active at that moment.
engine::Step ballmovement::reloading(float x) {
    co_await engine::seconds(x);
    engine::SceneManager& scenes = world().scenes();
    const int index = scenes.activeSceneIndex();
    // A negative index cannot be loaded, so the step ends here and the scene stays up.
    if (index < 0) {
        engine::log::error(describe() + ": the active scene has no build index to reload");
        co_return;
    }
    co_await physics_levels::loadAfterPost<Class9::Analytics>(world(), index);
    if (scenes.activeSceneName() == "Gravitation_AR") gameObject().setActive(false);
}

void ballmovement::declare(engine::TypeBuilder<ballmovement>& t) {
    t.field("_jumpstate", &ballmovement::_jumpstate)
        .field("inputmovement", &ballmovement::inputmovement)
        .field("finalmovement", &ballmovement::finalmovement)
        .field("gravity", &ballmovement::gravity)
        .field("speed", &ballmovement::speed)
        .field("rbody", &ballmovement::rbody)
        .field("jumpbool", &ballmovement::jumpbool)
        .field("finaljump", &ballmovement::finaljump)
        .field("jumptime", &ballmovement::jumptime)
        .field("jumpspeed", &ballmovement::jumpspeed)
        .field("canjump", &ballmovement::canjump)
        .field("ifjump", &ballmovement::ifjump)
        .field("correctpos", &ballmovement::correctpos)
        .field("higherpos", &ballmovement::higherpos)
        .field("lowerpos", &ballmovement::lowerpos)
        .field("initpos", &ballmovement::initpos)
        .field("platform", &ballmovement::platform)
        .field("hascompleted", &ballmovement::hascompleted)
        .op("movementpositive", &ballmovement::movementpositive)
        .op("movementnegative", &ballmovement::movementnegative)
        .op("movement", &ballmovement::movement)
        .op("stopmovement", &ballmovement::stopmovement)
        .op("jump", &ballmovement::jump)
        .op("reloading", &ballmovement::reloading);
}

// ---- helicopter ----

void helicopter::hideOwnMesh() {
    // Only the renderers go off. The object itself stays active, and moving() is started on it
    // afterwards.
    for (engine::Renderer* r : gameObject().getComponentsInChildren<engine::Renderer>()) r->setEnabled(false);
}

// The verdict comes from the ball in the slot, whichever collider entered; a low jump leaves the
// helicopter unchanged.
void helicopter::onTriggerEnter(engine::Collider& other) {
    ballmovement* ball = ballmovement::_balls.get();
    if (!ball) {
        engine::log::warning(describe() + ": no ball (ballmovement._balls) to judge the entry by");
        return;
    }
    switch (ball->_jumpstate) {
        case jumpstate::high:
            hideOwnMesh();
            show(brokencopter, true);
            break;
        case jumpstate::medium: {
            hideOwnMesh();
            show(playecopter, true);
            // Made kinematic so that forces and gravity do not work against the positions moving()
            // sets.
            if (engine::Rigidbody* body = other.attachedRigidbody()) body->isKinematic = true;
            if (auto* animator = other.gameObject().getComponent<engine::Animator>())
                animator->setEnabled(true);
            // Has to be set before moving() starts, because its loop runs only while player is
            // set.
            player = engine::Ref<engine::GameObject>(&other.gameObject());
            startStep(moving());
            break;
        }
        case jumpstate::low:
            break;
    }
}

engine::Step helicopter::moving() {
    if (!engine::fieldSet(*this, point, "point")) co_return;
    // Exact equality can end the loop because moveTowards lands on the target rather than passing
    // it. At 2 units a second, a distance of 5 takes 2.5 seconds. Both references are tested again
    // each frame, so losing either one ends the ride.
    while (player && point && player->transform().position() != point->transform().position()) {
        engine::Transform& carried = player->transform();
        carried.setPosition(engine::Vector3::moveTowards(carried.position(), point->transform().position(),
                                                         2.f * world().time().deltaTime()));
        co_await engine::nextFrame();
    }
}

void helicopter::declare(engine::TypeBuilder<helicopter>& t) {
    t.field("brokencopter", &helicopter::brokencopter)
        .field("playecopter", &helicopter::playecopter)
        .field("point", &helicopter::point)
        .field("player", &helicopter::player)
        .op("moving", &helicopter::moving);
}

// ---- platforms and the follower ----

void platformheight::height() {
    if (!engine::fieldSet(*this, platform, "platform") ||
        !engine::fieldSet(*this, upperplatform, "upperplatform"))
        return;
    // Takes x and z from the lower platform as well, so the upper one ends up directly above it:
    // with the platform at y 1 and heightval 7.2 it sits at y 8.2.
    upperplatform->transform().setPosition(platform->transform().position() +
                                           engine::Vector3(0.f, heightval, 0.f));
}

void platformheight::declare(engine::TypeBuilder<platformheight>& t) {
    t.field("heightval", &platformheight::heightval)
        .field("platform", &platformheight::platform)
        .field("upperplatform", &platformheight::upperplatform)
        .op("height", &platformheight::height);
}

void movemagnet::update() {
    if (!engine::fieldSet(*this, balls, "balls")) return;
    // Only x is replaced; y and z stay as this object has them.
    engine::Vector3 p = transform().position();
    p.x = balls->transform().position().x;
    transform().setPosition(p);
}

void movemagnet::declare(engine::TypeBuilder<movemagnet>& t) {
    t.field("balls", &movemagnet::balls);
}

}  // namespace Class9

std::span<const engine::EnumName<Class9::jumpstate>> engine::EnumNames<Class9::jumpstate>::names() {
    using J = Class9::jumpstate;
    // Static storage is needed because the returned span only points at the array and would dangle
    // with a local one.
    static constexpr std::array kNames{EnumName<J>{"high", J::high}, EnumName<J>{"medium", J::medium},
                                       EnumName<J>{"low", J::low}};
    return kNames;
}

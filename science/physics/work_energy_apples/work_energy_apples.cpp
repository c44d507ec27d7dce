/*
 * Runs a game about work, force and distance, and a slide viewer for its lesson. MotionManager
 * sends a runner to a random mark and shows a work value made from that mark's distance; the
 * slider sets a force, and the matching force aims the next apple at Target while others aim it at
 * a random mark. FireApple releases the apple, AppleScript reports a hit back by raising the
 * manager's count, and timed steps move the runner on, pass a cloud overhead and show the result
 * after the ninth shot. Index, work and launch velocity are shared between these steps, so their
 * order matters.
 */
#include "science/physics/work_energy_apples/work_energy_apples.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene_manager.h"

namespace Class9 {

namespace {

constexpr float kDegToRad = 0.017453292f;
// The gravity the launch formula is written for.
constexpr float kGravity = 10.f;

}  // namespace

void MotionManager::awake() {
    instance.offer(this);
    engine::Physics& physics = engine::Physics::of(world());
    // The gravity belongs to the world's physics, not to this object, so the old value is kept for
    // onDestroy to restore. Other bodies in the world feel the change while the manager lives.
    previousGravity_ = physics.gravity();
    physics.setGravity(engine::Vector3(0.f, -kGravity, 0.f));
    gravitySet_ = true;
}

void MotionManager::onDestroy() {
    // gravitySet_ guards against writing back a value that was never saved, when the object is
    // destroyed before awake ran.
    if (gravitySet_) engine::Physics::of(world()).setGravity(previousGravity_);
    gravitySet_ = false;
}

void MotionManager::start() {
    if (scoretxt) scoretxt->setText("Score : 0");
    // The distances must exist before WorkAssign below, which returns without setting a task while
    // distanceList is empty.
    GetDistance(engine::random().rangeInclusive(2, 15));
    if (playerPosition.empty()) {
        engine::log::error(describe() + ": playerPosition holds no mark; the runner has nowhere to go");
    } else {
        randomDistance = engine::random().rangeInclusive(0, markCount() - 1);
        tempRandomDistance = randomDistance;
    }
    // Firing stays locked while the runner is on the way; stop() unlocks it after a second.
    if (fireButton) fireButton->setInteractable(false);
    if (player) playerCurrentPosition = player->transform().position();
    if (slider)
        slider->eventSliderValue.subscribe(this, &MotionManager::GetSliderValue);
    else
        engine::reportUnsetField(*this, "slider");
    if (player && player->childCount() > 0) animator = player->child(0).getComponent<engine::Animator>();
    if (!animator) engine::log::warning(describe() + ": the runner's first child has no animator");
    triggerRunner("run");
    startStep(stop());
    // This is the cloud's home, to which each shower returns, so it has to be read before
    // CloudMovement starts moving the cloud.
    if (cloud) cloudPosition = cloud->transform().position();
    WorkAssign();
    if (cloud) startStep(CloudMovement());
}

void MotionManager::update() {
    time += world().time().deltaTime();
    // time counts from the start of the current run, and at 1 the runner stands on the mark. That
    // is the same second for which stop() waits before it switches him to idle.
    if (player && randomDistance >= 0 && randomDistance < markCount() && playerPosition[randomDistance])
        player->transform().setPosition(engine::Vector3::lerp(
            playerCurrentPosition, playerPosition[randomDistance]->transform().position(), time));
    // FireApple has already moved currentIndex on, so this draws the following apple to the launch
    // spot, not the one in flight. Each frame covers a tenth of the remaining way: from 1 unit off
    // to 0.9, then 0.81. gameovershow ends it by clearing fire.
    if (currentIndex < static_cast<int>(apple.size()) && fire && applePosition) {
        if (engine::GameObject* next = appleAt(currentIndex)) {
            const engine::Vector3 p = next->transform().position();
            next->transform().setPosition(
                engine::Vector3::lerp(p, applePosition->transform().position(), 0.1f));
        }
    }
}

void MotionManager::GetDistance(int distanceValue) {
    distanceList.clear();
    if (distanceText.size() != playerPosition.size())
        engine::log::error(describe() + ": distanceText holds " + std::to_string(distanceText.size()) +
                           " labels for " + std::to_string(playerPosition.size()) + " marks");
    // Starting at the value and adding before use puts the first mark at twice the step: a value
    // of 3 gives 6, 9, 12 and so on.
    int running = distanceValue;
    for (std::size_t i = 0; i < distanceText.size(); ++i) {
        running += distanceValue;
        if (distanceText[i]) distanceText[i]->text = std::to_string(running);
        // The number is stored even when the label is missing, so index i in distanceList keeps
        // matching mark i in playerPosition.
        distanceList.push_back(running);
    }
}

void MotionManager::WorkAssign() {
    if (randomDistance < 0 || randomDistance >= static_cast<int>(distanceList.size())) return;
    // The work is a whole force from 1 to 9 times the distance, so dividing it by that distance
    // gives an exact integer back. A force of 4 at distance 6 shows 24, and GetSliderValue later
    // finds 24 / 6 = 4.
    work = engine::random().rangeInclusive(1, 9) * distanceList[randomDistance];
    if (workText) workText->text = "Work=" + std::to_string(work);
}

// This is the only place that computes currentVelocity, so FireApple launches with the aim of the
// last slider report.
void MotionManager::GetSliderValue(float v) {
    sliderValue = engine::Decimal::fromFloat(v);
    const engine::Decimal r = sliderValue.round(2);
    // Rounding to two places comes before the cut to an integer: 0.699 becomes 0.70 and counts as
    // force 7, while 0.694 becomes 0.69 and counts as 6.
    const auto force = static_cast<int>((r * 10).truncate());
    if (forceText) forceText->text = "Force=" + std::to_string(force);
    if (spring) {
        engine::Vector3& s = spring->transform().localScale;
        // A zero reading keeps a depth of 0.1, as a scale of 0 would flatten the spring
        // completely.
        s.z = r == 0 ? 0.1f : r.toFloat();
    }
    // With the apples used up the text and the spring still follow the slider; only the aiming is
    // skipped.
    if (currentIndex >= static_cast<int>(apple.size())) return;
    engine::GameObject* next = appleAt(currentIndex);
    if (!next) return;
    const int distance = randomDistance >= 0 && randomDistance < static_cast<int>(distanceList.size())
                             ? distanceList[randomDistance]
                             : 0;
    engine::GameObject* aim = nullptr;
    // The test for 0 protects the division and also covers an index without a distance; both cases
    // fall through to a random mark.
    if (distance != 0 && force == work / distance) {
        aim = Target.get();
        if (!aim) engine::reportUnsetField(*this, "Target");
    } else if (!playerPosition.empty()) {
        // Drawn anew on each report, so moving the slider among wrong forces keeps changing where
        // the apple would go.
        aim = playerPosition[engine::random().rangeInclusive(0, markCount() - 1)].get();
    }
    if (aim) currentVelocity = GetVelocity(next->transform(), aim->transform(), 60.f);
}

// Gives the speed at which a throw at the selected angle passes through the target. The
// differences lose their signs and z is ignored, so the formula holds for a target on the +x side,
// level with the apple or below it.
engine::Vector3 MotionManager::GetVelocity(const engine::Transform& cannonBallTr,
                                           const engine::Transform& target, float selectedAngle) const {
    const engine::Vector3 from = cannonBallTr.position();
    const engine::Vector3 to = target.position();
    const float dx = from.x - to.x;
    const float dy = from.y - to.y;
    const float x = std::fabs(dx);
    const float y = std::fabs(dy);
    const float l = std::sqrt(dx * dx + dy * dy);
    const float theta = selectedAngle * kDegToRad;
    // e * l equals y * cos(2θ) + x * sin(2θ), which leaves one square root for the speed. For x 4,
    // y 3 and 60 degrees, l is 5 and e * l about 1.96, so the speed is sqrt(160 / 4.96), about
    // 5.68. A y of 0 still works: the quotient is infinite and its arctangent a right angle.
    const float e = std::cos(2.f * theta - std::atan(x / y));
    const float speed = std::sqrt(kGravity * x * x / (y + e * l));
    const engine::Vector3 v(speed * std::cos(theta), speed * std::sin(theta), 0.f);
    // Apple and target at the same x and y give 0 / 0 and so NaN, which must not reach the physics
    // body. Zero serves as the mark for a plain drop.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        engine::log::warning(describe() + ": no launch speed reaches '" + target.gameObject().name +
                             "' from '" + cannonBallTr.gameObject().name + "'; the apple drops");
        return engine::Vector3::zero();
    }
    return v;
}

void MotionManager::FireApple() {
    if (currentIndex >= static_cast<int>(apple.size())) return;
    // Locked at once, so a second press cannot fire the next apple before the runner has reached a
    // new mark.
    if (fireButton) fireButton->setInteractable(false);
    engine::GameObject* next = appleAt(currentIndex);
    rb = next ? next->getComponent<engine::Rigidbody>() : nullptr;
    if (rb) {
        // Until now the apple was placed by update; from here the physics moves it.
        rb->isKinematic = false;
        // The physics steps its bodies speed first, then place: half a step of gravity more at the
        // launch puts every stepped position on the aimed parabola, not a tenth of a unit below it.
        engine::Vector3 launch = currentVelocity;
        // With gravity at -10 and a fixed step of 0.02 this raises the vertical speed by 0.1. A
        // zero velocity is left alone, so a dropped apple starts at rest.
        if (launch != engine::Vector3::zero())
            launch = launch - engine::Physics::of(world()).gravity() * (0.5f * world().time().fixedDeltaTime);
        rb->setVelocity(launch);
    } else {
        engine::log::error(describe() + ": apple " + std::to_string(currentIndex) + " has no physics body");
    }
    fire = true;
    // The index advances even when the apple had no body, so a broken entry uses up a shot and the
    // game still reaches its end. The steps and slider reports that follow refer to the next
    // apple.
    ++currentIndex;
    startStep(GoToPosition());
    engine::log::info("Current Index : " + std::to_string(currentIndex));
    // The index is 9 here after the ninth shot when it began at 0. The result step runs alongside
    // GoToPosition, which is started for the last shot too.
    if (currentIndex > 8) startStep(gameovershow());
}

void MotionManager::updatescoretxt() {
    if (scoretxt) scoretxt->setText("Score: " + std::to_string(count));
}

void MotionManager::Restart() {
    world().scenes().reloadActive();
}

void MotionManager::hideTutorialPanel() {
    if (tutorialPanel) tutorialPanel->setActive(false);
}

engine::Step MotionManager::stop() {
    // Waits out the one second the run takes, then sets a new task for the mark reached and
    // unlocks the button. Both start and GoToPosition end a run through this step.
    co_await engine::seconds(1.f);
    if (player) player->transform().setRotation(engine::Quaternion::euler(0.f, 0.f, 0.f));
    triggerRunner("idle");
    WorkAssign();
    if (fireButton) fireButton->setInteractable(true);
}

engine::Step MotionManager::GoToPosition() {
    co_await engine::seconds(2.f);
    if (markCount() == 0) co_return;
    randomDistance = engine::random().rangeInclusive(0, markCount() - 1);
    // Compares the old mark's index with the new one, so it must come before tempRandomDistance is
    // overwritten. A higher index turns the runner by -180 degrees; a lower one or the same mark
    // leaves him at 0.
    const float yaw = tempRandomDistance < randomDistance ? -180.f : 0.f;
    if (player) player->transform().setRotation(engine::Quaternion::euler(0.f, yaw, 0.f));
    tempRandomDistance = randomDistance;
    // The new run starts where he stands. There is no wait between choosing the mark and setting
    // time to 0, as an update in between would use the old time with the new mark and put him
    // there in one jump.
    if (player) playerCurrentPosition = player->transform().position();
    triggerRunner("run");
    time = 0.f;
    startStep(stop());
}

engine::Step MotionManager::CloudMovement() {
    auto& rnd = engine::random();
    // One pass per shower, for as long as the scene runs.
    for (;;) {
        co_await engine::seconds(static_cast<float>(rnd.rangeInclusive(5, 14)));
        if (rain) rain->setActive(true);
        co_await engine::seconds(static_cast<float>(rnd.rangeInclusive(2, 4)));
        setCloudCollider(true);
        // Only x is replaced, two units to the left of where the runner is at this moment; the
        // height and depth come from the field. The spot does not follow him if he runs on.
        if (player) cloudLerpPosition1.x = player->transform().position().x - 2.f;
        float t = 0.f;
        // cloudPosition is the home position and does not change in the loop, so the comparison
        // only skips a move that would lead nowhere. t ends the loop after about three seconds,
        // while the spot itself is reached at t 1. The cloud is tested each frame because it may
        // be gone after a wait.
        while (cloud && cloudPosition != cloudLerpPosition1 && t <= 3.f) {
            t += world().time().deltaTime();
            cloud->transform().setPosition(engine::Vector3::lerp(cloudPosition, cloudLerpPosition1, t));
            co_await engine::nextFrame();
        }
        co_await engine::seconds(static_cast<float>(rnd.rangeInclusive(3, 6)));
        // The departure starts from where the cloud really is, not from its home, so that it does
        // not jump on the first frame.
        const engine::Vector3 p = cloud ? cloud->transform().position() : cloudPosition;
        // Switched off before the cloud leaves, so its collider is active only from the approach
        // to the end of the stay.
        setCloudCollider(false);
        t = 0.f;
        while (cloud && cloudPosition != cloudLerpPosition2 && t <= 3.f) {
            t += world().time().deltaTime();
            cloud->transform().setPosition(engine::Vector3::lerp(p, cloudLerpPosition2, t));
            co_await engine::nextFrame();
        }
        // Puts the cloud back home in one step for the next shower. The rain object stays on for
        // up to a second longer.
        if (cloud) cloud->transform().setPosition(cloudPosition);
        co_await engine::seconds(static_cast<float>(rnd.rangeInclusive(0, 1)));
        if (rain) rain->setActive(false);
    }
}

engine::Step MotionManager::gameovershow() {
    // Leaves the last apple three seconds to land, since the hit count is read only after this
    // wait.
    co_await engine::seconds(3.f);
    fire = false;
    // The limit is strict: 6 hits win and 5 lose.
    const std::string verdict = count > 5 ? "You Won !!!\nScore: " : "You Lost !!!\nScore: ";
    if (!resultPanel) {
        engine::reportUnsetField(*this, "resultPanel");
        co_return;
    }
    if (auto* t = resultPanel->getComponentInChildren<engine::Text>(true))
        t->setText(verdict + std::to_string(count));
    else
        engine::log::error(describe() + ": the result panel '" + resultPanel->name + "' holds no text");
    resultPanel->setActive(true);
}

// Gives null both for an index outside the list and for an entry whose object is gone, so callers
// need a single test.
engine::GameObject* MotionManager::appleAt(int index) const {
    if (index < 0 || index >= static_cast<int>(apple.size())) return nullptr;
    return apple[static_cast<std::size_t>(index)].get();
}

void MotionManager::setCloudCollider(bool on) {
    // The collider is looked for on the cloud's first child only, so the order of its children
    // matters.
    if (!cloud || cloud->childCount() == 0) return;
    if (auto* box = cloud->child(0).getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void MotionManager::triggerRunner(const char* trigger) {
    if (animator) animator->setTrigger(trigger);
}

void MotionManager::declare(engine::TypeBuilder<MotionManager>& t) {
    t.field("slider", &MotionManager::slider)
        .field("spring", &MotionManager::spring)
        .field("apple", &MotionManager::apple)
        .field("forceText", &MotionManager::forceText)
        .field("workText", &MotionManager::workText)
        .field("applePosition", &MotionManager::applePosition)
        .field("player", &MotionManager::player)
        .field("distanceText", &MotionManager::distanceText)
        .field("playerPosition", &MotionManager::playerPosition)
        .field("cloud", &MotionManager::cloud)
        .field("cloudLerpPosition1", &MotionManager::cloudLerpPosition1)
        .field("cloudLerpPosition2", &MotionManager::cloudLerpPosition2)
        .field("rain", &MotionManager::rain)
        .field("resultPanel", &MotionManager::resultPanel)
        .field("fireButton", &MotionManager::fireButton)
        .field("tutorialPanel", &MotionManager::tutorialPanel)
        .field("cloudPosition", &MotionManager::cloudPosition)
        .field("currentIndex", &MotionManager::currentIndex)
        .field("fire", &MotionManager::fire)
        .field("distanceList", &MotionManager::distanceList)
        .field("randomDistance", &MotionManager::randomDistance)
        .field("playerCurrentPosition", &MotionManager::playerCurrentPosition)
        .field("time", &MotionManager::time)
        .field("tempRandomDistance", &MotionManager::tempRandomDistance)
        .field("currentVelocity", &MotionManager::currentVelocity)
        .field("scoretxt", &MotionManager::scoretxt)
        .field("Target", &MotionManager::Target)
        .field("count", &MotionManager::count)
        .field("work", &MotionManager::work)
        .op("GetSliderValue", &MotionManager::GetSliderValue)
        .op("FireApple", &MotionManager::FireApple)
        .op("updatescoretxt", &MotionManager::updatescoretxt)
        .op("Restart", &MotionManager::Restart)
        .op("hideTutorialPanel", &MotionManager::hideTutorialPanel)
        .op("WorkAssign", &MotionManager::WorkAssign)
        .op("GetDistance", &MotionManager::GetDistance);
}

// Ends the apple without a point and leaves the effect at its place and rotation. A missing effect
// only warns; the apple goes all the same.
void AppleScript::blast() {
    if (appleBlast)
        world().instantiate(*appleBlast, transform().position(), transform().rotation());
    else
        engine::reportUnsetField(*this, "appleBlast", engine::LogLevel::Warning);
    // Set along with the destroy call so that any contact still reported for this apple is ignored
    // and it can neither score nor burst twice.
    gone_ = true;
    world().destroy(gameObject());
}

void AppleScript::onTriggerEnter(engine::Collider& other) {
    if (gone_) return;
    if (other.gameObject().compareTag("cloud")) {
        blast();
        return;
    }
    // Whatever trigger is not tagged as a cloud counts as a hit, so a new trigger volume in an
    // apple's path would score too.
    gone_ = true;
    world().destroy(gameObject());
    if (MotionManager* m = MotionManager::instance.get()) {
        ++m->count;
        m->updatescoretxt();
    }
}

// Only a solid contact with an object tagged Finish bursts the apple; after other contacts it
// carries on and can still score.
void AppleScript::onCollisionEnter(engine::Collision& collision) {
    if (gone_ || !collision.gameObject || !collision.gameObject->compareTag("Finish")) return;
    blast();
}

void AppleScript::declare(engine::TypeBuilder<AppleScript>& t) {
    t.field("appleBlast", &AppleScript::appleBlast);
}

void Learn::declare(engine::RecordBuilder<Learn>& r) {
    r.field("headerText", &Learn::headerText).field("sprite", &Learn::sprite).field("text", &Learn::text);
}

void WorkEnergyLearn::start() {
    // Next raises i before it shows a slide, so the first one seen is the one after the initial
    // index: from -1 it is slide 0.
    Next();
}

void WorkEnergyLearn::update() {
    const int last = static_cast<int>(learn.size()) - 1;
    if (prebttn) prebttn->gameObject().setActive(i > 0);
    // With three slides, index 0 offers only the next button, 1 offers both and 2 only the
    // previous one. An empty list gives a last of -1 and hides both for an i of -1 or 0.
    if (nextbttn) nextbttn->gameObject().setActive(i <= last - 1);
}

void WorkEnergyLearn::Next() {
    // The size is cast before 1 is taken off; an unsigned size of 0 would wrap round to a huge
    // number and let the index run on.
    if (i < static_cast<int>(learn.size()) - 1) {
        ++i;
        show();
    }
}

void WorkEnergyLearn::Back() {
    if (i > 0) {
        --i;
        show();
    }
}

// Reads the list without a range check, so i must be a valid index. Next and Back ensure this by
// moving within the bounds before they call.
void WorkEnergyLearn::show() {
    const Learn& slide = learn[static_cast<std::size_t>(i)];
    if (headerText) headerText->setText(slide.headerText);
    if (imagePanel) imagePanel->sprite = slide.sprite;
    if (text) text->setText(slide.text);
}

void WorkEnergyLearn::declare(engine::TypeBuilder<WorkEnergyLearn>& t) {
    t.field("imagePanel", &WorkEnergyLearn::imagePanel)
        .field("text", &WorkEnergyLearn::text)
        .field("headerText", &WorkEnergyLearn::headerText)
        .field("prebttn", &WorkEnergyLearn::prebttn)
        .field("nextbttn", &WorkEnergyLearn::nextbttn)
        .field("learn", &WorkEnergyLearn::learn)
        .field("i", &WorkEnergyLearn::i)
        .op("Next", &WorkEnergyLearn::Next)
        .op("Back", &WorkEnergyLearn::Back);
}

}  // namespace Class9

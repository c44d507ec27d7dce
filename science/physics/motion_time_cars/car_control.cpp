/*
 * Drives a car by how the student's slider value compares with a hidden required value. CarLevel
 * holds the shared behaviour and asks the concrete level, through self(), for its slider, chosen
 * value and required value. FeedData draws the numbers at start, update copies the slider and
 * refreshes the texts, and fixedUpdate moves the car while count is 1. The three levels differ in
 * which of speed, time and distance is the hidden one.
 */
#include "science/physics/motion_time_cars/car_control.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

namespace Class7 {

namespace {

int oneToNine() {
    return engine::random().rangeInclusive(1, 9);
}

// Calls setActive only on a real change, since the drive calls this for all three points on each
// physics step. An unset point is ignored.
void show(const engine::Ref<engine::GameObject>& point, bool on) {
    if (point && point->activeSelf() != on) point->setActive(on);
}

}  // namespace

template <class Self>
void CarLevel<Self>::awake() {
    rb = gameObject().template getComponent<engine::Rigidbody>();
}

template <class Self>
void CarLevel<Self>::start() {
    self().FeedData();
}

template <class Self>
void CarLevel<Self>::update() {
    // The slider is rounded to a whole number because the required value is whole and is compared
    // for equality. A missing slider is reported once, not on each frame.
    if (engine::Slider* s = self().slider())
        self().chosen() = engine::mathf::roundToInt(s->value());
    else if (!warned_) {
        engine::reportUnsetField(*this, self().sliderField());
        warned_ = true;
    }
    if (speedDisplay) speedDisplay->setText("Speed: " + std::to_string(speed) + " m/s");
    if (distanceDisplay) distanceDisplay->setText("Distance: " + std::to_string(distance) + " Meters");
    if (timeDisplay) timeDisplay->setText("Time: " + std::to_string(time) + " Seconds");
}

template <class Self>
void CarLevel<Self>::fixedUpdate() {
    if (count == 1) ValidationCeck();
}

template <class Self>
void CarLevel<Self>::ValidationCeck() {
    // Time since the drive began sets the pull towards the target. It is applied to the car's
    // current position, so the remaining gap shrinks faster and faster: with the right value at t
    // = 1.5 the factor is 0.5 and the step halves the gap. At a factor of 1 the car is exactly on
    // the point, after 3 seconds for a right value, 1 for one too high and 5 for one too low.
    t += world().time().deltaTime();
    // A car released at the high point leaves the track under physics: the drive lets it fall.
    if (rb && !rb->isKinematic) return;
    const int chosen = self().chosen();
    const int required = self().required();
    engine::Ref<engine::GameObject> target;
    float factor = 0.f;
    if (chosen == required) {
        target = correctPoint;
        factor = t / 3.f;
    } else if (chosen > required) {
        target = highPoint;
        factor = t;
    } else {
        target = slowPoint;
        factor = t / 5.f;
    }
    // Leaves just the target point active. This runs before the null test, so with an unset target
    // the other points are hidden as well.
    show(correctPoint, target == correctPoint);
    show(highPoint, target == highPoint);
    show(slowPoint, target == slowPoint);
    if (!target) {
        engine::log::error(describe() +
                           ": the point to drive to is not set (slowPoint, correctPoint, highPoint)");
        // Ends the drive, so the error is not logged again on the next physics step.
        count = 0;
        return;
    }
    const engine::Vector3 here = transform().position();
    transform().setPosition(
        engine::Vector3::lerp(here, target->transform().position(), engine::mathf::clamp01(factor)));
}

// Takes the concrete level's builder, so the shared fields are registered on that level; each
// declare calls this first and then adds its own.
template <class Self>
void CarLevel<Self>::declareFields(engine::TypeBuilder<Self>& b) {
    b.field("rb", &Self::rb)
        .field("slowPoint", &Self::slowPoint)
        .field("correctPoint", &Self::correctPoint)
        .field("highPoint", &Self::highPoint)
        .field("speed", &Self::speed)
        .field("distance", &Self::distance)
        .field("time", &Self::time)
        .field("t", &Self::t)
        .field("speedDisplay", &Self::speedDisplay)
        .field("distanceDisplay", &Self::distanceDisplay)
        .field("timeDisplay", &Self::timeDisplay)
        .field("count", &Self::count)
        .op("FeedData", &Self::FeedData)
        .op("Run", &Self::Run)
        .op("ValidationCeck", &Self::ValidationCeck);
}

// The template's members are defined in this file, so other files can link only against the levels
// instantiated here; a further level needs its own line.
template class CarLevel<CarControl>;
template class CarLevel<CarControl1>;
template class CarLevel<CarControl2>;

// Multiplies instead of dividing so that the answer is whole: speed 6 and time 4 give distance 24.
// The answer stays in requiredSpeed, apart from the speed that update displays.
void CarControl::FeedData() {
    requiredSpeed = oneToNine();
    const int k = oneToNine();
    time = k;
    distance = k * requiredSpeed;
}

void CarControl::declare(engine::TypeBuilder<CarControl>& t) {
    declareFields(t);
    t.field("requiredSpeed", &CarControl::requiredSpeed)
        .field("timeElapsed", &CarControl::timeElapsed)
        .field("displayTimeElapsed", &CarControl::displayTimeElapsed)
        .field("speedSlider", &CarControl::speedSlider)
        .op("Timer", &CarControl::Timer);
}

// Time is the hidden value here: speed 5 and requiredTime 3 give distance 15, and time itself is
// left untouched.
void CarControl1::FeedData() {
    requiredTime = oneToNine();
    speed = oneToNine();
    distance = speed * requiredTime;
}

void CarControl1::declare(engine::TypeBuilder<CarControl1>& t) {
    declareFields(t);
    t.field("requiredTime", &CarControl1::requiredTime).field("timeSlider", &CarControl1::timeSlider);
}

// Distance is the hidden value here: speed 7 and time 2 give requiredDistance 14. The car's
// position is stored before any drive has moved it, as start calls this.
void CarControl2::FeedData() {
    pos = transform().position();
    time = oneToNine();
    speed = oneToNine();
    requiredDistance = speed * time;
}

void CarControl2::declare(engine::TypeBuilder<CarControl2>& t) {
    declareFields(t);
    t.field("requiredDistance", &CarControl2::requiredDistance)
        .field("distanceSlider", &CarControl2::distanceSlider)
        .field("pos", &CarControl2::pos);
}

}  // namespace Class7

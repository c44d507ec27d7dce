/*
 * Turns the drag of a handle along a track into a value between Min and Max. A press stores the
 * grab, each drag moves the handle within the track and calls updateValue(), and the release
 * updates once more before it raises the end events. The track length is read from the track's x
 * scale on every use, so a resized track counts at once.
 */
#include "kit/sliders/slider3d.h"

#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace kit {

// Use length only when this returns true: a zero or non-finite scale is written to it before being
// refused. Both failures share warned_, which is not reset, so a handle reports one problem at
// most.
bool Slider3DBody::trackLength(float& length) {
    if (!SliderLengthObj) {
        if (!warned_) engine::reportUnsetField(*this, "SliderLengthObj");
        warned_ = true;
        return false;
    }
    length = SliderLengthObj->transform().localScale.x;
    if (length == 0.f || !std::isfinite(length)) {
        if (!warned_)
            engine::log::warning(describe() + ": the track '" + SliderLengthObj->name +
                                 "' (SliderLengthObj) has no length on x; the value stays");
        warned_ = true;
        return false;
    }
    return true;
}

void Slider3DBody::awake() {
    ResetValues();
}

void Slider3DBody::ResetValues() {
    float l = 0.f;
    if (!trackLength(l)) return;
    // The track is centred on local x = 0, so its low end lies at minus half the length: -2 for a
    // length of 4.
    transform().localPosition.x = -l / 2.f;
}

void Slider3DBody::SetRange(int min, int max) {
    Min = min;
    Max = max;
}

void Slider3DBody::onMouseDown() {
    grab_.press(transform());
}

void Slider3DBody::onMouseDrag() {
    float l = 0.f;
    if (!trackLength(l)) return;
    auto p = grab_.drag(transform());
    if (!p) return;
    const float half = l / 2.f;
    engine::Transform& t = transform();
    engine::Vector3 world = t.position();
    const float m = p->x;
    // The pointer's x, grab offset included, is held within half the track in world units. The
    // local x is then clamped to the same half, because under a moved or scaled parent the two
    // differ and updateValue() reads the local one.
    if (-half <= m && m <= half)
        world.x = m;
    else if (m <= -half)
        world.x = -half;
    else
        world.x = half;
    t.setPosition(world);
    t.localPosition.x = engine::mathf::clamp(t.localPosition.x, -half, half);
    updateValue();
}

void Slider3DBody::onMouseUp() {
    float l = 0.f;
    // Without a length there is no value to report, at the release either.
    if (!trackLength(l)) return;
    // Picks up a handle moved since the last report, for example by ResetValues(). The end events
    // follow even when the value did not change.
    updateValue();
    eventEndSliderValue.raise(SliderValue);
    eventEndSliderValueInt.raise(SliderValueInt);
}

void Slider3DBody::updateValue() {
    float l = 0.f;
    if (!trackLength(l)) return;
    // The handle's share of the track, scaled to the range. With length 4, local x 1, Min 0 and
    // Max 10 this is (2 + 1) / 4 * 10 = 7.5, and the whole value is 7.
    const float v =
        (l / 2.f + transform().localPosition.x) / l * static_cast<float>(Max - Min) + static_cast<float>(Min);
    const int whole = engine::mathf::toIntSaturating(v);
    // Logged before the check for a change, so a handle held still is logged as well.
    if (logsValue_) engine::log::info(std::to_string(whole));
    // The float decides what counts as a change: going from 7.2 to 7.4 raises the whole-number
    // event again with 7.
    if (v == SliderValue) return;
    // Both fields are stored before either event goes out, so a listener reading them finds the
    // new pair.
    SliderValue = v;
    SliderValueInt = whole;
    eventSliderValue.raise(v);
    eventSliderValueInt.raise(whole);
}

// Defined in this .cpp, so the declare() functions that instantiate it have to stay here too.
template <class T>
void Slider3DBody::declareSlider(engine::TypeBuilder<T>& t) {
    t.field("Min", &T::Min)
        .field("Max", &T::Max)
        .field("SliderLengthObj", &T::SliderLengthObj)
        .field("SliderValue", &T::SliderValue)
        .field("SliderValueInt", &T::SliderValueInt)
        .op("ResetValues", &T::ResetValues);
}

}  // namespace kit

void Class6::Slider3D::declare(engine::TypeBuilder<Slider3D>& t) {
    declareSlider(t);
}
void Class8::Slider3D::declare(engine::TypeBuilder<Slider3D>& t) {
    declareSlider(t);
}
void Class9::Slider3D::declare(engine::TypeBuilder<Slider3D>& t) {
    declareSlider(t);
}

/*
 * Slider logic shared by a whole-number and a float variant, working on the handle's world x or y.
 * start() settles the direction and sizes the track, and later steps read the length back from the
 * track's scale. Presses and drags move the handle through the stored grab, and updateValue()
 * turns its position into a value and raises an event when that value changes.
 */
#include "kit/sliders/world_slider.h"

#include <cmath>
#include <type_traits>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace kit {

// The length is the scale along the slider's own axis. It is usable only after a true result, and
// warned_ limits both kinds of failure to one message in total.
template <class Value, bool reportsAtStart>
bool WorldSlider<Value, reportsAtStart>::trackLength(float& length) {
    if (!SliderLengthObj) {
        if (!warned_) engine::reportUnsetField(*this, "SliderLengthObj");
        warned_ = true;
        return false;
    }
    const engine::Vector3 s = SliderLengthObj->transform().localScale;
    length = VerticalSlider ? s.y : s.x;
    if (length == 0.f || !std::isfinite(length)) {
        if (!warned_)
            engine::log::warning(describe() + ": the track '" + SliderLengthObj->name +
                                 "' (SliderLengthObj) has no length along the slider; the value stays");
        warned_ = true;
        return false;
    }
    return true;
}

template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::start() {
    // The other methods read VerticalSlider and not HorizontalSlider, so the direction is fixed
    // here; changing HorizontalSlider later has no effect on them.
    VerticalSlider = !HorizontalSlider;
    const float l = static_cast<float>(SliderLength);
    // The track is SliderLength long and 0.125 thick. Later changes to SliderLength do not resize
    // it, though ResetValues() does use the new number.
    if (SliderLengthObj)
        SliderLengthObj->transform().localScale =
            HorizontalSlider ? engine::Vector3(l, 0.125f, 0.125f) : engine::Vector3(0.125f, l, 0.125f);
    // Has to follow the sizing, since updateValue() reads the track's scale. It raises an event
    // only if the handle's value differs from the one SliderValue already holds.
    if constexpr (reportsAtStart) updateValue();
}

// Works from SliderLength and not from the track object, so it also works with no track set.
template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::ResetValues() {
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    // Whole-number division: a length of 5 puts the handle at -2.
    const float low = static_cast<float>(-(SliderLength / 2));
    (VerticalSlider ? p.y : p.x) = low;
    t.setPosition(p);
}

template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::SetRange(int min, int max) {
    Min = min;
    Max = max;
}

template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::onMouseDown() {
    grab_.press(transform());
}

template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::onMouseDrag() {
    float l = 0.f;
    if (!trackLength(l)) return;
    auto p = grab_.drag(transform());
    // No main camera: the handle stays where it is and no event is raised.
    if (!p) return;
    const float half = l / 2.f;
    engine::Transform& t = transform();
    engine::Vector3 world = t.position();
    const float m = VerticalSlider ? p->y : p->x;
    // A reference into world, so the clamp below changes one coordinate and the other two keep the
    // handle's position.
    float& axis = VerticalSlider ? world.y : world.x;
    if (-half <= m && m <= half)
        axis = m;
    else if (m <= -half)
        axis = -half;
    else
        axis = half;
    t.setPosition(world);
    updateValue();
}

template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::onMouseUp() {
    float l = 0.f;
    // Without a length there is no value to report, at the release either.
    if (!trackLength(l)) return;
    // Brings SliderValue up to date first, so the end event carries the position at release; it is
    // raised even if nothing moved.
    updateValue();
    eventEndSliderValue.raise(SliderValue);
}

template <class Value, bool reportsAtStart>
void WorldSlider<Value, reportsAtStart>::updateValue() {
    float l = 0.f;
    if (!trackLength(l)) return;
    const engine::Vector3 p = transform().position();
    const float at = VerticalSlider ? p.y : p.x;
    // The world coordinate is taken as the distance from the track's middle, which fits a track
    // centred on 0 along its axis. With length 8, position 1, Min -90 and Max 90: (4 + 1) / 8 *
    // 180 - 90 = 22.5.
    const float v = (l / 2.f + at) / l * static_cast<float>(Max - Min) + static_cast<float>(Min);
    Value value;
    // The int variant cuts 22.5 to 22; the float one keeps it.
    if constexpr (std::is_same_v<Value, int>)
        value = engine::mathf::toIntSaturating(v);
    else
        value = v;
    // Compared after the conversion, so the int variant stays quiet while the handle moves from
    // 22.5 to 22.9.
    if (value == SliderValue) return;
    SliderValue = value;
    eventSliderValue.raise(value);
}

// A member template, which the explicit instantiations below do not cover; it is instantiated by
// the two declare() functions at the end.
template <class Value, bool reportsAtStart>
template <class T>
void WorldSlider<Value, reportsAtStart>::declareSlider(engine::TypeBuilder<T>& t) {
    t.field("Min", &T::Min)
        .field("Max", &T::Max)
        .field("SliderLengthObj", &T::SliderLengthObj)
        .field("HorizontalSlider", &T::HorizontalSlider)
        .field("SliderLength", &T::SliderLength)
        .field("SliderValue", &T::SliderValue)
        .op("ResetValues", &T::ResetValues);
}

// The member definitions live in this .cpp, so only the combinations listed here link from
// elsewhere. A new variant needs its own line.
template class WorldSlider<int, false>;
template class WorldSlider<float, true>;

}  // namespace kit

void Class7::Slidermath::declare(engine::TypeBuilder<Slidermath>& t) {
    declareSlider(t);
}
void Class7::TreeSlider::declare(engine::TypeBuilder<TreeSlider>& t) {
    declareSlider(t);
}

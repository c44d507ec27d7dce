/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and handle. Pointer
 * presses and drags become a normalised position, then a value, and join the code setters in
 * set(), which clamps, stores, redraws and notifies in that order. Range and whole-number changes
 * pass the current value through the same path. Loading goes round it: awake clamps and draws
 * without notifying.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/screen_rect.h"

namespace engine {

namespace {
bool vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::clampValue(float v) const {
    v = mathf::clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) v = mathf::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    // An unchanged value neither redraws nor notifies, which also stops a handler that sets the
    // same value from recursing.
    if (next == value_) return;
    value_ = next;
    // The drawing is brought up to date first, so handlers see the value and the parts in
    // agreement.
    updateVisuals();
    if (notify) onValueChanged.notifyChange(*this, value_);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    set(value_, true);
    // Needed even when set() found the value unchanged, because its place in the range has moved.
    // The same holds for the maximum: a value of 5 in 0 to 10 sits at 0.5, but at 0.25 once the
    // maximum is 20.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool v) {
    if (v == wholeNumbers_) return;
    wholeNumbers_ = v;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful position and would divide by zero, so it reads as the
    // minimum.
    if (mathf::approximately(minValue_, maxValue_)) return 0.f;
    return mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(mathf::lerp(minValue_, maxValue_, n));
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    int axis = vertical(direction) ? 1 : 0;
    bool rev = reversed(direction);
    if (fillRect) {
        if (RectTransform* rt = fillRect->rectTransform()) {
            Vector2 lo(0.f, 0.f);
            Vector2 hi(1.f, 1.f);
            // The fill grows from the end where the value starts. At n = 0.3 it covers 0 to 0.3,
            // or 0.7 to 1 when reversed, with the handle at 0.7. Across the slider it spans the
            // full parent.
            if (rev)
                lo[axis] = 1.f - n;
            else
                hi[axis] = n;
            rt->anchorMin = lo;
            rt->anchorMax = hi;
        }
    }
    if (handleRect) {
        if (RectTransform* rt = handleRect->rectTransform()) {
            float at = rev ? 1.f - n : n;
            // Both anchors meet at one point along the slider's axis; the anchors across it keep
            // whatever was set for them.
            rt->anchorMin[axis] = at;
            rt->anchorMax[axis] = at;
        }
    }
}

void Slider::moveTo(const PointerEventData& e) {
    // The drag area is the handle's parent, else the fill's parent, else the slider itself.
    GameObject* area = &gameObject();
    if (handleRect && handleRect->parent())
        area = handleRect->parent();
    else if (fillRect && fillRect->parent())
        area = fillRect->parent();
    Rect r = screenRect(*area);
    bool v = vertical(direction);
    float length = v ? r.height : r.width;
    // An area that is not under a canvas has an empty rect, so the pointer cannot be mapped and
    // the value stays.
    if (length <= 0.f) return;
    // With the area's left edge at 100 and a width of 200, a pointer at x = 150 gives 0.25, which
    // becomes 0.75 for right to left. Beyond the ends it is clamped.
    float n = v ? (e.position.y - r.y) / length : (e.position.x - r.x) / length;
    n = mathf::clamp01(n);
    setNormalizedValue(reversed(direction) ? 1.f - n : n);
}

unsigned Slider::handledPointerEvents() const {
    return Selectable::handledPointerEvents() | pointerBit(PointerEventKind::Drag) |
           pointerBit(PointerEventKind::BeginDrag) | pointerBit(PointerEventKind::EndDrag);
}

void Slider::onPointerDown(PointerEventData& e) {
    // The base handler records the press for the tint; the value then jumps to the pointer without
    // waiting for a drag.
    Selectable::onPointerDown(e);
    if (isInteractable()) moveTo(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) moveTo(e);
}

void Slider::awake() {
    value_ = clampValue(value_);
    updateVisuals();
}

void Slider::declare(TypeBuilder<Slider>& t) {
    declareSelectable(t);
    t.field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .op("SetValue", &Slider::setValue);
}

}  // namespace engine

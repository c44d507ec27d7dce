#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by pressing and dragging along it.
// Its value-changed handlers run inside the setter whenever the value really changes, also when
// a new minimum, maximum or whole-number setting moves it.
class Slider : public Selectable {
  public:
    // Drawn parts, laid out from the value: the fill spans from the start to the value, the
    // handle sits at the value. The handle's parent is the area a drag maps onto.
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool v);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float n);

    unsigned handledPointerEvents() const override;
    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void awake() override;

    static void declare(TypeBuilder<Slider>& t);

  private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void moveTo(const PointerEventData& e);

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    float value_ = 0.f;
    bool wholeNumbers_ = false;
};

}  // namespace engine

#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "kit/sliders/drag_point.h"

namespace kit {

// A slider in world coordinates that sizes its own track, horizontal or vertical. `Value` is int
// (the value truncated toward zero) or float; `reportsAtStart` raises the starting value once.
template <class Value, bool reportsAtStart>
class WorldSlider : public engine::Behaviour {
  public:
    int Min = 0;
    int Max = 0;
    engine::Ref<engine::GameObject> SliderLengthObj;
    bool HorizontalSlider = true;
    int SliderLength = 0;
    engine::Event<Value> eventSliderValue;
    engine::Event<Value> eventEndSliderValue;
    Value SliderValue = 0;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    // The handle to the low end (whole-number half length); no event, the value stays.
    void ResetValues();
    void SetRange(int min, int max);

    bool verticalSlider() const { return VerticalSlider; }

    template <class T>
    static void declareSlider(engine::TypeBuilder<T>& t);

  private:
    bool trackLength(float& length);
    void updateValue();

    bool VerticalSlider = false;
    DragPoint grab_;
    bool warned_ = false;
};

}  // namespace kit

namespace Class7 {
class Slidermath : public kit::WorldSlider<int, false> {
  public:
    static void declare(engine::TypeBuilder<Slidermath>& t);
};
class TreeSlider : public kit::WorldSlider<float, true> {
  public:
    static void declare(engine::TypeBuilder<TreeSlider>& t);
};
}  // namespace Class7

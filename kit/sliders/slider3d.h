#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "kit/sliders/drag_point.h"

namespace kit {

// The handle of a horizontal slider along its track's local x: the value runs from `Min` at the
// left end to `Max` at the right. `logsValue` is the grade 6 difference.
class Slider3DBody : public engine::Behaviour {
  public:
    int Min = 0;
    int Max = 0;
    engine::Ref<engine::GameObject> SliderLengthObj;
    engine::Event<float> eventSliderValue;
    engine::Event<float> eventEndSliderValue;
    engine::Event<int> eventSliderValueInt;
    engine::Event<int> eventEndSliderValueInt;
    float SliderValue = 0.f;
    int SliderValueInt = 0;

    void awake() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    // The handle to the low end; no event, the value stays.
    void ResetValues();
    void SetRange(int min, int max);

  protected:
    explicit Slider3DBody(bool logsValue) : logsValue_(logsValue) {}
    template <class T>
    static void declareSlider(engine::TypeBuilder<T>& t);

  private:
    // The track length, or nothing (reported once) when the track is missing or has no length.
    bool trackLength(float& length);
    void updateValue();

    DragPoint grab_;
    bool logsValue_;
    bool warned_ = false;
};

}  // namespace kit

namespace Class6 {
class Slider3D : public kit::Slider3DBody {
  public:
    Slider3D() : Slider3DBody(true) {}
    static void declare(engine::TypeBuilder<Slider3D>& t);
};
}  // namespace Class6

namespace Class8 {
class Slider3D : public kit::Slider3DBody {
  public:
    Slider3D() : Slider3DBody(false) {}
    static void declare(engine::TypeBuilder<Slider3D>& t);
};
}  // namespace Class8

namespace Class9 {
class Slider3D : public kit::Slider3DBody {
  public:
    Slider3D() : Slider3DBody(false) {}
    static void declare(engine::TypeBuilder<Slider3D>& t);
};
}  // namespace Class9

/*
 * Adds the slider handles and the digit place to a registry, each under its namespace and class
 * name; the three Slider3D types stay distinct.
 */
#include "kit/sliders/register_sliders.h"

#include "kit/sliders/numbers.h"
#include "kit/sliders/slider3d.h"
#include "kit/sliders/world_slider.h"

void registerSliderComponents(engine::Registry& r) {
    r.add<Class6::Slider3D>("Class6.Slider3D");
    r.add<Class8::Slider3D>("Class8.Slider3D");
    r.add<Class9::Slider3D>("Class9.Slider3D");
    r.add<Class7::Slidermath>("Class7.Slidermath");
    r.add<Class7::TreeSlider>("Class7.TreeSlider");
    r.add<Class7::Numbers>("Class7.Numbers");
}

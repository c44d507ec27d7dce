#pragma once

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "kit/sliders/world_slider.h"

namespace geometry_road {

// The scripted drag that takes a world slider's handle from where it stands to where it reads
// `value` (aiming half a step in, so that the whole part lands on it), then lets two frames pass.
inline std::string worldSliderDrag(const Class7::Slidermath& slider, int value) {
    const float l = static_cast<float>(slider.SliderLength);
    const float t = (static_cast<float>(value) + 0.5f - static_cast<float>(slider.Min)) /
                    static_cast<float>(slider.Max - slider.Min);
    const engine::Vector3 from = slider.transform().position();
    engine::Vector3 to = from;
    to.x = std::clamp(t * l - l / 2.f, -l / 2.f, l / 2.f);
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 a = camera->worldToScreenPoint(from), b = camera->worldToScreenPoint(to);
    return "[{\"drag\": {\"from\": [" + std::to_string(a.x) + ", " + std::to_string(a.y) + "], \"to\": [" +
           std::to_string(b.x) + ", " + std::to_string(b.y) + "], \"frames\": 12}}, {\"wait\": 2}]";
}

}  // namespace geometry_road

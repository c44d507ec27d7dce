#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };

template <>
struct EnumNames<LightType> {
    static std::span<const EnumName<LightType>> names();
};

// A light source for the window's simple shading; directional lights shine along forward.
class Light : public Behaviour {
  public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;

    static void declare(TypeBuilder<Light>& t);
};

// Wind for effects that sway; kept as settings only.
class WindZone : public Behaviour {
  public:
    float windMain = 1.f;
    float windTurbulence = 1.f;
    float windPulseMagnitude = 0.5f;
    float windPulseFrequency = 0.01f;
    float radius = 20.f;

    static void declare(TypeBuilder<WindZone>& t);
};

}  // namespace engine

/*
 * Supplies the text names of the light types and registers the fields of Light and WindZone under
 * the names given here.
 */
#include "engine/render/light.h"

#include <array>

namespace engine {

std::span<const EnumName<LightType>> EnumNames<LightType>::names() {
    // Static, because the returned span only views the array. A new light type needs its own entry
    // and a larger array size.
    static constexpr std::array<EnumName<LightType>, 4> kNames{{
        {"Spot", LightType::Spot},
        {"Directional", LightType::Directional},
        {"Point", LightType::Point},
        {"Area", LightType::Area},
    }};
    return kNames;
}

void Light::declare(TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
}

void WindZone::declare(TypeBuilder<WindZone>& t) {
    t.field("windMain", &WindZone::windMain)
        .field("windTurbulence", &WindZone::windTurbulence)
        .field("windPulseMagnitude", &WindZone::windPulseMagnitude)
        .field("windPulseFrequency", &WindZone::windPulseFrequency)
        .field("radius", &WindZone::radius);
}

}  // namespace engine

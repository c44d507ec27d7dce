/*
 * Keeps a material's named float properties and blends two materials into this one. Reading an
 * unset property gives 0, so hasFloat is needed to tell it from a stored 0.
 */
#include "engine/render/material.h"

#include "engine/math/mathf.h"

namespace engine {

float Material::getFloat(std::string_view property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.f : it->second;
}

void Material::setFloat(std::string_view property, float value) {
    auto it = floats.find(property);
    if (it == floats.end())
        floats.emplace(std::string(property), value);
    else
        it->second = value;
}

bool Material::hasFloat(std::string_view property) const {
    return floats.find(property) != floats.end();
}

void Material::lerp(const Material& a, const Material& b, float t) {
    // Read both before writing: this material may be a or b.
    Color blended = Color::lerp(a.color, b.color, t);
    std::map<std::string, float, std::less<>> out = a.floats;
    for (const auto& [key, value] : b.floats) {
        auto it = out.find(key);
        // A value found in both is blended; one found in only a or b is taken whole, whatever t
        // is.
        out[key] = it == out.end() ? value : mathf::lerp(it->second, value, t);
    }
    color = blended;
    // Merges, so properties that neither a nor b has survive.
    for (const auto& [key, value] : out) floats[key] = value;
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

enum class RenderMode { Opaque, Transparent };

// Surface settings shared by renderers. Renderers hand out their own instance on first change, so
// editing one renderer's material never touches others.
class Material {
  public:
    std::string name;
    // Read every frame by the window, so a change shows from the next one.
    Shader shader;
    Color color = Color::white();
    // Asset path of the main texture; empty for a flat colour.
    std::string mainTexture;
    // A picture made at run time; drawn in place of mainTexture while set.
    std::shared_ptr<Texture> texture;
    RenderMode renderMode = RenderMode::Opaque;
    std::map<std::string, float, std::less<>> floats;
    // Asset path this material came from, for the window to load its texture and settings.
    std::string path;

    // By name, for code: an unknown one warns once and gives "Standard".
    void setShader(std::string_view shaderName) { shader = Shader::named(shaderName); }

    // Unknown names read 0.
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    bool hasFloat(std::string_view property) const;

    // Blends the colours and the float parameters of a and b into this material (t clamped to 0..1).
    // Parameters only one of them has are taken from that one; texture, shader and mode stay.
    void lerp(const Material& a, const Material& b, float t);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace engine {

// The fixed set of ways the window can draw a surface; no shader code comes from data.
enum class ShaderKind { Standard, Unlit, Transparent, UnlitTransparent, Highlight };

class Shader {
  public:
    Shader() = default;

    // Null for a name outside the table.
    static std::optional<Shader> find(std::string_view name);
    // For code: an unknown name warns once per name and gives "Standard".
    static Shader named(std::string_view name);

    ShaderKind kind() const { return kind_; }
    std::string_view name() const;
    bool lit() const { return kind_ == ShaderKind::Standard || kind_ == ShaderKind::Transparent; }
    // Transparent shaders blend whatever the colour's alpha.
    bool blends() const { return kind_ == ShaderKind::Transparent || kind_ == ShaderKind::UnlitTransparent; }
    bool brightens() const { return kind_ == ShaderKind::Highlight; }

    friend bool operator==(const Shader&, const Shader&) = default;
    friend bool operator==(const Shader& s, std::string_view n) { return s.name() == n; }

  private:
    explicit Shader(ShaderKind kind) : kind_(kind) {}
    ShaderKind kind_ = ShaderKind::Standard;
};

// A shader name from the table; anything else is a load error.
template <>
struct FieldIO<Shader> {
    static bool read(const Json& j, Shader& out, LoadContext& ctx);
    static void copy(const Shader& from, Shader& to, CopyContext&) { to = from; }
};

}  // namespace engine

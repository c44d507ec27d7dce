/*
 * Translates between shader names and kinds through one fixed table, matching names exactly, case
 * included. Code that asks for an unknown name gets a usable default, while the scene data reader
 * reports an error, returns false and leaves its output untouched.
 */
#include "engine/render/shader.h"

#include <array>
#include <mutex>
#include <set>

#include "engine/log/log.h"

namespace engine {

namespace {

struct ShaderName {
    std::string_view name;
    ShaderKind kind;
};

// Each kind needs a row here: find can only give kinds that are listed, and name() would answer
// "Standard" for one that is not.
constexpr std::array<ShaderName, 5> kShaders{{
    {"Standard", ShaderKind::Standard},
    {"Unlit", ShaderKind::Unlit},
    {"Transparent", ShaderKind::Transparent},
    {"Unlit/Transparent", ShaderKind::UnlitTransparent},
    {"Highlight", ShaderKind::Highlight},
}};

}  // namespace

std::optional<Shader> Shader::find(std::string_view name) {
    for (const auto& s : kShaders)
        if (s.name == name) return Shader(s.kind);
    return std::nullopt;
}

Shader Shader::named(std::string_view name) {
    if (auto s = find(name)) return *s;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(mutex);
    // insert tells whether the name was new, so one call both tests and records it. The lock keeps
    // threads that ask at the same time from changing the set together.
    if (warned.insert(std::string(name)).second)
        log::warning("Unknown shader \"" + std::string(name) + "\": drawing with \"Standard\"");
    return Shader();
}

std::string_view Shader::name() const {
    for (const auto& s : kShaders)
        if (s.kind == kind_) return s.name;
    return kShaders[0].name;
}

bool FieldIO<Shader>::read(const Json& j, Shader& out, LoadContext& ctx) {
    if (!j.is_string()) {
        ctx.error("expected a shader name, got " + jsonKind(j));
        return false;
    }
    auto text = j.get<std::string>();
    auto s = Shader::find(text);
    if (!s) {
        ctx.error("unknown shader \"" + text + "\"");
        return false;
    }
    out = *s;
    return true;
}

}  // namespace engine

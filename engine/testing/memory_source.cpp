/*
 * Looks up scenes and resources in two separate maps, so one name can serve both; an unknown name
 * gives nullopt.
 */
#include "engine/testing/memory_source.h"

namespace engine::testing {

std::optional<SceneText> MemorySource::scene(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return std::nullopt;
    // The second field labels the origin: a scene "menu" gets "memory:menu".
    return SceneText{it->second, "memory:" + std::string(name)};
}

std::optional<SceneText> MemorySource::resource(std::string_view name) {
    auto it = resources_.find(name);
    if (it == resources_.end()) return std::nullopt;
    return SceneText{it->second, "memory:resources/" + std::string(name)};
}

std::vector<std::string> MemorySource::sceneNames() const {
    std::vector<std::string> out;
    // Names come out sorted, as the map keeps them.
    for (auto& [name, text] : scenes_) out.push_back(name);
    return out;
}

}  // namespace engine::testing

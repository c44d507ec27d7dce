/*
 * Loads templates by name from the world's scene sources and caches their root objects. A load
 * tries the cache, then asks the sources in order, and builds from the first text found. Building
 * can ask for further templates and so re-enter the load, which is why names in progress are
 * tracked.
 */
#include "engine/scene/resources.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"

namespace engine {

Resources& World::resources() {
    if (!resources_) resources_ = std::make_shared<Resources>(*this);
    return *resources_;
}

Resources::~Resources() = default;

GameObject* Resources::load(std::string_view name) {
    // A cached root that is no longer alive counts as a miss; the fresh one replaces its entry
    // below.
    if (auto it = cache_.find(name); it != cache_.end() && it->second->alive()) return it->second;
    if (loading_.count(name)) {
        log::error("Resource \"" + std::string(name) + "\" refers to itself");
        return nullptr;
    }
    std::optional<SceneText> text;
    for (auto& source : world_.scenes().sources()) {
        if ((text = source->resource(name))) break;
    }
    if (!text) {
        log::error("Unknown resource \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The name is marked only while its objects are built. If A names B and B names A, the second
    // request for A finds the mark and gets null instead of recursing.
    loading_.emplace(name);
    BuiltObjects built;
    std::vector<std::string> errors;
    bool ok = buildObjects(world_, text->text, text->file, built, errors);
    loading_.erase(loading_.find(name));
    if (!ok || built.roots.empty()) {
        for (auto& e : errors) log::error(e);
        if (ok) log::error("Resource \"" + std::string(name) + "\" holds no object");
        return nullptr;
    }
    // The first root is the template; extra roots are not part of it.
    for (size_t i = 1; i < built.roots.size(); ++i) world_.discardDetached(*built.roots[i]);
    cache_[std::string(name)] = built.roots.front();
    return built.roots.front();
}

void Resources::clear() {
    for (auto& [name, root] : cache_)
        if (root->alive()) world_.discardDetached(*root);
    cache_.clear();
}

}  // namespace engine

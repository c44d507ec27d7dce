#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_file.h"

namespace engine {

void SceneManager::addSource(std::shared_ptr<SceneSource> source) {
    if (source) sources_.push_back(std::move(source));
}

void SceneManager::removeSource(const std::shared_ptr<SceneSource>& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::sceneNameAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= build_.size())
        throw std::out_of_range("build index " + std::to_string(index) + " is outside the build list of " +
                                std::to_string(build_.size()) + " scenes");
    return build_[static_cast<size_t>(index)];
}

bool SceneManager::exists(std::string_view name) const {
    for (auto& s : sources_) {
        auto names = s->sceneNames();
        if (std::find(names.begin(), names.end(), name) != names.end()) return true;
    }
    return false;
}

bool SceneManager::loadScene(std::string_view name) {
    if (!exists(name)) {
        log::error("Cannot load scene \"" + std::string(name) + "\": no such scene");
        return false;
    }
    pending_ = std::string(name);
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= build_.size()) {
        log::error("Cannot load scene at build index " + std::to_string(buildIndex) +
                   ": the build list has " + std::to_string(build_.size()) + " scenes");
        return false;
    }
    return loadScene(build_[static_cast<size_t>(buildIndex)]);
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    if (!exists(name)) {
        log::error("Cannot load scene \"" + std::string(name) + "\": no such scene");
        op->failed = true;
        op->complete();
        return op;
    }
    async_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= build_.size()) {
        log::error("Cannot load scene at build index " + std::to_string(buildIndex) +
                   ": the build list has " + std::to_string(build_.size()) + " scenes");
        auto op = std::make_shared<SceneLoadOperation>();
        op->failed = true;
        op->complete();
        return op;
    }
    return loadSceneAsync(build_[static_cast<size_t>(buildIndex)]);
}

bool SceneManager::loadSceneNow(std::string_view name) {
    if (!exists(name)) {
        log::error("Cannot load scene \"" + std::string(name) + "\": no such scene");
        return false;
    }
    return switchTo(std::string(name));
}

void SceneManager::applyAsync() {
    for (size_t i = 0; i < async_.size();) {
        auto op = async_[i];
        if (!op->allowSceneActivation) {
            op->setProgress(0.9f);
            ++i;
            continue;
        }
        async_.erase(async_.begin() + static_cast<std::ptrdiff_t>(i));
        op->failed = !switchTo(op->sceneName);
        op->complete();
    }
}

void SceneManager::applyPending() {
    if (!pending_) return;
    std::string name = std::move(*pending_);
    pending_.reset();
    switchTo(name);
}

bool SceneManager::switchTo(const std::string& name) {
    std::optional<SceneText> text;
    for (auto& s : sources_)
        if ((text = s->scene(name))) break;
    if (!text) {
        log::error("Cannot load scene \"" + name + "\": no such scene");
        return false;
    }
    BuiltObjects built;
    std::vector<std::string> errors;
    if (!buildObjects(world_, text->text, text->file, built, errors)) {
        log::error("Scene \"" + name + "\" did not load; the current scene goes on");
        for (auto& e : errors) log::error(e);
        return false;
    }
    world_.eachSystem([](System& s) { s.sceneChanging(); });
    world_.destroyAllExceptSurvivors();
    activeName_ = name;
    activeIndex_ = buildIndexOf(name);
    log::info("Scene loaded: " + name);
    world_.attachScene(built.roots);
    return true;
}

}  // namespace engine

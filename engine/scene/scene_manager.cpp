/*
 * Turns requests for a scene into a switch of the world's objects. Plain requests wait in one
 * slot, where a later one overwrites an earlier, and async requests wait in a queue; two frame
 * hooks hand them to switchTo(), while loadSceneNow() calls it directly. switchTo() asks the
 * sources in order for the text, builds the objects detached and touches the running scene only
 * once that has worked. During a build, `building` and loading_ tell which world and source it
 * belongs to.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"

namespace engine {

namespace {
World* building = nullptr;

// The core's frame switches scenes through these; they are installed with this library.
const bool switchHooks = [] {
    addFrameHook(FramePhase::AsyncSceneSwitch, [](World& world) { world.scenes().applyAsync(); });
    addFrameHook(FramePhase::PendingSceneSwitch, [](World& world) { world.scenes().applyPending(); });
    return true;
}();
}  // namespace

SceneManager& World::scenes() {
    if (!scenes_) scenes_ = std::make_shared<SceneManager>(*this);
    return *scenes_;
}

World* SceneManager::buildingWorld() {
    return building;
}

void SceneManager::addSource(std::shared_ptr<SceneSource> source) {
    if (source) sources_.push_back(std::move(source));
}

void SceneManager::removeSource(const std::shared_ptr<SceneSource>& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

// Build-list names come first, so a bundle scene of the same name is not the answer. With 3 names
// in the build list, the second bundle scene has index 3 + 1 = 4.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < bundleScenes_.size(); ++i)
        if (bundleScenes_[i] == name) return static_cast<int>(build_.size() + i);
    return -1;
}

bool SceneManager::indexInRange(int index) const {
    return index >= 0 && index < sceneCountInBuildSettings();
}

// The reference points into build_ or bundleScenes_, so setting a new list ends its use.
const std::string& SceneManager::sceneNameAt(int index) const {
    if (!indexInRange(index))
        throw std::out_of_range("build index " + std::to_string(index) + " is outside the " +
                                std::to_string(sceneCountInBuildSettings()) + " scenes of the build");
    auto i = static_cast<size_t>(index);
    return i < build_.size() ? build_[i] : bundleScenes_[i - build_.size()];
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

bool SceneManager::reloadActive() {
    if (activeName_.empty()) {
        log::error("Cannot reload the active scene: no scene is active");
        return false;
    }
    return loadScene(activeName_);
}

bool SceneManager::reloadActiveByIndex(const std::string& who) {
    const int index = activeSceneIndex();
    if (index < 0) {
        log::error(who + ": the scene " + activeName_ + " has no build index to reload");
        return false;
    }
    return loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
    if (!indexInRange(buildIndex)) {
        log::error("Cannot load scene at build index " + std::to_string(buildIndex) + ": the build has " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        return false;
    }
    return loadScene(sceneNameAt(buildIndex));
}

// Does not return null: an unknown name gives an operation that is already complete, with `failed`
// set, and is not queued.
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
    if (!indexInRange(buildIndex)) {
        log::error("Cannot load scene at build index " + std::to_string(buildIndex) + ": the build has " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        auto op = std::make_shared<SceneLoadOperation>();
        op->failed = true;
        op->complete();
        return op;
    }
    return loadSceneAsync(sceneNameAt(buildIndex));
}

bool SceneManager::loadSceneNow(std::string_view name) {
    if (!exists(name)) {
        log::error("Cannot load scene \"" + std::string(name) + "\": no such scene");
        return false;
    }
    // pending_ is left alone, so a request already waiting still takes effect at its own frame
    // step.
    return switchTo(std::string(name));
}

void SceneManager::applyAsync() {
    for (size_t i = 0; i < async_.size();) {
        auto op = async_[i];
        if (!op->allowSceneActivation) {
            // A fixed mark, not a measurement: no scene text is read until activation is allowed.
            op->setProgress(0.9f);
            ++i;
            continue;
        }
        // Erased before the switch, while `op` keeps the operation alive. The next one slides into
        // slot i, so i must not advance: with the second of three removed at i = 1, the third is
        // now at 1.
        async_.erase(async_.begin() + static_cast<std::ptrdiff_t>(i));
        op->failed = !switchTo(op->sceneName);
        op->complete();
    }
}

void SceneManager::applyPending() {
    if (!pending_) return;
    // The slot is emptied before the switch, so a request made during it stays for a later call
    // and is not wiped.
    std::string name = std::move(*pending_);
    pending_.reset();
    switchTo(name);
}

bool SceneManager::switchTo(const std::string& name) {
    std::optional<SceneText> text;
    std::shared_ptr<SceneSource> from;
    // A source that gives no text is passed over, even if it lists the name, and the next one is
    // asked. `from` keeps the chosen source alive through the build.
    for (auto& s : sources_)
        if ((text = s->scene(name))) {
            from = s;
            break;
        }
    if (!text) {
        log::error("Cannot load scene \"" + name + "\": no such scene");
        return false;
    }
    BuiltObjects built;
    std::vector<std::string> errors;
    bool builtOk;
    {
        // Puts both slots back even if the build throws, and to their former values, not to null,
        // so a build started inside another returns the outer one its context.
        struct Restore {
            const SceneSource*& slot;
            const SceneSource* old;
            World* oldWorld;
            ~Restore() {
                slot = old;
                building = oldWorld;
            }
        } restore{loading_, loading_, building};
        loading_ = from.get();
        building = &world_;
        builtOk = buildObjects(world_, text->text, text->file, built, errors);
    }
    // Nothing of the running scene has been touched up to here, so returning leaves it as it was.
    if (!builtOk) {
        log::error("Scene \"" + name + "\" did not load; the current scene goes on");
        for (auto& e : errors) log::error(e);
        return false;
    }
    // Systems are told before the old objects are destroyed. The name and source change before
    // attachScene(), so code that runs while attaching sees the new scene as the active one.
    world_.eachSystem([](System& s) { s.sceneChanging(); });
    world_.destroyAllExceptSurvivors();
    activeName_ = name;
    activeSource_ = from;
    log::info("Scene loaded: " + name);
    world_.attachScene(built.roots);
    return true;
}

}  // namespace engine

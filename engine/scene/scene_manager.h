#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/step.h"
#include "engine/scene/scene_source.h"

namespace engine {

class World;

class SceneLoadOperation : public AsyncOperation {
  public:
    std::string sceneName;
    bool failed = false;
};

// Loads scenes by name or build index. A load takes effect at the end of the frame (an async
// load at the start of the next frame) and destroys every object not marked to survive; a scene
// that cannot load leaves the current one running.
class SceneManager {
  public:
    explicit SceneManager(World& world) : world_(world) {}

    // The first source that knows a name wins; the content folder is usually first.
    void addSource(std::shared_ptr<SceneSource> source);
    void removeSource(const std::shared_ptr<SceneSource>& source);
    const std::vector<std::shared_ptr<SceneSource>>& sources() const { return sources_; }

    // The build list: scene names in build-index order; the first is the app's entry.
    void setBuildList(std::vector<std::string> names) { build_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return build_; }
    // Scenes of the loaded bundles, numbered after the build list in this order (the bundle store
    // keeps it: load order, manifest order within a bundle, a replacing bundle in its old place).
    void setBundleScenes(std::vector<std::string> names) { bundleScenes_ = std::move(names); }
    const std::vector<std::string>& bundleScenes() const { return bundleScenes_; }
    // The build list and the bundle scenes after it.
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size() + bundleScenes_.size()); }
    int buildIndexOf(std::string_view name) const;
    // Throws std::out_of_range for an index outside the build list and the bundle scenes.
    const std::string& sceneNameAt(int index) const;

    // Whether some source knows a scene of that name.
    bool exists(std::string_view name) const;
    // Requests; false with an error line when the scene is unknown. The last request of a frame wins.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex);
    // Loads at once, outside the frame (program start and tests).
    bool loadSceneNow(std::string_view name);
    // Loads the active scene again at the end of the frame (a replay, a restart, a "Try again");
    // false with an error line when no scene is active or its source no longer knows it.
    bool reloadActive();
    // Loads the active scene again by its build index, as a replay button does; false with an error
    // line starting with `who` when the scene has none (its bundle was unloaded, or it is no build's).
    bool reloadActiveByIndex(const std::string& who);

    const std::string& activeSceneName() const { return activeName_; }
    // Build index of the active scene; -1 once it has none (its bundle was unloaded).
    int activeSceneIndex() const { return buildIndexOf(activeName_); }
    bool hasPendingLoad() const { return pending_.has_value(); }
    // Where the scene being built (else the active scene) came from; assets are looked up there first.
    const SceneSource* assetSource() const { return loading_ ? loading_ : activeSource_.lock().get(); }
    // The world whose scene is being built right now, else null: field readers read assets in it.
    static World* buildingWorld();

    // Frame steps, called by the world.
    void applyAsync();
    void applyPending();

  private:
    bool indexInRange(int index) const;
    bool switchTo(const std::string& name);

    World& world_;
    std::vector<std::shared_ptr<SceneSource>> sources_;
    std::vector<std::string> build_;
    std::optional<std::string> pending_;
    std::vector<std::shared_ptr<SceneLoadOperation>> async_;
    std::string activeName_;
    std::vector<std::string> bundleScenes_;
    std::weak_ptr<SceneSource> activeSource_;
    const SceneSource* loading_ = nullptr;
};

}  // namespace engine

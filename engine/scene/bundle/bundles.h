#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/step.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/bundle/bundle.h"

namespace engine {

// The outcome of a bundle load: `bundle` is null and `error` says why when it failed.
class BundleLoad : public AsyncOperation {
  public:
    std::shared_ptr<Bundle> bundle;
    std::string error;
};

// The bundles a world has loaded. One per world, made on first use by of(); it lives until its
// world is gone (or the class-wide state is reset between tests). Every loaded bundle becomes a
// scene source of the world, so world.scenes().loadSceneAsync(name) opens its scenes, and its scenes
// get build indices after the app's list, in load and manifest order. Loading a bundle whose
// manifest name is already loaded replaces the older copy in its place.
// Failures are logged as errors (never with a key) and change nothing. Main thread only.
class Bundles : public System, public AssetShelf {
  public:
    static Bundles& of(World& world);
    ~Bundles() override;
    Bundles(const Bundles&) = delete;
    Bundles& operator=(const Bundles&) = delete;

    // Decrypts and opens the bundle during the next frame's input step, then completes.
    std::shared_ptr<BundleLoad> loadFromMemoryAsync(std::vector<uint8_t> encrypted, std::string keyBase64,
                                                    std::string ivBase64);
    // The same for a zip that is already decrypted.
    std::shared_ptr<BundleLoad> loadArchiveAsync(std::vector<uint8_t> zipBytes);
    // Loads at once from a file of the data folder: encrypted when a key is given, else a plain zip.
    std::shared_ptr<Bundle> loadFromFile(const std::filesystem::path& path, std::string_view keyBase64 = {},
                                         std::string_view ivBase64 = {});

    // The bundle loaded last (null before the first); it stays even when a load fails later.
    std::shared_ptr<Bundle> lastLoaded() const { return last_; }
    // In build-index order.
    const std::vector<std::shared_ptr<Bundle>>& loaded() const { return loaded_; }
    std::shared_ptr<Bundle> find(std::string_view name) const;
    // Their scenes stop being loadable; objects already built from them stay.
    void unloadAll();
    // Bundles are never kept on storage, so there is nothing to clear; true says the cache is empty.
    bool clearCache() { return true; }

    void setLimits(const BundleLimits& limits) { limits_ = limits; }
    const BundleLimits& limits() const { return limits_; }
    size_t pendingLoads() const { return pending_.size(); }

    void beginFrame() override;
    // `first` when it is one of the loaded bundles, then the others, last loaded first.
    std::optional<std::vector<uint8_t>> findAsset(const SceneSource* first,
                                                  std::string_view path) const override;

  private:
    struct Pending {
        std::shared_ptr<BundleLoad> op;
        std::vector<uint8_t> bytes;
        std::string key;
        std::string iv;
        bool encrypted = true;
    };

    explicit Bundles(World& world);
    bool worldAlive() const { return !watch_.expired(); }
    std::shared_ptr<Bundle> open(std::vector<uint8_t> bytes, bool encrypted, std::string_view key,
                                 std::string_view iv, std::string& error) const;
    void add(const std::shared_ptr<Bundle>& bundle);
    void publishScenes();
    void finish(Pending& p);

    World& world_;
    // A scene source with no scenes that only the world's scene manager owns: once it is gone,
    // so is the world.
    std::weak_ptr<SceneSource> watch_;
    BundleLimits limits_;
    std::vector<std::shared_ptr<Bundle>> loaded_;
    // The same bundles, last loaded last: the order assets are looked up in.
    std::vector<std::shared_ptr<Bundle>> recent_;
    std::shared_ptr<Bundle> last_;
    std::vector<Pending> pending_;
};

std::shared_ptr<BundleLoad> loadBundleFromMemoryAsync(World& world, std::vector<uint8_t> encrypted,
                                                      std::string keyBase64, std::string ivBase64);

}  // namespace engine

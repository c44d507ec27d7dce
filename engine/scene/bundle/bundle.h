#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/bundle/archive.h"
#include "engine/scene/bundle/manifest.h"
#include "engine/scene/scene_source.h"

namespace engine {

// A loaded chapter bundle: the files of its archive, held in memory, served as scenes (by name or
// by path) and resource templates. Bundles carry data only; nothing in one is ever run as code.
class Bundle : public SceneSource {
  public:
    // Opens a (decrypted) zip held in memory; null with the reason in `error` when the bytes are no
    // zip, an entry is refused or corrupt, or the manifest is missing, malformed or names a scene
    // the archive lacks.
    static std::shared_ptr<Bundle> fromArchive(std::vector<uint8_t> zipBytes, std::string& error,
                                               const BundleLimits& limits = {});

    const std::string& name() const { return manifest_.name; }
    const BundleManifest& manifest() const { return manifest_; }
    std::vector<std::string> scenePaths() const;
    std::vector<std::string> sceneNames() const override;
    bool hasScene(std::string_view nameOrPath) const;
    std::optional<SceneText> scene(std::string_view nameOrPath) override;
    // A template in the manifest's resources folder, by name without ".json".
    std::optional<SceneText> resource(std::string_view name) override;
    std::optional<std::vector<uint8_t>> readFile(std::string_view path) const;
    // The same bytes where the bundle holds them, without a copy; they live as long as the bundle.
    std::optional<std::span<const uint8_t>> view(std::string_view path) const { return files_.find(path); }
    std::vector<std::string> filePaths() const;

  private:
    Bundle(BundleManifest manifest, Archive files);
    const BundleScene* findScene(std::string_view nameOrPath) const;
    std::optional<SceneText> text(const std::string& path) const;

    BundleManifest manifest_;
    Archive files_;
};

}  // namespace engine

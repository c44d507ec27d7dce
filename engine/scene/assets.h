#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class LoadContext;
class SceneSource;

struct AssetBytes {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Looks the path up in the active scene's bundle, then the other loaded bundles (last loaded first), then the
// content folder; refuses "..", roots and backslashes.
AssetBytes readAsset(World& world, std::string_view path);

// True for a relative path with no "..", no backslash, colon or NUL and no empty part.
bool safeAssetPath(std::string_view path);
// A safe path without its "." parts ("./media/a.png" is "media/a.png"); nullopt for an unsafe one.
std::optional<std::string> normalAssetPath(std::string_view path);

// Files that bundles hold, asked for by readAsset. `first` (the source of the active or loading scene, or
// null) is searched before the others.
class AssetShelf {
  public:
    virtual ~AssetShelf() = default;
    virtual std::optional<std::vector<std::uint8_t>> findAsset(const SceneSource* first,
                                                               std::string_view path) const = 0;
};

// The world a field reader reads assets in: the one building a scene, else the current one (null when none).
World* assetWorld();

// A bad asset never fails a scene: the error goes to the log with the file, object and field, and the
// field keeps its default.
void reportAssetError(const LoadContext& ctx, const std::string& message);

}  // namespace engine

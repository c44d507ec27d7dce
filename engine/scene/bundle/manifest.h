#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A manifest is a record of texts and one list of records; anything nested deeper is refused.
inline constexpr size_t kMaxManifestDepth = 16;

struct BundleScene {
    std::string name;
    std::string path;  // inside the archive, e.g. "scenes/Fractions.json"
};

// manifest.json of a chapter bundle: {"name", "scenes": [{"name", "path"}], "resources": folder}.
struct BundleManifest {
    std::string name;
    std::vector<BundleScene> scenes;
    std::string resources = "resources";
};

// nullopt with the reason in `error` for text that is no manifest, has no name or no scenes, or
// names paths that leave the archive.
std::optional<BundleManifest> parseManifest(std::string_view text, std::string& error);
std::string manifestText(const BundleManifest& manifest);

}  // namespace engine

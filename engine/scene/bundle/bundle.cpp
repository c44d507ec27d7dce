/*
 * Serves the scenes and templates of a chapter's zip from memory. fromArchive() opens the zip,
 * parses its manifest and confirms that each listed scene is there before a Bundle exists. Lookups
 * then go from a name through the manifest to a path, and from the path to the archive's bytes;
 * each text handed out is a copy of them.
 */
#include "engine/scene/bundle/bundle.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::fromArchive(std::vector<uint8_t> zipBytes, std::string& error,
                                            const BundleLimits& limits) {
    // Stored files stay inside the archive's bytes, which the bundle keeps.
    auto files = Archive::open(std::move(zipBytes), limits, error);
    if (!files) return nullptr;
    auto m = files->find("manifest.json");
    if (!m) {
        error = "the archive has no manifest.json";
        return nullptr;
    }
    std::string text(m->begin(), m->end());
    auto manifest = parseManifest(text, error);
    if (!manifest) return nullptr;
    for (auto& s : manifest->scenes) {
        if (!files->contains(s.path)) {
            error =
                "the manifest names the scene \"" + s.name + "\" at " + s.path + ", which the archive lacks";
            return nullptr;
        }
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<Bundle>(new Bundle(std::move(*manifest), std::move(*files)));
}

Bundle::Bundle(BundleManifest manifest, Archive files)
    : manifest_(std::move(manifest)), files_(std::move(files)) {}

std::vector<std::string> Bundle::scenePaths() const {
    std::vector<std::string> out;
    for (auto& s : manifest_.scenes) out.push_back(s.path);
    return out;
}

std::vector<std::string> Bundle::sceneNames() const {
    std::vector<std::string> out;
    for (auto& s : manifest_.scenes) out.push_back(s.name);
    return out;
}

// Names are tried over the whole manifest before any path, so with scene A at "B" and scene B at
// "C", asking for "B" gives the second scene. The pointer leads into manifest_ and lives no longer
// than the bundle.
const BundleScene* Bundle::findScene(std::string_view nameOrPath) const {
    for (auto& s : manifest_.scenes)
        if (s.name == nameOrPath) return &s;
    for (auto& s : manifest_.scenes)
        if (s.path == nameOrPath) return &s;
    return nullptr;
}

bool Bundle::hasScene(std::string_view nameOrPath) const {
    return findScene(nameOrPath) != nullptr;
}

std::optional<SceneText> Bundle::text(const std::string& path) const {
    auto bytes = files_.find(path);
    if (!bytes) return std::nullopt;
    // The second field joins the manifest's name and the path: for a bundle named ch1,
    // "scenes/A.json" gives "ch1.bundle:scenes/A.json".
    return SceneText{std::string(bytes->begin(), bytes->end()), manifest_.name + ".bundle:" + path};
}

std::optional<SceneText> Bundle::scene(std::string_view nameOrPath) {
    const BundleScene* s = findScene(nameOrPath);
    if (!s) return std::nullopt;
    return text(s->path);
}

std::optional<SceneText> Bundle::resource(std::string_view name) {
    // A template name never reaches outside the resources folder.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "..")
        return std::nullopt;
    // With the folder "res", "Door" becomes "res/Door.json"; without a folder it is "Door.json" at
    // the archive's root.
    std::string path =
        manifest_.resources.empty() ? std::string(name) : manifest_.resources + "/" + std::string(name);
    return text(path + ".json");
}

std::optional<std::vector<uint8_t>> Bundle::readFile(std::string_view path) const {
    auto bytes = files_.find(path);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::vector<std::string> Bundle::filePaths() const {
    return files_.names();
}

}  // namespace engine

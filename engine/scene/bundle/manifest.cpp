/*
 * Converts a bundle manifest between JSON text and BundleManifest. Parsing checks the nesting, the
 * name, the scenes and the resources folder in turn, and stops at the first problem with one
 * message in `error` and no manifest. Writing does no checks of its own.
 */
#include "engine/scene/bundle/manifest.h"

#include <nlohmann/json.hpp>

#include "engine/json/bounds.h"
#include "engine/scene/bundle/archive.h"

namespace engine {

std::optional<BundleManifest> parseManifest(std::string_view text, std::string& error) {
    bool tooDeep = false;
    auto j = json::parseWithin<nlohmann::json>(text, kMaxManifestDepth, tooDeep);
    if (tooDeep) {
        error =
            "manifest.json nests deeper than the limit of " + std::to_string(kMaxManifestDepth) + " levels";
        return std::nullopt;
    }
    // A discarded value is how nlohmann reports text it could not parse when exceptions are off.
    if (j.is_discarded() || !j.is_object()) {
        error = "manifest.json is not a JSON record";
        return std::nullopt;
    }
    BundleManifest m;
    // The order of the tests matters: get<std::string>() throws on a value that is not a text, so
    // the type is checked first.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        error = "manifest.json has no \"name\"";
        return std::nullopt;
    }
    m.name = j["name"].get<std::string>();
    if (!j.contains("scenes") || !j["scenes"].is_array()) {
        error = "manifest.json has no \"scenes\" list";
        return std::nullopt;
    }
    for (auto& s : j["scenes"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("path") ||
            !s["path"].is_string()) {
            error = "manifest.json has a scene without name and path: " + json::excerpt(s);
            return std::nullopt;
        }
        BundleScene scene{s["name"].get<std::string>(), s["path"].get<std::string>()};
        // Checked here so that a bad path refuses the whole bundle at load, not just one scene
        // when it is opened.
        if (scene.name.empty() || !safeEntryName(scene.path)) {
            error = "manifest.json has a scene with an empty name or a path outside the archive: " +
                    json::excerpt(s);
            return std::nullopt;
        }
        m.scenes.push_back(std::move(scene));
    }
    // A missing member keeps the default folder "resources"; an explicit empty text replaces it
    // with an empty name, which skips the path check below.
    if (j.contains("resources")) {
        if (!j["resources"].is_string()) {
            error = "manifest.json's \"resources\" is not a folder name";
            return std::nullopt;
        }
        // Trailing slashes are dropped before the check, so "art//" is stored as "art".
        m.resources = j["resources"].get<std::string>();
        while (!m.resources.empty() && m.resources.back() == '/') m.resources.pop_back();
        if (!m.resources.empty() && !safeEntryName(m.resources)) {
            error = "manifest.json's resources folder leaves the archive: " + json::excerpt(j["resources"]);
            return std::nullopt;
        }
    }
    // A chapter opens at its first scene: a bundle with none has nothing to open.
    if (m.scenes.empty()) {
        error = "manifest.json has no scenes";
        return std::nullopt;
    }
    return m;
}

std::string manifestText(const BundleManifest& manifest) {
    // The ordered type writes members in the order they are added; the plain json type would sort
    // them by key.
    nlohmann::ordered_json j;
    j["name"] = manifest.name;
    j["scenes"] = nlohmann::ordered_json::array();
    for (auto& s : manifest.scenes) j["scenes"].push_back({{"name", s.name}, {"path", s.path}});
    j["resources"] = manifest.resources;
    return j.dump(2) + "\n";
}

}  // namespace engine

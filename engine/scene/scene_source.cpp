/*
 * Serves scene and template text out of one content folder. loadBuildList() must have succeeded
 * before scene() or sceneNames() has anything to offer, while resource() needs only the folder.
 * Names and paths that come from data are checked before they are joined to root_. Files are read
 * again on each request, so a change on disk shows at the next load.
 */
#include "engine/scene/scene_source.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/json/bounds.h"
#include "engine/log/log.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file makes this insertion set the fail bit of `out`, but str() still gives an empty
    // string, so an empty file is told apart from one that cannot be opened.
    out << in.rdbuf();
    return out.str();
}

namespace {
// Names from data never leave the folder they name.
bool safeName(std::string_view name) {
    // Two dots anywhere refuse the name, so "a..b" is turned down as well as "..".
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}
}  // namespace

ContentFolder::ContentFolder(std::string root) : root_(std::move(root)) {}

bool ContentFolder::loadBuildList(std::string_view listFile) {
    if (!safeName(listFile)) {
        log::error("The build list \"" + std::string(listFile) + "\" is not a file name of " + root_);
        return false;
    }
    std::string file = (fs::path(root_) / listFile).string();
    auto text = readTextFile(file);
    if (!text) {
        log::error("Cannot read the build list " + file);
        return false;
    }
    bool tooDeep = false;
    auto j = json::parseWithin<nlohmann::json>(*text, kMaxBuildListDepth, tooDeep);
    if (tooDeep) {
        log::error("The build list " + file + " nests deeper than the limit of " +
                   std::to_string(kMaxBuildListDepth) + " levels");
        return false;
    }
    if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        log::error("The build list " + file + " is not a record with a \"scenes\" list");
        return false;
    }
    std::vector<BuildEntry> entries;
    for (auto& e : j["scenes"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("path") ||
            !e["path"].is_string()) {
            log::error("The build list " + file + " has an entry without name and path: " + json::excerpt(e));
            return false;
        }
        std::string path = e["path"].get<std::string>();
        // Subfolders are allowed here, unlike in safeName(). An absolute path must be refused
        // because joining it with `/` would discard root_.
        if (path.find("..") != std::string::npos || fs::path(path).is_absolute()) {
            log::error("The build list " + file +
                       " names a path outside the content folder: " + json::excerpt(e["path"]));
            return false;
        }
        entries.push_back({e["name"].get<std::string>(), path});
    }
    // Replaced only once every entry has passed, so a failed load keeps the former list.
    build_ = std::move(entries);
    return true;
}

std::optional<SceneText> ContentFolder::scene(std::string_view name) {
    for (auto& e : build_) {
        // The first entry of that name settles it: a later duplicate is not tried, even if this
        // entry's file cannot be read.
        if (e.name != name) continue;
        std::string file = (fs::path(root_) / e.path).string();
        auto text = readTextFile(file);
        if (!text) {
            log::error("Cannot read scene file " + file);
            return std::nullopt;
        }
        return SceneText{*text, file};
    }
    return std::nullopt;
}

// The name "door" becomes resources/door.json under root_. A file that cannot be read gives
// nullopt without an error line, unlike in scene().
std::optional<SceneText> ContentFolder::resource(std::string_view name) {
    if (!safeName(name)) return std::nullopt;
    std::string file = (fs::path(root_) / "resources" / (std::string(name) + ".json")).string();
    auto text = readTextFile(file);
    if (!text) return std::nullopt;
    return SceneText{*text, file};
}

std::vector<std::string> ContentFolder::sceneNames() const {
    std::vector<std::string> out;
    for (auto& e : build_) out.push_back(e.name);
    return out;
}

}  // namespace engine

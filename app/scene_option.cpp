/*
 * Makes a single named scene loadable without going through login. prepareSceneOption() picks the
 * way: a chapter folder is zipped in memory and opened as a bundle, a scene in the build list
 * needs nothing more, and otherwise a matching JSON file is wrapped in a SingleScene and added as
 * a source. The scene itself is loaded by the caller afterwards, by name.
 */
#include "app/scene_option.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/settings.h"
#include "engine/core/world.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "tools/orrery_bundle/pack.h"

namespace orrery {

namespace fs = std::filesystem;

namespace {

// One scene file outside the build list.
class SingleScene : public engine::SceneSource {
  public:
    SingleScene(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
    // Answers to its own name only, leaving other names to the other sources. The file is read
    // again on each call.
    std::optional<engine::SceneText> scene(std::string_view name) override {
        if (name != name_) return std::nullopt;
        auto text = engine::readTextFile(file_);
        if (!text) return std::nullopt;
        return engine::SceneText{*text, file_};
    }
    std::optional<engine::SceneText> resource(std::string_view) override { return std::nullopt; }
    std::vector<std::string> sceneNames() const override { return {name_}; }

  private:
    std::string name_;
    std::string file_;
};

// For error messages: "a" and "b" give "a, b", and an empty list gives "none".
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

bool openChapter(engine::World& world, const Settings& s, std::string& error) {
    std::string why;
    auto chapter = bundle_pack::readChapter(s.chapterFolder, why);
    if (!chapter) {
        error = "cannot open the chapter folder " + s.chapterFolder + ": " + why;
        return false;
    }
    // Not compressed, since the archive lives only in memory and is unpacked straight away.
    auto zip = bundle_pack::zipFiles(chapter->files, why, {.compress = false});
    if (!zip) {
        error = "cannot pack the chapter folder " + s.chapterFolder + ": " + why;
        return false;
    }
    auto& bundles = engine::Bundles::of(world);
    auto load = bundles.loadArchiveAsync(std::move(*zip));
    // Opened now rather than in the first frame, so the scene can load before it.
    bundles.beginFrame();
    // The load's result can be looked at only after beginFrame() has run; no bundle then means it
    // failed.
    if (!load->bundle) {
        error = "cannot open the chapter folder " + s.chapterFolder + " as a bundle: " + load->error;
        return false;
    }
    if (!load->bundle->hasScene(s.sceneName)) {
        error = "the chapter folder " + s.chapterFolder + " has no scene \"" + s.sceneName + "\" (it has " +
                joined(load->bundle->sceneNames()) + ")";
        return false;
    }
    return true;
}

// The file of content/scenes/ whose "scene" member is the name; empty when none is.
std::string sceneFileNamed(const std::string& contentFolder, const std::string& name) {
    // With the error code, a missing scenes folder gives an empty list instead of an exception.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(contentFolder) / "scenes", ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the same file win each time when two declare
    // the same scene.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        auto text = engine::readTextFile(f.string());
        if (!text) continue;
        // Parsing without exceptions turns a malformed file into a value that is not an object, so
        // it is passed over like a file with another name.
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object() && j.contains("scene") && j["scene"].is_string() &&
            j["scene"].get<std::string>() == name)
            return f.string();
    }
    return {};
}

}  // namespace

bool prepareSceneOption(engine::World& world, const Settings& s, std::string& error) {
    // A chapter folder takes precedence, even when the build list has a scene of the same name.
    if (!s.chapterFolder.empty()) return openChapter(world, s, error);
    const auto& list = world.scenes().buildList();
    // The content folder that holds these scenes was already added as a source by App::start().
    if (std::find(list.begin(), list.end(), s.sceneName) != list.end()) return true;
    std::string file = sceneFileNamed(s.contentFolder, s.sceneName);
    if (file.empty()) {
        error = "no scene \"" + s.sceneName + "\" in the build list or in " +
                (fs::path(s.contentFolder) / "scenes").string();
        return false;
    }
    world.scenes().addSource(std::make_shared<SingleScene>(s.sceneName, file));
    return true;
}

}  // namespace orrery

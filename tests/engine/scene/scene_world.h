#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/bundle/bundles.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "tools/orrery_bundle/pack.h"

namespace scene_test {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

inline std::string sceneText(const std::string& name) {
    return R"({"scene": ")" + name + R"(", "objects": [{"id": 1, "name": ")" + name + R"(Root"}]})";
}

// A plain chapter zip: a manifest naming `scenes` (each a scene with one object "<name>Root") in
// that order, and the extra files.
inline Bytes chapterZip(const std::string& name, const std::vector<std::string>& scenes,
                        const std::vector<std::pair<std::string, std::string>>& files = {}) {
    std::string manifest = R"({"name": ")" + name + R"(", "scenes": [)";
    std::vector<bundle_pack::ChapterFile> entries;
    for (size_t i = 0; i < scenes.size(); ++i) {
        std::string path = "scenes/" + scenes[i] + ".json";
        manifest +=
            (i ? ", " : "") + std::string(R"({"name": ")") + scenes[i] + R"(", "path": ")" + path + "\"}";
        entries.push_back({path, bytesOf(sceneText(scenes[i]))});
    }
    manifest += "]}";
    entries.push_back({"manifest.json", bytesOf(manifest)});
    for (auto& [path, text] : files) entries.push_back({path, bytesOf(text)});
    std::string error;
    auto zip = bundle_pack::zipFiles(entries, error);
    EXPECT_TRUE(zip) << error;
    return zip ? *zip : Bytes{};
}

// A harness with a content folder on disk (with its own build list) and bundles loaded from memory.
class SceneWorld {
  public:
    static void writeAt(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    explicit SceneWorld(const std::vector<std::string>& appScenes = {"Home", "Menu"}) {
        std::string build = R"({"scenes": [)";
        for (size_t i = 0; i < appScenes.size(); ++i) {
            write("scenes/" + appScenes[i] + ".json", sceneText(appScenes[i]));
            build += (i ? ", " : "") + std::string(R"({"name": ")") + appScenes[i] +
                     R"(", "path": "scenes/)" + appScenes[i] + R"(.json"})";
        }
        write("build.json", build + "]}");
        EXPECT_TRUE(h.useContent(root()));
    }

    // The content folder sits in a folder of its own, so files beside it can show escapes.
    std::string root() const { return temp.path("content"); }
    void write(const std::string& path, const std::string& text) { writeAt(root() + "/" + path, text); }
    void writeBeside(const std::string& path, const std::string& text) { writeAt(temp.path(path), text); }

    std::shared_ptr<engine::Bundle> load(const Bytes& zip) {
        auto op = engine::Bundles::of(h.world()).loadArchiveAsync(zip);
        h.step();
        EXPECT_TRUE(op->bundle) << op->error;
        return op->bundle;
    }

    engine::SceneManager& scenes() { return h.world().scenes(); }

    engine::testing::TempDir temp{"orrery_scene"};
    engine::testing::Harness h;
};

}  // namespace scene_test

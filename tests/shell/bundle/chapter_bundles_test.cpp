#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundle_cipher.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json readJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return {};
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A placeholder scene holds only UI and the way home, no component of an activity.
bool isPlaceholder(const nlohmann::json& scene) {
    static const std::vector<std::string> kPlaceholderTypes{"Button", "Camera",         "Canvas",
                                                            "Image",  "Main_LoadScene", "Text"};
    if (!scene.contains("objects") || !scene["objects"].is_array()) return false;
    for (const auto& object : scene["objects"]) {
        if (!object.contains("components")) continue;
        for (const auto& component : object["components"]) {
            const std::string type = component.value("type", "");
            if (std::find(kPlaceholderTypes.begin(), kPlaceholderTypes.end(), type) ==
                kPlaceholderTypes.end())
                return false;
        }
    }
    return true;
}

// Every chapter the catalogue offers is packed by the build into a bundle that decrypts with its
// record's key and the build's IV and holds the scene the record names, showing the chapter.
TEST(ChapterBundles, EveryCatalogueChapterIsPackedAndOpens) {
    const fs::path source = ORRERY_SOURCE_DIR;
    const fs::path bundles = ORRERY_BUNDLES_DIR;
    const auto catalog = readJson(source / "content/server/catalog.json");
    ASSERT_TRUE(catalog.contains("classes"));
    int chapters = 0;
    for (const auto& klass : catalog["classes"]) {
        for (const auto& subject : klass["subjects"]) {
            for (const auto& chapter : subject["chapters"]) {
                const std::string key = chapter["bundle"];
                SCOPED_TRACE(key);
                ++chapters;
                const auto record = readJson(bundles / (key + ".json"));
                ASSERT_TRUE(record.is_object()) << "no packed record";
                EXPECT_EQ(record["name"], key);
                const std::string sceneName = record["sceneName"];
                // The placeholder (or the real chapter) sits in the folder of its grade.
                const std::string grade = "class" + klass["name"].get<std::string>();
                EXPECT_TRUE(
                    fs::exists(source / "content/chapters" / grade / key / "scenes" / (sceneName + ".json")));

                std::string error;
                const auto zip =
                    engine::decryptBundle(readBytes(bundles / record["bundleFile"].get<std::string>()),
                                          record["encKey"].get<std::string>(), ORRERY_BUNDLE_IV_VALUE, error);
                ASSERT_TRUE(zip) << error;
                auto bundle = engine::Bundle::fromArchive(*zip, error);
                ASSERT_TRUE(bundle) << error;
                EXPECT_EQ(bundle->name(), key);
                ASSERT_TRUE(bundle->hasScene(sceneName));
                const auto scene = bundle->scene(sceneName);
                ASSERT_TRUE(scene);
                const auto json = nlohmann::json::parse(scene->text, nullptr, false);
                EXPECT_EQ(json["scene"], sceneName);
                // A placeholder names its chapter; a built chapter shows its activity instead.
                if (isPlaceholder(json)) {
                    EXPECT_NE(scene->text.find(chapter["name"].get<std::string>()), std::string::npos);
                }
                EXPECT_NE(scene->text.find("MainHomeMenu"), std::string::npos);
            }
        }
    }
    EXPECT_GT(chapters, 0);
}

}  // namespace

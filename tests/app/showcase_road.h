#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/settings.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "road_support.h"

namespace apptest {

struct ScreenSize {
    int width, height;
};

// A grade 9 showcase chapter played from the chapter list at one screen size: each size a fresh
// start of the program, its class-wide state included, on a copy of the project's seed that lists
// the chapter first among its subject's chapters, with the chapter packed beside it.
class ShowcaseRoad : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void open(const std::string& key, const std::string& subject, int firstId) {
        offscreenFreshStart();
        dir_ = freshRunFolder(key + "-" + std::to_string(GetParam().width));
        for (const char* folder : {"seed", "bundles", "shots"})
            std::filesystem::create_directories(dir_ / folder);
        writeSeedWithChapterFirst(dir_ / "seed", 9, subject, key, firstId, false);
        packChapter(chapterFolder("class9/" + key), dir_ / "bundles", ORRERY_BUNDLE_IV_VALUE);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string shot(const std::string& name) const { return (dir_ / "shots" / (name + ".png")).string(); }

    // The program's settings for this size, playing `script` (the steps as JSON text).
    orrery::Settings settings(const std::string& script) const {
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.seedFolder = (dir_ / "seed").string();
        s.bundlesFolder = (dir_ / "bundles").string();
        s.dataFolder = (dir_ / "data").string();
        s.screenWidth = GetParam().width;
        s.screenHeight = GetParam().height;
        s.scriptFile = writeTextFile(dir_ / "script.json", script);
        return s;
    }

    // With ORRERY_KEEP_SHOTS set to a folder, the screenshots are copied there to be looked at.
    void keepShots() const { apptest::keepShots(dir_ / "shots", GetParam().width, GetParam().height); }

    std::filesystem::path dir_;
};

inline std::string screenSizeName(const ::testing::TestParamInfo<ScreenSize>& p) {
    return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
}

// An object of any loaded scene by name, active or not.
inline engine::GameObject* findAny(engine::World& w, const std::string& name) {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* r : w.roots())
        if (!found) found = r->findDescendant(name);
    return found;
}

}  // namespace apptest

// What the grade 7 chemistry chapters' runs on the parent and PIN road share: a fresh data folder
// per run with the chapter first among grade 7's Chemistry chapters, the grade 7 build list, the
// screenshots kept beside the run's output, and the results the stand-in received.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "road_support.h"
#include "showcase_road.h"
#include "standin/server.h"

namespace chemistry_road {

namespace fs = std::filesystem;

class Grade7ChemistryRoad : public ::testing::TestWithParam<apptest::ScreenSize> {
  protected:
    // From the road's SetUp: the chapter of that key and id served first.
    void serve(const std::string& key, int id) {
        apptest::offscreenFreshStart();
        dir_ = apptest::freshRunFolder(key + "-" + std::to_string(GetParam().width));
        for (const char* f : {"seed", "shots"}) fs::create_directories(dir_ / f);
        apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Chemistry", key, id, true);
    }
    void TearDown() override {
        apptest::keepShots(dir_ / "shots", GetParam().width, GetParam().height);
        fs::remove_all(dir_);
    }

    orrery::Settings scripted(const std::string& steps) {
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.seedFolder = (dir_ / "seed").string();
        s.bundlesFolder = (dir_ / "bundles").string();
        s.dataFolder = (dir_ / "data").string();
        s.screenWidth = GetParam().width;
        s.screenHeight = GetParam().height;
        s.buildList = "build-class7.json";
        s.scriptFile = apptest::writeTextFile(dir_ / "script.json", "[" + steps + "]");
        return s;
    }
    std::string shot(const std::string& name) {
        shots_.push_back(dir_ / "shots" / (name + ".png"));
        return "{\"screenshot\": \"" + shots_.back().string() + "\"}, {\"wait\": 2}";
    }
    void play(orrery::App& app, const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app.script()->parse("[" + steps + "]", error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    }
    static bool shown(orrery::App& app, const char* name) {
        engine::GameObject* o = apptest::findAny(app.world(), name);
        return o && o->activeInHierarchy();
    }
    static std::vector<nlohmann::json> posts(orrery::App& app) {
        std::vector<nlohmann::json> out;
        for (const auto& r : app.server()->requestsTo(standin::Route::ResultPost))
            out.push_back(nlohmann::json::parse(r.body));
        return out;
    }

    fs::path dir_;
    std::vector<fs::path> shots_;
};

}  // namespace chemistry_road

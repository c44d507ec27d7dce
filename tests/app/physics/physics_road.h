// What every physics chapter's scripted run needs: a fresh data folder per run, the chapter
// packed for the stand-in as the first of its grade's Physics chapters, the two logins, taps at a
// world point, and the results the stand-in received.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/road_support.h"
#include "tests/app/showcase_road.h"

namespace physics_road {

namespace fs = std::filesystem;

using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;
inline const Size kSizes[] = {{1280, 720}, {720, 1280}};

inline std::string q(const std::string& v) {
    return "\"" + v + "\"";
}

class PhysicsRoad : public ::testing::TestWithParam<Size> {
  protected:
    void SetUp() override {
        apptest::offscreenFreshStart();
        dir_ = apptest::freshRunFolder("physics-" + std::to_string(GetParam().width));
        for (const char* f : {"seed", "bundles", "shots"}) fs::create_directories(dir_ / f);
    }
    void TearDown() override {
        apptest::keepShots(dir_ / "shots", GetParam().width, GetParam().height);
        fs::remove_all(dir_);
    }

    // The chapter first among its grade's Physics chapters, packed for the stand-in.
    void serve(int grade, const std::string& folder, int id) {
        apptest::writeSeedWithChapterFirst(dir_ / "seed", grade, "Physics",
                                           fs::path(folder).filename().string(), id, true);
        apptest::packChapter(apptest::chapterFolder(folder), dir_ / "bundles", ORRERY_BUNDLE_IV_VALUE);
    }
    // The app's settings for this run, with a script, `steps`, that runs as the app starts.
    orrery::Settings scripted(const std::string& steps, const std::string& buildList = "build.json") {
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.seedFolder = (dir_ / "seed").string();
        s.bundlesFolder = (dir_ / "bundles").string();
        s.dataFolder = (dir_ / "data").string();
        s.screenWidth = GetParam().width;
        s.screenHeight = GetParam().height;
        s.buildList = buildList;
        s.scriptFile = apptest::writeTextFile(dir_ / "login.json", "[" + steps + "]");
        return s;
    }
    // Starts the app and runs its script. `tenOClock` sets the local clock first, so the time the
    // game's result carries is known.
    static void begin(orrery::App& app, bool tenOClock = false) {
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        if (tenOClock) app.world().clock().setTimeOfDay(10, 0, 0);
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    }
    std::string shot(const std::string& name) {
        return "{\"screenshot\": " + q((dir_ / "shots" / (name + ".png")).string()) + "}, {\"wait\": 2}";
    }
    void play(orrery::App& app, const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app.script()->parse("[" + steps + "]", error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    }
    // Drags a UI slider's handle to where `value` lies on its track; an end value drags a little
    // past that end, so the handle reaches it.
    void slide(orrery::App& app, const std::string& name, float value) {
        engine::GameObject* o = app.world().find(name);
        auto* slider = o ? o->getComponent<engine::Slider>() : nullptr;
        ASSERT_NE(slider, nullptr) << name;
        engine::GameObject* handle = slider->handleRect.get();
        ASSERT_NE(handle, nullptr) << name;
        const engine::Rect area = engine::screenRect(*handle->parent());
        const engine::Rect knob = engine::screenRect(*handle);
        const float fromX = knob.x + knob.width / 2, y = knob.y + knob.height / 2;
        const float n = (value - slider->minValue()) / (slider->maxValue() - slider->minValue());
        const float toX = area.x + n * area.width + (n >= 1.f ? 40.f : n <= 0.f ? -40.f : 0.f);
        play(app, "{\"drag\": {\"from\": [" + std::to_string(fromX) + ", " + std::to_string(y) +
                      "], \"to\": [" + std::to_string(toX) + ", " + std::to_string(y) +
                      "], \"frames\": 8}}, {\"wait\": 2}");
    }
    static std::string px(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(world);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    static engine::Vector3 at(orrery::App& app, const std::string& name) {
        engine::GameObject* o = app.world().find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->transform().position() : engine::Vector3();
    }
    // The parent and PIN road to a grade 7 child's Physics menu.
    static std::string grade7Login() {
        return apptest::grade7LoginSteps() + R"js(,
            {"tap": "PhysicsButton"}, {"waitFor": "HeatButton"}, {"wait": 2})js";
    }
    // The student login to the first chapter of the chapter list, until `shown` appears.
    static std::string chapterListSteps(const std::string& user, const std::string& password,
                                        const std::string& shown) {
        return apptest::loginSteps(user, password) + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": )js" +
               q(shown) + R"js(, "timeout": 120}, {"wait": 5})js";
    }
    // The results the stand-in received.
    static std::vector<nlohmann::json> posts(orrery::App& app) {
        std::vector<nlohmann::json> out;
        for (const auto& r : app.server()->requestsTo(standin::Route::ResultPost))
            out.push_back(nlohmann::json::parse(r.body));
        return out;
    }
    static bool postAnswered(orrery::App& app) {
        return apptest::frameUntil(
            app, [&] { return !app.server()->requestsTo(standin::Route::ResultPost).empty(); });
    }

    fs::path dir_;
};

// The reflection game's aim: where the torch is let go so that the reflected ray leaves the mirror
// towards `point` (angle out = angle in: the forward axis turned by 180 degrees less the angle of
// incidence).
inline engine::Vector3 torchAimingAt(const engine::Vector3& mirror, const engine::Vector3& point) {
    const float theta = std::atan2(point.x - mirror.x, point.z - mirror.z) * 180.f / 3.14159265f;
    const float x = (180.f - theta) * 3.14159265f / 180.f;
    return mirror - engine::Vector3(std::sin(x), 0.f, std::cos(x)) * 4.f;
}

}  // namespace physics_road

// Each grade's construction chapter through the real program in an offscreen window: log in as
// that grade's student, open the chapter from the chapter list (packed and served by the
// stand-in) and its board (from the chapter menu in grades 6 and 9), construct the perpendicular
// bisector of a segment with the tools (each stroke as soon as its tool is chosen, whatever the
// physics rate), read the workbench's point lists, and photograph the board at a landscape and a
// portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "construction/workbench/workbench_class6.h"
#include "construction/workbench/workbench_class8.h"
#include "construction/workbench/workbench_class9.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/crypto/crypto.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/window/window.h"
#include "road_support.h"
#include "tools/orrery_bundle/pack.h"

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;

namespace {

struct Road {
    int grade;
    const char* folder;   // content/chapters/<folder>
    const char* chapter;  // its name in the chapter list
    const char* user;
    const char* password;
    int width, height;
};

std::string label(const ::testing::TestParamInfo<Road>& info) {
    return "Grade" + std::to_string(info.param.grade) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// The snap list and selected points of the grade being driven.
struct Lists {
    std::function<const std::vector<Vector2>&(int)> points;
};

Lists listsOf(int grade) {
    switch (grade) {
        case 6:
            return {[](int i) -> const std::vector<Vector2>& {
                return Class6::Construction::ConstructionToolsManager::points[static_cast<size_t>(i)];
            }};
        case 8:
            return {[](int i) -> const std::vector<Vector2>& {
                return Class8::Construction::ConstructionToolsManager::points[static_cast<size_t>(i)];
            }};
        default:
            return {[](int i) -> const std::vector<Vector2>& {
                return Class9::Construction::ConstructionToolsManager::points[static_cast<size_t>(i)];
            }};
    }
}

class ConstructionRoad : public ::testing::TestWithParam<Road> {
  protected:
    void SetUp() override {
        apptest::offscreenFreshStart();
        const Road& r = GetParam();
        dir_ = apptest::freshRunFolder("construction-road-" + std::to_string(r.grade) + "-" +
                                       std::to_string(r.width));
        fs::create_directories(dir_ / "bundles");
        fs::create_directories(dir_ / "shots");
        writeSeed();
        pack();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The project's seed with the chapter first among its grade's Maths chapters.
    void writeSeed() {
        const Road& r = GetParam();
        apptest::writeSeedWithChapterFirst(dir_ / "seed", r.grade, "", fs::path(r.folder).filename().string(),
                                           r.grade * 10000 + 100, true);
    }

    void pack() {
        apptest::packChapter(apptest::chapterFolder(GetParam().folder), dir_ / "bundles",
                             ORRERY_BUNDLE_IV_VALUE);
    }

    void play(orrery::App& app, const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app.script()->parse(steps, error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    }

    static void frames(orrery::App& app, int n) {
        for (int i = 0; i < n; ++i) app.frame();
    }
    // Screen pixels of the point (x, y) of the grade's drawing plane.
    Vector2 px(Vector3 world) const {
        const float z = GetParam().grade == 9 ? -1.f : 0.f;
        const Vector3 s = engine::Camera::main()->worldToScreenPoint({world.x, world.y, z});
        return {s.x, s.y};
    }
    void drag(orrery::App& app, std::vector<Vector3> path) {
        auto& input = app.world().input();
        input.touchBegin(0, px(path.front()));
        app.frame();
        for (size_t i = 1; i < path.size(); ++i) {
            input.touchMove(0, px(path[i]));
            app.frame();
        }
        input.touchEnd(0, px(path.back()));
        frames(app, 3);
    }
    void press(orrery::App& app, const std::string& button) {
        play(app, "[{\"tap\": \"" + button + "\"}, {\"wait\": 2}]");
    }

    fs::path dir_;
};

// Whether a square of pixels around a point differs from the board's paper colour.
bool inked(const std::vector<std::uint8_t>& px, int width, int height, Vector2 at, int half) {
    return apptest::inked(px, width, height, static_cast<int>(at.x), static_cast<int>(at.y), half);
}

TEST_P(ConstructionRoad, PerpendicularBisectorFromTheChapterList) {
    const Road& road = GetParam();
    orrery::Settings s;
    s.contentFolder = engine::testing::sourceDir() + "/content";
    s.seedFolder = (dir_ / "seed").string();
    s.bundlesFolder = (dir_ / "bundles").string();
    s.dataFolder = (dir_ / "data").string();
    s.screenWidth = road.width;
    s.screenHeight = road.height;
    s.scriptFile = apptest::writeTextFile(dir_ / "script.json",
                                          "[" + apptest::loginSteps(road.user, road.password) + "]");
    apptest::LogCapture logCapture;
    auto& capture = logCapture.sink;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    ASSERT_NE(app.window(), nullptr);
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    engine::World& w = app.world();
    if (engine::GameObject* close = w.find("InstructionsCloseButton"); close && close->activeInHierarchy())
        play(app, R"js([{"tap": "InstructionsCloseButton"}, {"wait": 2}])js");
    // Grades 6 and 9 open on the chapter menu, grade 8 on the board; the task bank's question
    // panel comes first.
    const std::string board =
        road.grade == 8 ? "" : R"js({"waitFor": "ConstructionTasksButton", "timeout": 120},
        {"wait": 3}, {"tap": "ConstructionTasksButton"},)js";
    play(app, R"js([{"tapText": "Maths"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tapText": ")js" +
                  std::string(road.chapter) + R"js("},)js" + board +
                  R"js({"waitFor": "Workbench", "timeout": 120}, {"wait": 10},
        {"tap": "QuestionCloseButton"}, {"wait": 2}])js");

    const Lists lists = listsOf(road.grade);
    // The segment, a circle about each end through the other with an arc above and one below,
    // the line through the two crossings, the point on the middle and its selection.
    press(app, "SegmentButton");
    drag(app, {{-2, 0, 0}, {0, 0.5f, 0}, {2, 0, 0}});
    for (Vector3 centre : {Vector3(-2, 0, 0), Vector3(2, 0, 0)}) {
        press(app, "CircleButton");
        drag(app, {centre + Vector3(0.05f, 0.05f, 0), {0, 1, 0}, -centre + Vector3(0.05f, 0, 0)});
        const float side = centre.x < 0 ? 1.f : -1.f;
        drag(app, {{-0.9f * side, 3.8f, 0}, {0, 3.9f, 0}, {1.2f * side, 2.9f, 0}});
        drag(app, {{-0.9f * side, -3.8f, 0}, {0, -3.9f, 0}, {1.2f * side, -2.9f, 0}});
    }
    press(app, "LineButton");
    drag(app, {{0.1f, 3.4f, 0}, {0, 0, 0}, {-0.1f, -3.4f, 0}});
    press(app, "CrossButton");
    drag(app, {{0.1f, 0.1f, 0}});
    press(app, "SelectButton");
    drag(app, {{0.1f, -0.1f, 0}});
    frames(app, 10);

    auto has = [](const std::vector<Vector2>& list, Vector2 p) {
        for (const auto& q : list)
            if (std::hypot(q.x - p.x, q.y - p.y) < 1e-3f) return true;
        return false;
    };
    const float h = std::sqrt(12.f);
    EXPECT_TRUE(has(lists.points(0), {0, h})) << "the crossing above";
    EXPECT_TRUE(has(lists.points(0), {0, -h})) << "the crossing below";
    ASSERT_EQ(lists.points(1).size(), 1u);
    EXPECT_NEAR(lists.points(1)[0].x, 0.f, 1e-4f);
    EXPECT_NEAR(lists.points(1)[0].y, 0.f, 1e-4f);

    const std::string shot = (dir_ / "shots" / (label({road, 0}) + ".png")).string();
    play(app, "[{\"screenshot\": \"" + shot + "\"}, {\"wait\": 3}]");
    EXPECT_TRUE(fs::exists(shot));
    apptest::keepShot(shot);
    w.step(1.f / 60.f);
    auto pixels = app.window()->readPixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(road.width * road.height * 4));
    EXPECT_TRUE(inked(pixels, road.width, road.height, px({0, 1.7f, 0}), 3)) << "the bisector";
    EXPECT_TRUE(inked(pixels, road.width, road.height, px({1, 0, 0}), 3)) << "the segment";
    EXPECT_FALSE(inked(pixels, road.width, road.height, px({-1.2f, -1.6f, 0}), 3)) << "paper";
    EXPECT_FALSE(inked(pixels, road.width, road.height, px({1.3f, 1.7f, 0}), 3)) << "paper";
    // The only errors are the slope notes of the horizontal segment and the vertical line.
    for (const auto& l : capture->lines()) {
        if (l.level == engine::LogLevel::Error) {
            EXPECT_TRUE(l.text.starts_with("Error: Slope of the line is")) << l.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachGradeAndSize, ConstructionRoad,
    ::testing::Values(
        Road{6, "class6/practical_geometry", "Practical Geometry", "kabir6", "Kabir@123", 1280, 720},
        Road{6, "class6/practical_geometry", "Practical Geometry", "kabir6", "Kabir@123", 720, 1280},
        Road{8, "class8/constructions", "Constructions", "tara8", "Tara@123", 1280, 720},
        Road{8, "class8/constructions", "Constructions", "tara8", "Tara@123", 720, 1280},
        Road{9, "class9/constructions_9", "Constructions", "asha9", "Asha@123", 1280, 720},
        Road{9, "class9/constructions_9", "Constructions", "asha9", "Asha@123", 720, 1280}),
    label);

}  // namespace

// The construction task banks through the real program in an offscreen window, each chapter
// packed here and served by the stand-in. Grade 9: the first task solved by touches, the second
// lost on time, the lost post at the stand-in and the loss in the progress report. Grades 6 and 8
// open their banks, and grade 6 its compass practice up to its first arc. Every screen is
// photographed at a landscape and a portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "construction/compass/compass.h"
#include "construction/workbench/workbench_class9.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "standin/route.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/road_support.h"
#include "tests/app/showcase_road.h"

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;

namespace {

using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;

class ConstructionBanks : public ::testing::TestWithParam<Size> {
  protected:
    void SetUp() override {
        apptest::offscreenFreshStart();
        dir_ = fs::temp_directory_path() / ("orrery-construction-banks-" + std::to_string(getpid()) + "-" +
                                            std::to_string(GetParam().width));
        fs::create_directories(dir_ / "bundles");
        fs::create_directories(dir_ / "shots");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The project's seed with the chapter first among its grade's Maths chapters, and its bundle.
    void serve(int grade, const std::string& folder) {
        fs::remove_all(dir_ / "seed");
        apptest::writeSeedWithChapterFirst(dir_ / "seed", grade, "", fs::path(folder).filename().string(),
                                           grade * 10000 + 100, true);
        apptest::packChapter(apptest::chapterFolder(folder), dir_ / "bundles", ORRERY_BUNDLE_IV_VALUE);
    }

    orrery::Settings settings(const std::string& user, const std::string& password) {
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.seedFolder = (dir_ / "seed").string();
        s.bundlesFolder = (dir_ / "bundles").string();
        s.dataFolder = (dir_ / ("data-" + user)).string();
        s.screenWidth = GetParam().width;
        s.screenHeight = GetParam().height;
        s.scriptFile =
            apptest::writeTextFile(dir_ / "script.json", "[" + apptest::loginSteps(user, password) + "]");
        return s;
    }

    void play(orrery::App& app, const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app.script()->parse(steps, error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    }

    // From the home screen to the chapter's first scene.
    void openChapter(orrery::App& app, const std::string& chapter, const std::string& waitFor) {
        engine::World& w = app.world();
        if (engine::GameObject* close = w.find("InstructionsCloseButton");
            close && close->activeInHierarchy())
            play(app, R"js([{"tap": "InstructionsCloseButton"}, {"wait": 2}])js");
        play(app, R"js([{"tapText": "Maths"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
            {"tapText": ")js" +
                      chapter + R"js("}, {"waitFor": ")js" + waitFor +
                      R"js(", "timeout": 120}, {"wait": 10}])js");
    }

    void shoot(orrery::App& app, const std::string& name) {
        const std::string shot = (dir_ / "shots" /
                                  (name + "_" + std::to_string(GetParam().width) + "x" +
                                   std::to_string(GetParam().height) + ".png"))
                                     .string();
        play(app, "[{\"screenshot\": \"" + shot + "\"}, {\"wait\": 3}]");
        EXPECT_TRUE(fs::exists(shot)) << shot;
        apptest::keepShot(shot);
    }

    // Until the next frame runs a physics step, so the UI guard sees a new touch first.
    static void alignPhysics(orrery::App& app) {
        const engine::Time& t = app.world().time();
        for (int i = 0; i < 10 && t.time - t.fixedTime + 1.0 / 60.0 < t.fixedDeltaTime - 1e-6; ++i)
            app.frame();
    }
    // A finger held a few frames on a point of the grade 9 plane.
    void touchBoard(orrery::App& app, Vector2 at) {
        const Vector3 s = engine::Camera::main()->worldToScreenPoint({at.x, at.y, -1.f});
        auto& input = app.world().input();
        alignPhysics(app);
        input.touchBegin(0, {s.x, s.y});
        app.frame();
        for (int i = 0; i < 4; ++i) {
            input.touchMove(0, {s.x, s.y});
            app.frame();
        }
        input.touchEnd(0, {s.x, s.y});
        for (int i = 0; i < 3; ++i) app.frame();
    }
    void press(orrery::App& app, const std::string& button) {
        alignPhysics(app);
        play(app, "[{\"tap\": \"" + button + "\"}, {\"wait\": 2}]");
    }

    fs::path dir_;
};

TEST_P(ConstructionBanks, Grade9FirstTaskByTouchThenALossInTheReport) {
    serve(9, "class9/constructions_9");
    apptest::LogCapture log;
    orrery::App app(settings("asha9", "Asha@123"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    ASSERT_NO_FATAL_FAILURE(openChapter(app, "Constructions", "ConstructionTasksButton"));
    shoot(app, "grade9_menu");
    play(
        app,
        R"js([{"tap": "ConstructionTasksButton"}, {"waitFor": "Workbench", "timeout": 120}, {"wait": 10}])js");
    engine::World& w = app.world();
    ASSERT_TRUE(w.find("QuestionPanel")) << "the question panel shows first";
    shoot(app, "grade9_task0_question");
    press(app, "QuestionCloseButton");

    // The midpoint of the given segment's ends, selected, checked.
    press(app, "MidpointButton");
    touchBoard(app, {0, 2});
    touchBoard(app, {0, -2});
    press(app, "SelectButton");
    touchBoard(app, {0, 0.1f});
    const auto& selected = Class9::Construction::ConstructionToolsManager::points[1];
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NEAR(selected[0].x, 0.f, 1e-4f);
    EXPECT_NEAR(selected[0].y, 0.f, 1e-4f);
    shoot(app, "grade9_task0_solved");
    alignPhysics(app);
    play(app, R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
    ASSERT_TRUE(w.find("WellDonePanel")) << "a right answer";
    shoot(app, "grade9_well_done");
    play(app, R"js([{"waitSeconds": 2.5}])js");
    EXPECT_EQ(apptest::textOf(w, "QuestionText"),
              "Construct a line such that it passes through the origin and bisects the angle in half.");
    shoot(app, "grade9_task1_question");

    // Task 1's 60 seconds run out.
    press(app, "QuestionCloseButton");
    play(app, R"js([{"waitSeconds": 61}])js");
    ASSERT_TRUE(w.find("YouLoosePanel"));
    EXPECT_TRUE(apptest::frameUntil(app, [&] {
        return !app.server()->requestsTo(standin::Route::ResultPost).empty();
    })) << "the loss was not posted";
    shoot(app, "grade9_lost");
    auto posts = app.server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["status"], false);
    EXPECT_EQ(body["data"]["gameId"], "90403");
    EXPECT_EQ(body["data"]["chapterName"], "Constructions");

    // Back to the chapter menu, then its report.
    EXPECT_TRUE(
        apptest::frameUntil(app, [&] { return log.sink->contains(engine::LogLevel::Info, "Result saved"); }));
    play(app,
         R"js([{"tap": "LostMenuButton"}, {"waitFor": "ProgressReportButton", "timeout": 60}, {"wait": 5},
        {"tap": "ProgressReportButton"}, {"waitFor": "TotalLoss", "timeout": 60}])js");
    EXPECT_TRUE(apptest::frameUntil(app, [&] { return apptest::textOf(w, "TotalLoss") == "Total Loss (1)"; }))
        << apptest::textOf(w, "TotalLoss");
    play(app, R"js([{"wait": 30}])js");
    shoot(app, "grade9_report");
    for (const auto& l : log.sink->lines()) {
        if (l.level == engine::LogLevel::Error) {
            EXPECT_TRUE(l.text.starts_with("Error: Slope")) << l.text;
        }
    }
}

TEST_P(ConstructionBanks, Grade6BankAndCompassPractice) {
    serve(6, "class6/practical_geometry");
    apptest::LogCapture log;
    orrery::App app(settings("kabir6", "Kabir@123"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    ASSERT_NO_FATAL_FAILURE(openChapter(app, "Practical Geometry", "ConstructionTasksButton"));
    shoot(app, "grade6_menu");
    play(
        app,
        R"js([{"tap": "ConstructionTasksButton"}, {"waitFor": "Workbench", "timeout": 60}, {"wait": 10}])js");
    EXPECT_EQ(apptest::textOf(app.world(), "QuestionText"),
              "Construct a line segment that bisects the given line in two equal parts.");
    shoot(app, "grade6_task0_question");
    press(app, "QuestionCloseButton");
    shoot(app, "grade6_board");
    play(app, R"js([{"tap": "BackButton"}, {"waitFor": "CompassPracticeButton", "timeout": 60}, {"wait": 5},
        {"tap": "CompassPracticeButton"}, {"waitFor": "CompassGame", "timeout": 60}, {"wait": 10}])js");
    shoot(app, "grade6_compass_start");
    play(app, R"js([{"tap": "ContinueButton"}, {"wait": 3}, {"tap": "ScaleButton"}, {"wait": 3}])js");
    shoot(app, "grade6_compass_opening");
    // The first arc, at the opening the slider starts with: placed on A and drawn on the table.
    play(app, R"js([{"tap": "OkayButton"}, {"wait": 3}, {"tap": "PlaceButton"}, {"wait": 3}, {"click": "a"},
        {"waitSeconds": 2.5}, {"tap": "DrawButton"}, {"waitSeconds": 1.5}])js");
    const auto* game = app.world().findObjectOfType<Class6::Compass>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->count, 1);
    EXPECT_GT(game->Questions.at(0).ARC1->positionCount(), 20);
    shoot(app, "grade6_compass_arc");
    for (const auto& l : log.sink->lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

TEST_P(ConstructionBanks, Grade8Bank) {
    serve(8, "class8/constructions");
    apptest::LogCapture log;
    orrery::App app(settings("tara8", "Tara@123"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    ASSERT_NO_FATAL_FAILURE(openChapter(app, "Constructions", "Workbench"));
    shoot(app, "grade8_task0_question");
    press(app, "QuestionCloseButton");
    press(app, "HelpButton");
    shoot(app, "grade8_tutorial");
    for (const auto& l : log.sink->lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ConstructionBanks, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         sizeName);

}  // namespace

// The construction task banks through the real program in an offscreen window, each chapter
// packed here and served by the stand-in. Grade 9: the first task solved by touches, the second
// lost on time, the lost post at the stand-in and the loss in the progress report; replays of
// correct constructions of the first four tasks. Grades 6 and 8 open their banks and show each
// task's board, and grade 6 its compass practice up to its first arc. Every screen is photographed
// at a landscape and a portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "construction/compass/compass.h"
#include "construction/task_bank/question_banks.h"
#include "construction/task_bank/task_table.h"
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
        dir_ = apptest::freshRunFolder("construction-banks-" + std::to_string(GetParam().width));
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
    // Starts the program, runs its log-in script and opens the chapter from the Maths list.
    void startAndOpen(orrery::App& app, const std::string& chapter, const std::string& waitFor) {
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
        ASSERT_NO_FATAL_FAILURE(openChapter(app, chapter, waitFor));
    }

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

    // Each task's board as the student answers on it: the bank moved on to the task (the first is
    // open already), the question read, the selection tool chosen.
    template <class Bank>
    void shootEveryTask(orrery::App& app, const std::string& grade, size_t tasks) {
        engine::GameObject* o = app.world().find("QuestionBank");
        ASSERT_NE(o, nullptr);
        Bank* bank = o->getComponent<Bank>();
        ASSERT_NE(bank, nullptr);
        for (size_t t = 0; t < tasks; ++t) {
            if (t > 0) {
                bank->ChangeQuestion();
                play(app, R"js([{"wait": 3}, {"tap": "QuestionCloseButton"}, {"wait": 3}])js");
            }
            play(app, R"js([{"tap": "SelectButton"}, {"wait": 3}])js");
            shoot(app, grade + "_task" + std::to_string(t) + "_board");
        }
    }

    // A finger held a few frames on a point of the grade 9 plane.
    void touchBoard(orrery::App& app, Vector2 at) {
        const Vector3 s = engine::Camera::main()->worldToScreenPoint({at.x, at.y, -1.f});
        auto& input = app.world().input();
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
        play(app, "[{\"tap\": \"" + button + "\"}, {\"wait\": 2}]");
    }

    fs::path dir_;
};

TEST_P(ConstructionBanks, Grade9FirstTaskByTouchThenALossInTheReport) {
    serve(9, "class9/constructions_9");
    apptest::LogCapture log;
    orrery::App app(settings("asha9", "Asha@123"));
    ASSERT_NO_FATAL_FAILURE(startAndOpen(app, "Constructions", "ConstructionTasksButton"));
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

// A student's play on the grade 9 board in the script's own steps: a tool tapped, a few frames,
// then strokes and touches at the pixels of points of the drawing plane.
class Replay {
  public:
    Replay& tap(const std::string& button, int wait) {
        steps_.push_back({{"tap", button}});
        return pause(wait);
    }
    Replay& stroke(Vector2 from, Vector2 to, int frames, int wait) {
        steps_.push_back({{"drag", {{"from", px(from)}, {"to", px(to)}, {"frames", frames}}}});
        return pause(wait);
    }
    Replay& touch(Vector2 at, int wait) { return stroke(at, at, 3, wait); }
    Replay& select(std::initializer_list<Vector2> points) {
        int wait = 1;
        for (Vector2 p : points) {
            tap("SelectButton", wait);
            touch(p, wait % 3 + 1);
            ++wait;
        }
        return *this;
    }
    // A circle about `centre` through `through`, with a short arc swept close to the centre.
    Replay& circle(Vector2 centre, Vector2 through, int wait) {
        tap("CircleButton", wait);
        stroke(centre, through, 16, wait % 4 + 1);
        return stroke(centre + Vector2(0.8f, 0.6f), centre + Vector2(-0.8f, 0.6f), 10, (wait + 2) % 5 + 1);
    }
    std::string json() const { return nlohmann::json(steps_).dump(); }

  private:
    Replay& pause(int frames) {
        steps_.push_back({{"wait", frames}});
        return *this;
    }
    static nlohmann::json px(Vector2 p) {
        const Vector3 s = engine::Camera::main()->worldToScreenPoint({p.x, p.y, -1.f});
        return {s.x, s.y};
    }
    std::vector<nlohmann::json> steps_;
};

// Correct constructions of the first four tasks, replayed as a student plays them, each stroke
// a few frames after its tool, all passing.
TEST_P(ConstructionBanks, Grade9ReplaysOfCorrectConstructions) {
    serve(9, "class9/constructions_9");
    apptest::LogCapture log;
    orrery::App app(settings("asha9", "Asha@123"));
    ASSERT_NO_FATAL_FAILURE(startAndOpen(app, "Constructions", "ConstructionTasksButton"));
    play(
        app,
        R"js([{"tap": "ConstructionTasksButton"}, {"waitFor": "Workbench", "timeout": 120}, {"wait": 10}])js");
    engine::World& w = app.world();
    const auto& tasks = construction::taskTable9();
    const float h = 3.f * std::sqrt(3.f);  // the apex of the equilateral triangle on the given segment
    std::vector<Replay> replays(4);
    replays[0].tap("MidpointButton", 3).touch({0, 2}, 2).touch({0, -2}, 1).select({{0, 0.1f}});
    replays[1]
        .tap("BisectorButton", 1)
        .touch({0.5f, 2}, 2)
        .touch({-2.5f, -2}, 3)
        .touch({2.5f, -2}, 1)
        .select({{1.5f, 0}, {-2.5f, -2}});
    // 60 degrees: the apex of the equilateral triangle on the given segment.
    replays[2]
        .circle({3, -2}, {-3, -2}, 2)
        .circle({-3, -2}, {3, -2}, 5)
        .select({{-3, -2}, {3, -2}, {0, -2 + h}});
    // 90 degrees: 60 and 120 on the circle about the vertex, and the bisector between them.
    replays[3]
        .circle({3, -2}, {-3, -2}, 6)
        .circle({-3, -2}, {3, -2}, 3)
        .circle({0, -2 + h}, {3, -2}, 1)
        .tap("BisectorButton", 4)
        .touch({0, -2 + h}, 1)
        .touch({3, -2}, 2)
        .touch({6, -2 + h}, 3)
        .select({{-3, -2}, {3, -2}, {3, -2 + 2.5f * std::sqrt(3.f)}});
    for (size_t t = 0; t < replays.size(); ++t) {
        ASSERT_EQ(apptest::textOf(w, "QuestionText"), tasks[t].text) << "task " << t;
        play(app, R"js([{"tap": "QuestionCloseButton"}, {"wait": 3}])js");
        play(app, replays[t].json());
        shoot(app, "grade9_replay_task" + std::to_string(t));
        play(app, R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
        ASSERT_TRUE(w.find("WellDonePanel")) << "task " << t << " was not passed";
        play(app, R"js([{"waitSeconds": 2.5}])js");
    }
    EXPECT_EQ(apptest::textOf(w, "QuestionText"), tasks[4].text);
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
    ASSERT_NO_FATAL_FAILURE(startAndOpen(app, "Practical Geometry", "ConstructionTasksButton"));
    shoot(app, "grade6_menu");
    play(
        app,
        R"js([{"tap": "ConstructionTasksButton"}, {"waitFor": "Workbench", "timeout": 60}, {"wait": 10}])js");
    EXPECT_EQ(apptest::textOf(app.world(), "QuestionText"),
              "Construct a line segment that bisects the given line in two equal parts.");
    shoot(app, "grade6_task0_question");
    press(app, "QuestionCloseButton");
    shoot(app, "grade6_board");
    shootEveryTask<Class6::Construction6::QuestionBank>(app, "grade6", construction::taskTable6().size());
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
    ASSERT_NO_FATAL_FAILURE(startAndOpen(app, "Constructions", "Workbench"));
    shoot(app, "grade8_task0_question");
    press(app, "QuestionCloseButton");
    press(app, "HelpButton");
    shoot(app, "grade8_tutorial");
    play(app, R"js([{"tap": "TutorialCloseButton"}, {"wait": 3}])js");
    shootEveryTask<Class8::Construction8::QuestionBank>(app, "grade8", construction::taskTable8().size());
    for (const auto& l : log.sink->lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ConstructionBanks, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         sizeName);

}  // namespace

// Inside a chapter, through the real program headless: log in, open a chapter packed by the
// bundle tool and served by the stand-in, win its game, leave for the progress report and see the
// posted game in both charts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/registry.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/crypto/crypto.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "road_support.h"
#include "standin/server.h"
#include "tests/play/switcher/fixture_game.h"
#include "tools/orrery_bundle/pack.h"

namespace fs = std::filesystem;

namespace {

class ChapterRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test is a fresh run of the program, as a new process would be.
        engine::resetStatics();
        dir_ = apptest::freshRunFolder("chapter-road");
        fs::create_directories(dir_ / "seed");
        fs::create_directories(dir_ / "bundles");
        engine::registry().add<FixtureGame>("Test.FixtureGame");
        writeSeed();
        packFixture();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The project's seed with the fixture chapter first among grade 9's Physics chapters.
    void writeSeed() {
        const fs::path from = fs::path(engine::testing::sourceDir()) / "content" / "server";
        fs::copy(from, dir_ / "seed", fs::copy_options::recursive);
        auto text = engine::readTextFile((dir_ / "seed" / "catalog.json").string());
        ASSERT_TRUE(text);
        auto catalog = nlohmann::json::parse(*text);
        bool placed = false;
        for (auto& c : catalog["classes"]) {
            if (c["name"] != "9") continue;
            for (auto& s : c["subjects"]) {
                if (s["name"] != "Physics") continue;
                nlohmann::json fixture = nlohmann::json::object();
                fixture["id"] = 90100;
                fixture["name"] = "Fixture Chapter";
                fixture["bundle"] = "fixture_chapter";
                s["chapters"].insert(s["chapters"].begin(), fixture);
                placed = true;
            }
        }
        ASSERT_TRUE(placed);
        std::FILE* f = std::fopen((dir_ / "seed" / "catalog.json").c_str(), "w");
        std::fputs(catalog.dump(1).c_str(), f);
        std::fclose(f);
    }

    void packFixture() {
        apptest::packChapter(
            fs::path(engine::testing::sourceDir()) / "tests" / "play" / "switcher" / "fixture_chapter",
            dir_ / "bundles", ORRERY_BUNDLE_IV_VALUE);
    }

    std::string script(const std::string& text) { return apptest::writeTextFile(dir_ / "script.json", text); }

    fs::path dir_;
};

TEST_F(ChapterRoad, AWonGameIsPostedOnceAndShownInTheReport) {
    orrery::Settings s;
    s.headless = true;
    s.contentFolder = engine::testing::sourceDir() + "/content";
    s.seedFolder = (dir_ / "seed").string();
    s.bundlesFolder = (dir_ / "bundles").string();
    s.dataFolder = (dir_ / "data").string();
    // Up to the won game. Its post must be answered before the report asks for the history, and
    // only a wall-clock wait on the answer can tell when: headless game time says nothing of it.
    s.scriptFile = script("[" + apptest::loginSteps("asha9", "Asha@123") + R"json(,
        {"tap": "InstructionsCloseButton"}, {"wait": 2},
        {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "PlayButton", "timeout": 120}, {"wait": 3},
        {"tap": "PlayButton"}, {"waitFor": "WinButton", "timeout": 60}, {"waitSeconds": 12},
        {"tap": "WinButton"}, {"wait": 2}])json");
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    // The local clock goes with the game's own time from here, so the game's time is known.
    app.world().clock().setTimeOfDay(10, 0, 0);
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    // The app logs the post's reply when it comes.
    EXPECT_TRUE(apptest::frameUntil(app, [&] {
        return capture->contains(engine::LogLevel::Info, "Result saved");
    })) << "the result post was not answered";

    ASSERT_TRUE(app.script()->parse(
        R"json([{"tap": "ReportButton"}, {"waitFor": "TotalWin", "timeout": 60}])json", error))
        << error;
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    // The report fills its texts once the history answers.
    EXPECT_TRUE(apptest::frameUntil(app, [&] {
        return apptest::textOf(app.world(), "TotalWin").starts_with("Total Win (");
    })) << "the history was not shown";
    engine::log::removeSink(capture);
    EXPECT_EQ(app.world().scenes().activeSceneName(), "ProgressReport");

    // One post: the first result of the scene load, from the chapter's poster.
    auto posts = app.server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["gameId"], "fixture-game");
    EXPECT_EQ(body["data"]["status"], true);
    EXPECT_EQ(body["data"]["chapterName"], "Fixture Chapter");
    EXPECT_EQ(app.server()->requestsTo(standin::Route::History).size(), 1u);

    // The report shows that game: one win, no loss, and its time on the first bar.
    EXPECT_EQ(apptest::textOf(app.world(), "TotalWin"), "Total Win (1)");
    EXPECT_EQ(apptest::textOf(app.world(), "TotalLoss"), "Total Loss (0)");
    int seconds = body["data"]["timeTaken"].get<int>();
    EXPECT_GE(seconds, 12) << "at least the twelve seconds the game was played";
    // The bar grows to its value over a few frames.
    EXPECT_TRUE(apptest::frameUntil(
        app, [&] { return apptest::textOf(app.world(), "Value1") == std::to_string(seconds); }))
        << "the first bar reads " << apptest::textOf(app.world(), "Value1") << ", the game took " << seconds
        << " s";
}

}  // namespace

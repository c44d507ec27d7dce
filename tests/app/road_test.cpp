// The student's road through the real app, headless, on the embedded stand-in: splash, login,
// home, a subject, a chapter, and the chapter's bundle opened; then the automatic login of the
// next start.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

class Road : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orrery-road-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    orrery::Settings settings(const std::string& script) {
        orrery::Settings s;
        s.headless = true;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.bundlesFolder = ORRERY_BUNDLES_DIR;
        s.dataFolder = (dir_ / "data").string();
        s.scriptFile = writeScript(script);
        return s;
    }

    std::string writeScript(const std::string& text) {
        fs::path p = dir_ / ("script" + std::to_string(++scripts_) + ".json");
        std::FILE* f = std::fopen(p.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        return p.string();
    }

    static void run(orrery::App& app) {
        while (app.frame()) {
        }
    }

    fs::path dir_;
    int scripts_ = 0;
};

TEST_F(Road, TypedLoginToAChapterSceneThenAutomaticLoginAtTheNextStart) {
    {
        orrery::App app(settings(R"json([
            {"waitFor": "UserName", "timeout": 10}, {"wait": 5},
            {"tap": "OkButton"}, {"wait": 2},
            {"tap": "UserName"}, {"type": "asha9"}, {"tap": "Password"}, {"type": "Asha@123"},
            {"tap": "LoginButton"}, {"waitFor": "SubjectCard(Clone)", "timeout": 10}, {"wait": 3},
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 10}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "ChapterCanvas", "timeout": 15}, {"wait": 2}])json"));
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        run(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
        // The first subject of class 9 is Physics, its first chapter Motion, packed by the build.
        EXPECT_EQ(app.world().scenes().activeSceneName(), "Motion");
        EXPECT_EQ(app.world().scenes().activeSceneIndex(), -1) << "a scene from a bundle";
        ASSERT_NE(app.world().find("ChapterCanvas"), nullptr);

        auto routes = [&](standin::Route r) { return app.server()->requestsTo(r).size(); };
        EXPECT_EQ(routes(standin::Route::Login), 1u);
        EXPECT_EQ(routes(standin::Route::Subjects), 1u);
        EXPECT_EQ(routes(standin::Route::Chapters), 1u);
        EXPECT_EQ(routes(standin::Route::BundleRecord), 1u);
        EXPECT_EQ(routes(standin::Route::BundleBytes), 1u);
    }
    {
        // The remembered login takes the student past the login screen by itself.
        orrery::App app(
            settings(R"json([{"waitFor": "SubjectCard(Clone)", "timeout": 15}, {"wait": 2}])json"));
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        run(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
        EXPECT_EQ(app.world().scenes().activeSceneName(), "MainHomeMenu");
        EXPECT_EQ(app.server()->requestsTo(standin::Route::Login).size(), 1u);
    }
}

}  // namespace

// The student's road through the real app, headless, on the embedded stand-in: splash, login,
// home, a subject, a chapter, and the chapter's bundle opened; then the automatic login of the
// next start; and a server that ends every session at once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/testing/harness.h"
#include "engine/ui/input_field.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

class Road : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test is a fresh run of the program, as a new process would be.
        engine::resetStatics();
        dir_ = apptest::freshRunFolder("road");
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
        return apptest::writeTextFile(dir_ / ("script" + std::to_string(++scripts_) + ".json"), text);
    }

    fs::path dir_;
    int scripts_ = 0;
};

TEST_F(Road, TypedLoginToAChapterSceneThenAutomaticLoginAtTheNextStart) {
    {
        orrery::App app(settings(R"json([
            {"waitFor": "UserName", "timeout": 60}, {"wait": 5},
            {"tap": "OkButton"}, {"wait": 2},
            {"tap": "UserName"}, {"type": "asha9"}, {"tap": "Password"}, {"type": "Asha@123"},
            {"tap": "LoginButton"}, {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3},
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "GameCanvas", "timeout": 120}, {"wait": 2}])json"));
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
        // The first subject of class 9 is Physics, its first chapter Motion, packed by the build.
        EXPECT_EQ(app.world().scenes().activeSceneName(), "Motion");
        // The chapter's only bundle is numbered right after the app's build list.
        EXPECT_EQ(app.world().scenes().activeSceneIndex(),
                  static_cast<int>(app.world().scenes().buildList().size()))
            << "a scene from a bundle";
        ASSERT_NE(app.world().find("GameCanvas"), nullptr);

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
            settings(R"json([{"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 2}])json"));
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
        EXPECT_EQ(app.world().scenes().activeSceneName(), "MainHomeMenu");
        EXPECT_EQ(app.server()->requestsTo(standin::Route::Login).size(), 1u);
    }
}

TEST_F(Road, ASessionThatEndsRightAfterTheAutomaticLoginLeadsToTheLoginForm) {
    // Typed login, "Sessionout", its button, the automatic login, "Sessionout" again, its button.
    orrery::App app(settings(R"json([
        {"waitFor": "UserName", "timeout": 60}, {"wait": 5},
        {"tap": "OkButton"}, {"wait": 2},
        {"tap": "UserName"}, {"type": "asha9"}, {"tap": "Password"}, {"type": "Asha@123"},
        {"tap": "LoginButton"}, {"waitFor": "Sessionout(Clone)", "timeout": 60}, {"wait": 2},
        {"tap": "OkButton"}, {"wait": 2},
        {"waitFor": "Sessionout(Clone)", "timeout": 60}, {"wait": 2},
        {"tap": "OkButton"}, {"wait": 2}])json"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    standin::Server& server = *app.server();
    server.setFault(standin::Route::Subjects, {standin::FaultKind::SessionEnded});
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();

    // A login screen without a remembered login asks for the country codes, as at the first visit.
    auto count = [&](standin::Route r) { return server.requestsTo(r).size(); };
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return count(standin::Route::CountryCodes) >= 2; }))
        << "the third login screen did not wait for typed credentials; logins: "
        << count(standin::Route::Login);
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Login");
    EXPECT_EQ(count(standin::Route::Login), 2u) << "the typed one and one automatic one";
    EXPECT_EQ(count(standin::Route::Subjects), 2u);
    EXPECT_FALSE(engine::credentials().has("UserName"));
    EXPECT_FALSE(engine::credentials().has("Password"));
    engine::GameObject* form = app.world().find("LoginForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->activeInHierarchy());
    engine::GameObject* user = app.world().find("UserName");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->getComponent<engine::InputField>(), nullptr);
    EXPECT_EQ(user->getComponent<engine::InputField>()->text(), "");
}

// A run killed on its time limit leaves its folder, the remembered login in it; the next run of
// any road must not start on it, or the app logs in by itself and a script that types a login
// finds the form gone.
TEST(RunFolder, EachRunGetsANewEmptyFolderWhateverAnEarlierRunLeftBehind) {
    const fs::path left = apptest::freshRunFolder("road");
    fs::create_directories(left / "data");
    apptest::writeTextFile(left / "data" / "credentials.dat", "left behind");
    const fs::path next = apptest::freshRunFolder("road");
    EXPECT_NE(next, left);
    EXPECT_TRUE(fs::is_directory(next));
    EXPECT_TRUE(fs::is_empty(next));
    EXPECT_EQ(next.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(next.filename().string().rfind("orrery-road-", 0), 0u) << next;
    fs::remove_all(left);
    fs::remove_all(next);
}

}  // namespace

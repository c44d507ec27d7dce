// The parent and PIN road of grades 6 to 8 through the real app, headless, on the embedded
// stand-in, each with its grade's build list: parent login, a child, a wrong then the right PIN,
// the grade's home, a subject menu (grade 7: a chapter menu and back; grades 6 and 8, whose lists
// hold no chapter: the note a chapter button shows), and the log-out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/testing/harness.h"
#include "play/results/results_token.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

struct GradeRoad {
    int grade;
    const char* parent;
    const char* password;
    const char* child;
    const char* pin;
    const char* homeName;  // what the home screen's name line reads
    // Steps from the home screen into a subject (and, for grade 7, a chapter menu) and home again.
    const char* menuSteps;
    const char* deepestScene;
};

class GradeRoads : public ::testing::TestWithParam<GradeRoad> {
  protected:
    void SetUp() override {
        engine::resetStatics();
        dir_ = apptest::freshRunFolder("grade-road-" + std::to_string(GetParam().grade));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string writeScript(const std::string& text) {
        return apptest::writeTextFile(dir_ / "script.json", text);
    }

    fs::path dir_;
};

TEST_P(GradeRoads, ParentChildPinHomeMenuAndLogOut) {
    const GradeRoad& g = GetParam();
    const std::string script = std::string(R"json([
        {"waitFor": "UserName", "timeout": 60}, {"wait": 3},
        {"tap": "UserName"}, {"type": ")json") +
                               g.parent + R"json("}, {"tap": "Password"}, {"type": ")json" + g.password +
                               R"json("},
        {"tap": "LoginButton"}, {"waitFor": "child(Clone)", "timeout": 60}, {"wait": 2},
        {"tapText": "NAME: )json" +
                               g.child + R"json("}, {"wait": 2},
        {"tap": "Pin"}, {"type": "0000"}, {"tap": "PinButton"},
        {"waitForText": "Invalid Pin !!", "timeout": 60},
        {"tap": "Pin"}, {"key": "Backspace"}, {"key": "Backspace"}, {"key": "Backspace"}, {"key": "Backspace"},
        {"type": ")json" + g.pin +
                               R"json("}, {"tap": "PinButton"},
        {"waitFor": "PhysicsButton", "timeout": 60}, {"wait": 2},
        {"waitForText": ")json" +
                               g.homeName + R"json("},
        )json" + g.menuSteps + R"json(
        {"waitFor": "LogoutButton"}, {"wait": 2}, {"tap": "LogoutButton"}, {"wait": 1}])json";

    orrery::Settings s;
    s.headless = true;
    s.contentFolder = engine::testing::sourceDir() + "/content";
    s.buildList = "build-class" + std::to_string(g.grade) + ".json";
    s.bundlesFolder = ORRERY_BUNDLES_DIR;
    s.dataFolder = (dir_ / "data").string();
    s.scriptFile = writeScript(script);

    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    // The deepest scene of the road must have been active at some frame.
    bool visited = false;
    while (app.frame()) {
        if (app.world().scenes().activeSceneName() == g.deepestScene) visited = true;
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();

    auto logins = app.server()->requestsTo(standin::Route::ParentLogin);
    ASSERT_EQ(logins.size(), 3u) << "parent, wrong PIN, right PIN";
    EXPECT_NE(logins[0].body.find(g.parent), std::string::npos);
    EXPECT_NE(logins[1].body.find("\"password\":\"0000\""), std::string::npos);
    EXPECT_NE(logins[2].body.find(std::string("\"password\":\"") + g.pin + "\""), std::string::npos);
    EXPECT_EQ(engine::prefs().getString("studentName"), g.child);
    const std::string token = g.grade == 6   ? Class6::resultsToken()
                              : g.grade == 7 ? Class7::resultsToken()
                                             : Class8::resultsToken();
    EXPECT_EQ(token.size(), 48u);
    EXPECT_TRUE(visited) << "the road went through " << g.deepestScene;

    // The log-out forgets the remembered parent login and quits.
    EXPECT_FALSE(engine::credentials().has("UserName"));
    EXPECT_FALSE(engine::credentials().has("Password"));
    EXPECT_TRUE(app.world().quitRequested());
}

const GradeRoad kRoads[] = {
    {6, "meera.parent", "Parent@123", "Kabir Shah", "1111", "Kabir Shah",
     R"json({"tap": "PhysicsButton"}, {"waitFor": "HeatButton"}, {"wait": 2},
        {"tap": "HeatButton"}, {"waitForText": "The chapters of this subject are on their way."},
        {"tap": "HomeButton"},)json",
     "PhysicsMainMenu"},
    {7, "meera.parent", "Parent@123", "Isha Shah", "2222", "Isha Shah",
     R"json({"tap": "PhysicsButton"}, {"waitFor": "HeatButton"}, {"wait": 2},
        {"tap": "HeatButton"}, {"waitFor": "ChapterCanvas"}, {"wait": 2},
        {"waitForText": "Heat"}, {"tap": "BackButton"},)json",
     "Menu_Heat"},
    {8, "dev.parent", "Parent@456", "Tara Rao", "3333", "Class 8",
     R"json({"tap": "ChemistryButton"}, {"waitFor": "SoilButton"}, {"wait": 2},
        {"tap": "SoilButton"}, {"waitForText": "The chapters of this subject are on their way."},
        {"tap": "HomeButton"},)json",
     "ChemistryMainMenu"},
};
INSTANTIATE_TEST_SUITE_P(Grades, GradeRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& p) { return "Grade" + std::to_string(p.param.grade); });

}  // namespace

// Grade 7 acids, bases and salts on the parent and PIN road: the fixed Chemistry menu opens the
// chapter, the learn scene colours its indicators, and the indicator game is played through a level's
// four presses to a right answer, whose win the stand-in receives once. Then a wrong answer, the
// tutorial, leaving and coming back. Played in an offscreen window at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "grade7_chemistry_road.h"
#include "road_support.h"
#include "science/chemistry/acid_indicator/acid_indicator.h"
#include "showcase_road.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;
using Kind = Class7::startlevel::_phstage;

class AcidsBasesAndSaltsRoad : public chemistry_road::Grade7ChemistryRoad {
  protected:
    void SetUp() override { serve("acids_bases_and_salts", 70201); }

    // A tap where a point of the world shows on screen.
    void tapWorld(orrery::App& app, const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        play(app, "{\"tap\": [" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]}, {\"wait\": 2}");
    }
    template <class T>
    static T* component(orrery::App& app, const char* name) {
        engine::GameObject* o = findAny(app.world(), name);
        return o ? o->getComponent<T>() : nullptr;
    }

    // The four presses of a level, each once the move before it has ended; the answer panel shows.
    void playLevel(orrery::App& app, bool photograph) {
        auto* fl = component<Class7::flask>(app, "Flask");
        auto* strip = component<Class7::litmuspaper>(app, "Strip");
        auto* drops = component<Class7::dropes>(app, "Strip");
        ASSERT_TRUE(fl && strip && drops);
        const engine::Vector3 flask =
            findAny(app.world(), "Flask")->transform().position() + engine::Vector3(0, 0.3f, 0);
        const engine::Vector3 paper = findAny(app.world(), "Strip")->transform().position();
        tapWorld(app, flask);
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return fl->isin && fl->isuse1; })) << "the dip";
        tapWorld(app, flask);
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return fl->hascollected && fl->isuse1; })) << "drawing up";
        tapWorld(app, paper);
        ASSERT_TRUE(strip->isout);
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return drops->showcolor && fl->isuse1; })) << "the drop";
        play(app, "{\"waitSeconds\": 2.2}");
        if (photograph) play(app, shot("abs_drop"));
        tapWorld(app, paper);
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return shown(app, "AnswerPanel"); })) << "the way back";
    }
    static const char* answerFor(Kind k) {
        return k == Kind::acid ? "AcidAnswer" : k == Kind::base1 ? "BaseAnswer" : "SaltAnswer";
    }
};

TEST_P(AcidsBasesAndSaltsRoad, ALevelPlayedToARightAnswerIsPostedWonOnce) {
    orrery::App app(scripted(apptest::grade7LoginSteps() + R"js(,
        {"tap": "ChemistryButton"}, {"waitFor": "AcidBaseSaltButton"}, {"wait": 2},
        {"tap": "AcidBaseSaltButton"}, {"waitFor": "GameButton"}, {"wait": 3})js"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    app.world().clock().setTimeOfDay(10, 0, 0);
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_ABS");

    play(app, shot("abs_menu") + R"js(, {"tap": "LearnButton"}, {"waitFor": "AcidButton"}, {"wait": 3},
        {"tap": "BaseButton"}, {"waitForText": "Red litmus paper turns into blue when dipped in basic solution.\n\nTurmeric turns into red when dipped in basic solution.\n\nChina rose solution gives green colour with basic solution.", "timeout": 60},
        {"wait": 2}, )js" +
                  shot("abs_learn_base") + R"js(, {"tap": "AcidButton"}, {"wait": 2}, )js" +
                  shot("abs_learn_acid") +
                  R"js(, {"tap": "BackButton"}, {"waitFor": "GameButton"}, {"wait": 3},
        {"tap": "GameButton"}, {"waitFor": "TutorialButton"}, {"wait": 3})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "ABS_Game");
    play(app, shot("abs_game"));

    ASSERT_NO_FATAL_FAILURE(playLevel(app, true));
    play(app, shot("abs_answer"));
    auto* level = component<Class7::startlevel>(app, "Level");
    ASSERT_TRUE(level);
    play(app,
         "{\"tap\": \"" + std::string(answerFor(level->ph)) + "\"}, {\"wait\": 2}, " + shot("abs_right"));
    EXPECT_TRUE(shown(app, "RightMark"));
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score :1");
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return !posts(app).empty(); }));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70201");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Acids, Bases and Salts");

    // The next level, with the tutorial, answered wrong: no second post.
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return !shown(app, "RightMark"); }));
    EXPECT_FALSE(shown(app, "TutorialButton"));  // the first answer hid it
    const Kind kind = level->ph;
    ASSERT_NO_FATAL_FAILURE(playLevel(app, false));
    const char* wrong = kind == Kind::salt ? "AcidAnswer" : "SaltAnswer";
    play(app, "{\"tap\": \"" + std::string(wrong) + "\"}, {\"wait\": 2}, " + shot("abs_wrong"));
    EXPECT_TRUE(shown(app, "WrongMark"));
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score :1");

    // The next level is the retry: played through and answered right, it scores without a post.
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return !shown(app, "WrongMark"); }));
    ASSERT_NO_FATAL_FAILURE(playLevel(app, false));
    play(app, "{\"tap\": \"" + std::string(answerFor(level->ph)) + "\"}, {\"wait\": 2}");
    EXPECT_TRUE(shown(app, "RightMark"));
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score :2");

    // Leaving and coming back: a fresh game whose tutorial guides its first level; the answered scene
    // posted nothing more, and the new one posts its own first answer.
    play(app, R"js({"waitSeconds": 2.5}, {"tap": "BackButton"}, {"waitFor": "GameButton"}, {"wait": 3},
        {"tap": "GameButton"}, {"waitFor": "TutorialButton"}, {"wait": 3},
        {"tap": "TutorialButton"}, {"waitFor": "HintBox"}, {"wait": 2})js");
    EXPECT_EQ(posts(app).size(), 1u);
    play(app, shot("abs_tutorial"));
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score :0");
    EXPECT_EQ(apptest::textOf(app.world(), "HintText"),
              "Press the flask to dip the dropper into the test solution.");
    auto* fl = component<Class7::flask>(app, "Flask");
    ASSERT_TRUE(fl);
    tapWorld(app, findAny(app.world(), "Flask")->transform().position() + engine::Vector3(0, 0.3f, 0));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return fl->isin && fl->isuse1; }));
    play(
        app,
        R"js({"waitForText": "Press the flask again to draw the solution up.", "timeout": 60}, {"wait": 2})js");
    play(app, shot("abs_tutorial_hint2"));
    const engine::Vector3 flask =
        findAny(app.world(), "Flask")->transform().position() + engine::Vector3(0, 0.3f, 0);
    const engine::Vector3 paper = findAny(app.world(), "Strip")->transform().position();
    auto* drops = component<Class7::dropes>(app, "Strip");
    ASSERT_TRUE(drops);
    tapWorld(app, flask);
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return fl->hascollected && fl->isuse1; }));
    tapWorld(app, paper);
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return drops->showcolor && fl->isuse1; }));
    tapWorld(app, paper);
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return shown(app, "AnswerPanel"); }));
    auto* again = component<Class7::startlevel>(app, "Level");
    ASSERT_TRUE(again);
    const char* wrongNow = again->ph == Kind::salt ? "BaseAnswer" : "SaltAnswer";
    play(app, "{\"tap\": \"" + std::string(wrongNow) + "\"}, {\"wait\": 2}");
    EXPECT_FALSE(shown(app, "TutorialButton"));  // the first answer ended the tutorial
    EXPECT_FALSE(shown(app, "HintBox"));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == 2u; }));
    EXPECT_EQ(posts(app)[1]["data"]["status"], false);
    for (const auto& f : shots_) EXPECT_TRUE(fs::exists(f) && fs::file_size(f) > 1000) << f;
}

INSTANTIATE_TEST_SUITE_P(Sizes, AcidsBasesAndSaltsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

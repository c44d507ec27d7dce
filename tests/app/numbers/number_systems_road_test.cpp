// Grade 9's Number Systems chapter through the real program in an offscreen window: the grade 9
// student reads the rational and irrational panels, plays the plain game naming every number's type
// and wins with one won post at the stand-in; replays, then leaves for the AR version, where the
// clock waits for the print, names every number wrongly and loses. Photographed at both sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "grade_chapter_road.h"
#include "maths/numbers/number_types/number_types.h"
#include "standin/server.h"

namespace {

using Class9::c_M91_Manager;
using Class9::e_numTypes;

const char* const kButtons[] = {"IntegerButton", "IrrationalButton", "DecimalButton"};

class NumberSystemsRoad : public apptest::GradeChapterRoad {
  protected:
    c_M91_Manager* manager() { return component<c_M91_Manager>("NumberTypesManager"); }
    e_numTypes shownType() {
        c_M91_Manager* m = manager();
        return m->numberObjs[static_cast<size_t>(m->index)]
            ->getComponent<Class9::c_M91_NumberType>()
            ->thisType;
    }
    void tapButton(e_numTypes t) { tapObject(kButtons[static_cast<int>(t)]); }
    // Names every number, rightly or not, photographing the first; the game ends after the last.
    void playGame(bool right, const std::string& shot) {
        c_M91_Manager* m = manager();
        ASSERT_NE(m, nullptr);
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(m->index, i);
            const e_numTypes t = shownType();
            tapButton(right ? t : t == e_numTypes::Integer ? e_numTypes::Decimal : e_numTypes::Integer);
            if (i == 1) photograph(shot);
            ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return m->index != i || !m->startFlag; }));
        }
        EXPECT_FALSE(m->startFlag);
    }
    std::string verdict() { return apptest::textOf(world(), "VerdictText"); }
};

TEST_P(NumberSystemsRoad, LearnPanelsAWinInPlainAReplayAndALossInAr) {
    start(9, "number_systems", "Number Systems", "asha9", "Asha@123", "PlayButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "NumberSystems");
    photograph("numtypes_menu");

    // The learn panels: typed out whole, then their buttons.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "RationalButton", "timeout": 60}, {"wait": 3}])js");
    auto* learn = component<Class9::c_M91_LearnManager>("LearnManager");
    ASSERT_NE(learn, nullptr);
    photograph("numtypes_learn_main");
    play(R"js([{"tap": "RationalButton"}, {"wait": 3}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !learn->typing(); }));
    EXPECT_NE(learn->rationalText->text.find("0.75 = 3/4"), std::string::npos);
    photograph("numtypes_learn_rational");
    play(R"js([{"tap": "RationalPanelNextButton"}, {"wait": 3}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !learn->typing(); }));
    EXPECT_NE(learn->irrationalText->text.find("\u221a2 = 1.41421356"), std::string::npos);
    photograph("numtypes_learn_irrational");
    play(R"js([{"tap": "IrrationalPanelBackButton"}, {"wait": 2}, {"tap": "MenuButton"},
        {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // Plain: every number named rightly wins, with one won post.
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_TRUE(manager()->isNormal);
    photograph("numtypes_info");
    play(R"js([{"tap": "StartButton"}, {"wait": 2}])js");
    playGame(true, "numtypes_playing");
    EXPECT_EQ(manager()->score, 10);
    EXPECT_EQ(verdict(), "YOU WIN");
    photograph("numtypes_won");
    auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"]["gameId"], "90401");
    EXPECT_EQ(posts[0]["data"]["chapterName"], "Number Systems");
    EXPECT_EQ(posts[0]["data"]["status"], true);
    EXPECT_NE(app_->server()->requestsTo(standin::Route::ResultPost)[0].path.find("beta/game/Vemtora_game/"),
              std::string::npos);

    // Replay: a fresh game behind its info panel.
    play(R"js([{"tap": "ReplayButton"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->index, 0);
    EXPECT_EQ(manager()->score, 0);
    EXPECT_EQ(manager()->timeText->text, "Timer : 4");

    // Away to the menu and into AR: nothing runs until the print is found, then all wrong loses.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayARButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayARButton"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 5},
        {"tap": "StartButton"}, {"waitSeconds": 3}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_FALSE(manager()->isNormal);
    EXPECT_EQ(manager()->index, 0);
    EXPECT_FLOAT_EQ(manager()->timer, 4.f) << "the clock waits for the print";
    play(R"js([{"ar": "found"}, {"wait": 5}])js");
    playGame(false, "numtypes_ar_playing");
    EXPECT_EQ(manager()->score, 0);
    EXPECT_EQ(verdict(), "YOU LOSE");
    photograph("numtypes_ar_lost");
    posts = postsAnswered(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1]["data"]["status"], false);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, NumberSystemsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

// Grade 7's Exponents and Powers through the real program in an offscreen window: the grade 7
// student reads two explanations in the learn scene, then answers twenty falling powers rightly in
// the plain quiz, and the won result reaches the stand-in while play goes on; three wrong answers
// then end the game with nothing more sent. Play again starts over; the menu and back into AR,
// where the expression falls at once. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/store/preferences.h"
#include "exponents_road.h"
#include "grade_chapter_road.h"
#include "maths/numbers/exponents_quiz/exponents_quiz.h"
#include "play/results/result_journal.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class7::ExponentController;
using Class7::Finder;

class ExponentsAndPowers7Road : public exponents_road::ExponentsRoad<ExponentController, Finder> {
  protected:
    ExponentsAndPowers7Road() : ExponentsRoad("70423") {}
    void afterLogin(int) override { postWithTheStudentsToken(Class7::resultsToken); }
    size_t received() { return app_->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(ExponentsAndPowers7Road, TwentyRightAnswersPostAWinThenALossAReplayAndAr) {
    start(7, "exponents_and_powers_7", "Exponents and Powers", "isha7", "Isha@123", "PlayButton", "Maths",
          70423);
    EXPECT_EQ(world().scenes().activeSceneName(), "ExponentsAndPowers7");
    photograph("exp7_menu");

    // Learn: an explanation made at the stand, then another in its place.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 5},
        {"tap": "Lesson2Button"}, {"wait": 5}])js");
    auto* learn = component<Class7::LearnExponent>("LearnManager");
    ASSERT_NE(learn, nullptr);
    ASSERT_TRUE(learn->holder);
    photograph("exp7_learn");
    play(R"js([{"tap": "Lesson4Button"}, {"wait": 5}])js");
    ASSERT_TRUE(learn->holder);
    EXPECT_EQ(world().find("LessonStand")->children().size(), 1u);
    photograph("exp7_learn_power");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // Plain: twenty right answers, the win posted while play goes on.
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "ExponentController", "timeout": 60}, {"wait": 20}])js");
    ExponentController* c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isGameAR);
    photograph("exp7_falling");
    for (int i = 0; i < 20; ++i) {
        answer(true);
        ASSERT_EQ(c->score, i + 1);
        if (i == 0) photograph("exp7_good_job");
    }
    EXPECT_EQ(apptest::textOf(world(), "Score"), "20");
    EXPECT_FALSE(c->cmplt);
    const auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"].value("gameId", std::string()), "70423");
    EXPECT_EQ(posts[0]["data"].value("chapterName", std::string()), "Exponents and Powers");
    EXPECT_EQ(posts[0]["data"].value("status", false), true);
    EXPECT_EQ(journaled(), 1);

    // Three wrong answers end it; the loss is journaled, nothing more sent.
    answer(false);
    photograph("exp7_oops");
    answer(false);
    answer(false);
    EXPECT_TRUE(c->cmplt);
    EXPECT_EQ(apptest::textOf(world(), "ResultText"), "Level Finish");
    EXPECT_EQ(apptest::textOf(world(), "Life"), "0");
    photograph("exp7_level_finish");
    EXPECT_EQ(journaled(), 2);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    play(R"js([{"wait": 30}])js");
    EXPECT_EQ(received(), 1u);

    // Play again: a fresh game.
    play(R"js([{"tap": "RestartButton"}, {"waitFor": "ExponentController", "timeout": 60}, {"wait": 5}])js");
    c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->score, 0);
    EXPECT_EQ(c->lifeLeft, 3);
    EXPECT_FALSE(shown("ResultPanel"));
    answer(true);
    EXPECT_EQ(c->score, 1);

    // Away to the menu and into AR: the grade 7 quiz falls at once, the print found or not.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayARButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayARButton"}, {"waitFor": "ExponentController", "timeout": 60}, {"wait": 5},
        {"ar": "found"}, {"wait": 30}])js");
    c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isGameAR);
    ASSERT_TRUE(c->holder);
    EXPECT_TRUE(apptest::frameUntil(*app_, [&] {
        return c->holder && c->holder->transform().position().y < -0.6f;
    })) << "falling";
    photograph("exp7_ar");
    answer(true);
    EXPECT_EQ(c->score, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ExponentsAndPowers7Road,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

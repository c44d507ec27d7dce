// Grade 8's Exponents and Powers through the real program in an offscreen window: the grade 8
// student reads the learn cards, opens the plain quiz's help (the game waits), then three wrong
// answers end it with "Level Finish": journaled, nothing sent. Play again starts over; the menu and
// back into AR, where the first expression waits for the print. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "exponents_road.h"
#include "grade_chapter_road.h"
#include "maths/numbers/exponents_quiz/exponents_quiz.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::ExponentController;
using Class8::Finder;

class ExponentsAndPowers8Road : public exponents_road::ExponentsRoad<ExponentController, Finder> {
  protected:
    ExponentsAndPowers8Road() : ExponentsRoad("80422") {}
};

TEST_P(ExponentsAndPowers8Road, HelpPausesThreeWrongAnswersFinishAReplayAndArWaitsForThePrint) {
    start(8, "exponents_and_powers_8", "Exponents and Powers", "tara8", "Tara@123", "PlayButton", "Maths",
          80422);
    EXPECT_EQ(world().scenes().activeSceneName(), "ExponentsAndPowers8");
    photograph("exp8_menu");

    // Learn: one card at a time.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 5}])js");
    EXPECT_TRUE(shown("Lesson1"));
    photograph("exp8_learn");
    play(R"js([{"tap": "Lesson4Button"}, {"wait": 5}])js");
    EXPECT_FALSE(shown("Lesson1"));
    EXPECT_TRUE(shown("Lesson4"));
    photograph("exp8_learn_standard_form");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // Plain, with the help open: nothing moves.
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "ExponentController", "timeout": 60}, {"wait": 20}])js");
    ExponentController* c = controller();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->holder);
    photograph("exp8_falling");
    play(R"js([{"tap": "TutorialButton"}, {"wait": 5}])js");
    EXPECT_TRUE(c->isTutOn);
    const float timer = c->timer;
    const float y = c->holder->transform().position().y;
    play(R"js([{"waitSeconds": 2}])js");
    EXPECT_FLOAT_EQ(c->timer, timer);
    EXPECT_FLOAT_EQ(c->holder->transform().position().y, y);
    photograph("exp8_help");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 5}])js");
    EXPECT_FALSE(c->isTutOn);

    // Three wrong answers: "Level Finish", journaled, nothing at the stand-in.
    answer(false);
    photograph("exp8_oops");
    answer(false);
    answer(false);
    EXPECT_TRUE(c->cmplt);
    EXPECT_EQ(apptest::textOf(world(), "ResultText"), "Level Finish");
    EXPECT_EQ(apptest::textOf(world(), "Life"), "0");
    photograph("exp8_level_finish");
    ASSERT_EQ(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    play(R"js([{"wait": 30}])js");
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());

    // Play again: a fresh game that scores.
    play(R"js([{"tap": "RestartButton"}, {"waitFor": "ExponentController", "timeout": 60}, {"wait": 5}])js");
    c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->lifeLeft, 3);
    EXPECT_FALSE(shown("ResultPanel"));
    answer(true);
    EXPECT_EQ(c->score, 1);
    EXPECT_EQ(apptest::textOf(world(), "Score"), "1");

    // Away to the menu and into AR: no expression until the print is found.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayARButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayARButton"}, {"waitFor": "ExponentController", "timeout": 60}, {"wait": 30}])js");
    c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isGameAR);
    EXPECT_FALSE(c->holder);
    EXPECT_EQ(apptest::textOf(world(), "Timer"), "60");
    play(R"js([{"ar": "found"}, {"wait": 30}])js");
    ASSERT_TRUE(c->holder);
    photograph("exp8_ar");
    answer(true);
    EXPECT_EQ(c->score, 1);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ExponentsAndPowers8Road,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

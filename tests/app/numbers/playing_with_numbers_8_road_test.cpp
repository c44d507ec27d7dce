// Grade 8's Playing with Numbers through the real program in an offscreen window: the grade 8
// student opens the chapter from the chapter list, reads the worked sum and product of the learn
// scene, then plays: three wrong answers lose (journaled, nothing sent), play goes on behind the
// lose card and twelve right answers still win. "Play again" starts over; the menu and back opens
// a fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "maths/numbers/cryptarithm/cryptarithm.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::PlayingWithNumbers::NumberValue;
using Class8::PlayingWithNumbers::PlayingWithNumbersManager;
using Class8::PlayingWithNumbers::StepType;

class CryptarithmRoad : public apptest::GradeChapterRoad {
  protected:
    PlayingWithNumbersManager* game() {
        return component<PlayingWithNumbersManager>("PlayingWithNumbersManager");
    }
    // A tap where the tile appears on screen (the tiles share one name).
    void tapTile(const NumberValue& tile) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(tile.transform().position());
        play("[{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 2}]");
    }
    // Each letter's digit typed: its first tile tapped, then the dial pad's digit.
    void type(const std::vector<int>& digits) {
        PlayingWithNumbersManager* m = game();
        for (size_t k = 0; k < digits.size() && k < m->InputFields.size(); ++k) {
            tapTile(*m->InputFields[k].front());
            ASSERT_EQ(m->InputFieldIndex, -static_cast<int>(k) - 1);
            tapObject("Dial" + std::to_string(digits[k]));
            ASSERT_EQ(m->InputFields[k].front()->value(), digits[k]);
        }
    }
    // Whether the puzzle holds with `digit` for the first letter and the hidden digits for the rest.
    bool trueWith(int digit) {
        PlayingWithNumbersManager* m = game();
        std::vector<long long> rows;
        for (auto& row : m->allNumbers) {
            long long n = 0;
            for (auto& t : row) {
                const int v = t->value();
                n = n * 10 + (v == -1 ? digit
                              : v < 0 ? m->inputFieldNumbers[static_cast<size_t>(-v - 1)]
                                      : v);
            }
            rows.push_back(n);
        }
        if (m->curruntStep == StepType::Multiplication) return rows[2] == rows[0] * rows[1];
        long long sum = 0;
        for (size_t i = 0; i + 1 < rows.size(); ++i) sum += rows[i];
        return rows.back() == sum;
    }
    // Checks and waits for the next puzzle; the verdict it showed.
    std::string check(const std::string& shot = "") {
        PlayingWithNumbersManager* m = game();
        play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
        const std::string verdict = apptest::textOf(world(), "ResultText");
        EXPECT_TRUE(m->showingResult());
        if (!shot.empty()) photograph(shot);
        EXPECT_TRUE(apptest::frameUntil(*app_, [&] { return !m->showingResult(); })) << "no next puzzle";
        // The new puzzle's colliders reach the physics world at its next fixed step.
        play(R"js([{"waitSeconds": 0.1}])js");
        return verdict;
    }
    void answerRight(const std::string& shot = "") {
        const int score = game()->Score;
        ASSERT_NO_FATAL_FAILURE(type(game()->inputFieldNumbers));
        EXPECT_EQ(check(shot), "Correct");
        EXPECT_EQ(game()->Score, score + 1);
    }
    void answerWrong() {
        PlayingWithNumbersManager* m = game();
        int wrong = 0;
        while (wrong <= 9 && trueWith(wrong)) ++wrong;
        if (wrong > 9) {  // every digit is right here: this one is answered right
            answerRight();
            return;
        }
        const int health = m->Health;
        std::vector<int> digits = m->inputFieldNumbers;
        digits[0] = wrong;
        ASSERT_NO_FATAL_FAILURE(type(digits));
        EXPECT_EQ(check(), "Wrong");
        EXPECT_EQ(m->Health, health - 1);
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80426") ++n;
        return n;
    }
};

TEST_P(CryptarithmRoad, ThreeWrongAnswersLoseThenTwelveRightOnesStillWin) {
    start(8, "playing_with_numbers_8", "Playing with Numbers", "tara8", "Tara@123", "PlayButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "PlayingWithNumbers8");
    photograph("crypt_menu");

    // Learn: the worked sum, then the worked product.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 5}])js");
    EXPECT_TRUE(shown("Addition"));
    photograph("crypt_learn_sum");
    tapObject("MultiplicationButton", 3);
    EXPECT_TRUE(shown("Multiplication"));
    EXPECT_FALSE(shown("Addition"));
    photograph("crypt_learn_product");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // The game: the tutorial first.
    play(
        R"js([{"tap": "PlayButton"}, {"waitFor": "PlayingWithNumbersManager", "timeout": 60}, {"wait": 5}])js");
    PlayingWithNumbersManager* m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(shown("TutorialPanel"));
    photograph("crypt_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 3}])js");
    ASSERT_FALSE(m->allNumbers.empty());
    EXPECT_EQ(m->HealthText->text, "3");
    photograph("crypt_puzzle");

    // A letter selected: its tiles blank.
    tapTile(*m->InputFields[0].front());
    photograph("crypt_selected");
    tapObject("Dial" + std::to_string(m->inputFieldNumbers[0]));

    // Three wrong answers: the lose card, a journaled loss, nothing sent.
    while (m->Health > 0) ASSERT_NO_FATAL_FAILURE(answerWrong());
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_EQ(m->HealthText->text, "0");
    photograph("crypt_lost");
    ASSERT_GE(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";

    // Play goes on behind the card: twelve right answers win, more letters every fourth point.
    while (m->Score < 12) {
        EXPECT_EQ(static_cast<int>(m->inputFieldNumbers.size()), 1 + m->Score / 4);
        ASSERT_NO_FATAL_FAILURE(answerRight(m->Score == 8    ? "crypt_three_letters"
                                            : m->Score == 11 ? "crypt_won"
                                                             : ""));
    }
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_TRUE(m->hasWonGame);
    EXPECT_TRUE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());

    // Play again: the scene starts over with its tutorial.
    play(R"js([{"tap": "WinPanelAgain"}, {"wait": 5}, {"waitFor": "TutorialCloseButton", "timeout": 60}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Score, 0);
    EXPECT_EQ(m->Health, 3);
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_FALSE(shown("LosePanel"));

    // Away to the menu and back: a fresh game that plays.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayButton"}, {"waitFor": "PlayingWithNumbersManager", "timeout": 60}, {"wait": 5},
        {"tap": "TutorialCloseButton"}, {"wait": 3}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->difficultyLevel, 1);
    ASSERT_NO_FATAL_FAILURE(answerRight());
    EXPECT_EQ(m->Score, 1);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CryptarithmRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

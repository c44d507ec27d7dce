/*
 * Plays the multiples grid and its learn panel through a simulated scene and checks what the
 * player would see. The fixture opens the scene and lets the tiles finish appearing, so a test can
 * tap them straight away. A grid test then overwrites the random question, taps tiles, submits,
 * and compares texts, counters, log and journal. Judging an answer draws a new question, so the
 * question has to be forced again before the next round. The learn panel tests use only a text
 * field, buttons and one result text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "maths/numbers/multiples_grid/multiples_grid.h"
#include "maths/numbers/multiples_grid/register_multiples_grid.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class6::PlayingWithNumbers::c_gameManager;
using Class6::PlayingWithNumbers::c_LearnManager;
using Class6::PlayingWithNumbers::c_NumberValue;

class MultiplesGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        registerMultiplesGrid(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/playing_with_numbers_6"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("PlayingWithNumbers6"));
        manager = a.object("GameManager")->getComponent<c_gameManager>();
        ASSERT_NE(manager, nullptr);
        a.seconds(4.f);  // every tile shown, 0.02 s apart (two frames each)
    }
    // The lookup is not checked, so the name must belong to an object that carries an
    // engine::Text.
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    c_NumberValue* tile(int n) { return a.object("Tile" + std::to_string(n))->getComponent<c_NumberValue>(); }
    // Replaces only the number that is judged; the question text on screen keeps the drawn one.
    // Call it after the previous submit, which draws anew.
    void ask(int n) { manager->questionVal = n; }
    // A tap toggles, so the tiles must start unmarked and a number listed twice would end up
    // unmarked.
    void mark(const std::vector<int>& numbers) {
        for (int n : numbers) a.tapObject("Tile" + std::to_string(n));
    }
    void press(const std::string& name) {
        a.object(name)->getComponent<engine::Button>()->press();
        a.frames();
    }
    // Calls the handler directly instead of going through a button, then steps the scene so the
    // result can be read.
    void submit() {
        manager->f_Submit();
        a.frames();
    }

    kit_test::ActivityHarness a;
    // Not owned here. RestartButton keeps the same component, so the pointer still holds after a
    // restart.
    c_gameManager* manager = nullptr;
};

TEST_F(MultiplesGrid, TilesAppearOneByOneInArrayOrderUnmarked) {
    // A second harness is needed because the fixture's own scene has already run past the reveal.
    kit_test::ActivityHarness b;
    ASSERT_TRUE(b.addChapter("class6/playing_with_numbers_6"));
    ASSERT_TRUE(b.open("PlayingWithNumbers6"));
    b.seconds(0.5f);
    EXPECT_TRUE(b.object("Tile1")->activeSelf());
    // At 0.02 s or more per tile, about 25 tiles at most can be out after half a second.
    EXPECT_FALSE(b.object("Tile100")->activeSelf());
    b.seconds(3.5f);
    EXPECT_TRUE(b.object("Tile100")->activeSelf());
    EXPECT_EQ(b.object("Tile37")->getComponent<c_NumberValue>()->g_num(), 37);
    const int q = b.object("GameManager")->getComponent<c_gameManager>()->questionVal;
    EXPECT_GE(q, 2);
    EXPECT_LE(q, 12);
    EXPECT_EQ(b.object("QuestionText")->getComponent<engine::Text>()->text,
              "Select all multiples of " + std::to_string(q));
}

// The grid holds 100 / 12 = 8 multiples of twelve. An answer is right when eight tiles are marked
// and each divides by 12; 97 leaves 1, so it spoils a full count. The log line about missing
// multiples comes only with fewer than eight marks.
TEST_F(MultiplesGrid, TwelveOnAHundredTilesIsJudgedByCountAndDivisibility) {
    struct Case {
        const char* what;
        std::vector<int> marks;
        bool right;
        bool missingLine;
    };
    const std::vector<Case> cases = {
        {"all eight multiples", {12, 24, 36, 48, 60, 72, 84, 96}, true, false},
        {"seven of them", {12, 24, 36, 48, 60, 72, 84}, false, true},
        {"all eight and one more", {12, 24, 36, 48, 60, 72, 84, 96, 50}, false, false},
        {"eight marks, one not a multiple", {12, 24, 36, 48, 60, 72, 84, 97}, false, false},
        {"nothing marked", {}, false, true},
    };
    // The test's own tally, kept beside the game's counters. Case one scores, cases two and three
    // cost a life each, and the reset before case four brings the tally back to 3 and 0.
    int lives = 3, score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A third loss would end the game and hide the tiles, so the game is reset while one life
        // is left.
        if (lives == 1) manager->f_ResetGame(), lives = 3, score = 0;
        ask(12);
        // Otherwise the missing line logged by an earlier case would still be found.
        a.harness().log().clear();
        mark(c.marks);
        submit();
        EXPECT_EQ(text("ReportText"), c.right ? "Right Answer..." : "Wrong Answer...");
        EXPECT_EQ(a.object("ReportText")->getComponent<engine::Text>()->color,
                  c.right ? engine::Color::green() : engine::Color::red());
        EXPECT_EQ(a.harness().log().contains("some multiples missing"), c.missingLine);
        c.right ? ++score : --lives;
        EXPECT_EQ(manager->chances, lives);
        EXPECT_EQ(manager->score, score);
        EXPECT_EQ(text("LivesText"), "Lives : " + std::to_string(lives));
        EXPECT_EQ(text("ScoreText"), "Score : " + std::to_string(score));
        // A new question with every tile unmarked.
        for (int n : c.marks) EXPECT_FALSE(tile(n)->isSelected()) << n;
        a.seconds(1.1f);
        EXPECT_EQ(text("ReportText"), "");
    }
}

TEST_F(MultiplesGrid, EveryAnswerReportsButOnlyTheFirstIsPosted) {
    a.addShell(6, "60413", "Playing with Numbers");
    ask(12);
    submit();  // wrong
    // The wrong answer above drew a new question, so twelve is forced again.
    ask(12);
    mark({12, 24, 36, 48, 60, 72, 84, 96});
    submit();
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    EXPECT_TRUE(a.journal()[1].won);
    EXPECT_FALSE(a.journal()[1].posted);
}

TEST_F(MultiplesGrid, ATapFlipsOnceAndAHeldSweepMarksARow) {
    a.tapObject("Tile5");
    EXPECT_TRUE(tile(5)->isSelected());
    a.tapObject("Tile5");
    EXPECT_FALSE(tile(5)->isSelected());

    a.dragObject("Tile1", a.screenOf("Tile4"), 12);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(tile(n)->isSelected()) << n;
    EXPECT_FALSE(tile(5)->isSelected());
}

TEST_F(MultiplesGrid, TheThirdWrongAnswerEndsTheGameAndRestartBeginsAgain) {
    for (int i = 0; i < 3; ++i) {
        // No tile is marked while 100 / 5 = 20 multiples exist, so each submit costs one of the
        // three lives.
        ask(5);
        submit();
    }
    EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
    EXPECT_FALSE(a.object("Tile1")->activeSelf());
    EXPECT_FALSE(a.object("Tile100")->activeSelf());
    EXPECT_EQ(text("LivesText"), "Lives : 0");

    press("RestartButton");
    EXPECT_FALSE(a.object("GameOverPanel")->activeSelf());
    // The last tile is back right after the press, without the staggered reveal of the first
    // start.
    EXPECT_TRUE(a.object("Tile100")->activeSelf());
    EXPECT_EQ(manager->chances, 3);
    EXPECT_EQ(text("LivesText"), "Lives : 3");
    EXPECT_EQ(text("ScoreText"), "Score : 0");
}

TEST_F(MultiplesGrid, TheLearnPanelAnswersAsWritten) {
    auto* learn = a.object("LearnManager")->getComponent<c_LearnManager>();
    auto* field = a.object("NumberField")->getComponent<engine::InputField>();
    struct Case {
        const char* input;
        int button;
        std::string shown;
    };
    // Button 1 lists twenty multiples, so 25 ends at 25 x 20 = 500; button 2 gives prime factors,
    // 3 primality and 4 parity. The last row must stay last, because the loop over rejected inputs
    // expects its text to be still on show.
    const std::vector<Case> cases = {
        {"4", 3, "4 is not a prime number."},
        {"2", 3, "2 is a prime number."},
        {"3", 3, "3 is a prime number."},
        {"1", 3, "1 is a unique number."},
        {"0", 3, "0 is not a prime number."},
        {"-3", 3, "-3 is not a prime number."},
        {"97", 3, "97 is a prime number."},
        {"25", 1,
         "Multiples of 25 are: 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, "
         "425, "
         "450, 475, 500"},
        {"26", 1, "ENTER A NUMBER LESSER THAN 25"},
        {"0", 1, "ENTER A NUMBER GREATER THAN 0"},
        {"-3", 1,
         "Multiples of -3 are: -3, -6, -9, -12, -15, -18, -21, -24, -27, -30, -33, -36, -39, -42, -45, -48, "
         "-51, "
         "-54, -57, -60"},
        {"100", 2, "Prime factors of 100 are : 2 x 2 x 5 x 5"},
        {"101", 2, "Enter a number less than 100"},
        {"0", 2, "0 has no factors"},
        {"1", 2, "Prime factors of 1 are : "},
        {"-3", 2, "Prime factors of -3 are : "},
        {"97", 2, "Prime factors of 97 are : 97"},
        {"4", 4, "4 is an even number."},
        {"-3", 4, "-3 is an odd number."},
        {"0", 4, "0 is an even number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " button " + std::to_string(c.button));
        field->setText(c.input);
        learn->f_ButtonClick(c.button);
        EXPECT_EQ(text("ResultText"), c.shown);
    }
    // Not a whole number of the 32-bit range, or empty: nothing happens.
    for (const char* input : {"", "123456789012345", "2.5", "abc", "3000000000"}) {
        SCOPED_TRACE(input);
        field->setText(input);
        learn->f_ButtonClick(1);
        // Ignored input leaves the previous result standing rather than clearing it.
        EXPECT_EQ(text("ResultText"), "0 is an even number.");
    }
}

TEST_F(MultiplesGrid, TheLearnButtonsOfTheSceneReachTheTypedNumber) {
    press("LearnButton");
    ASSERT_TRUE(a.object("LearnPanel")->activeSelf());
    // The typed 7 stays in the field, so both buttons below answer for the same number.
    a.object("NumberField")->getComponent<engine::InputField>()->setText("7");
    press("PrimeButton");
    EXPECT_EQ(text("ResultText"), "7 is a prime number.");
    press("EvenButton");
    EXPECT_EQ(text("ResultText"), "7 is an odd number.");
}

}  // namespace

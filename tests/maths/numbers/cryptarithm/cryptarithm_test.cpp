/*
 * Plays the letter-for-digit puzzle through its scenes with taps, dial keys and button presses,
 * and checks layout, hiding, judging, scoring and reloads. Tests of the game start with play(),
 * which goes from the menu to the game scene and fills m; closeTutorial() then brings the first
 * puzzle, and next() draws more without touching the score. A tile's value is a digit, or a
 * negative number for a letter: -1 for the first, -2 for the second. The helpers work out the
 * arithmetic again from those values, so the manager's verdict is compared with a separate
 * calculation. A scene reload makes a new manager, so m must be looked up again after one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "maths/numbers/common/buttons.h"
#include "maths/numbers/cryptarithm/cryptarithm.h"
#include "maths/numbers/cryptarithm/register_cryptarithm.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::PlayingWithNumbers::NumberValue;
using Class8::PlayingWithNumbers::PlayingWithNumbersLearn;
using Class8::PlayingWithNumbers::PlayingWithNumbersManager;
using Class8::PlayingWithNumbers::StepType;
using numbers_test::logCount;
using numbers_test::pressButton;

// The menu's name is also the stem of the other two scenes: "Learn" or "Game" is added to it.
constexpr const char* kMenu = "PlayingWithNumbers8";

// Reads the values left to right as one base-ten number, with negative values allowed: {1, -1, 2}
// goes 1, 9, 92. An empty list gives 0.
std::int64_t fold(const std::vector<int>& values) {
    std::int64_t n = 0;
    for (int v : values) n = n * 10 + v;
    return n;
}

// googletest builds a new fixture for every test, so each has its own harness and journal, and m
// is null until play() sets it.
class Cryptarithm : public ::testing::Test {
  protected:
    // A fatal failure here makes googletest skip the test body, so no test runs without the
    // chapter.
    void SetUp() override {
        registerNumbersButtons(engine::registry());
        registerCryptarithm(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/playing_with_numbers_8"));
        a.stubScenes({"MainHomeMenu"});
        // Reloads go by build index: the chapter's scenes as its manifest lists them.
        a.world().scenes().setBuildList({kMenu, std::string(kMenu) + "Learn", std::string(kMenu) + "Game"});
    }
    // An ASSERT in a helper returns from that helper alone, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would carry on with a null m.
    void play() {
        ASSERT_TRUE(a.open(kMenu));
        pressButton(a, "PlayButton");
        a.seconds(0.2f);
        ASSERT_EQ(a.activeScene(), std::string(kMenu) + "Game");
        ASSERT_NE(a.object("PlayingWithNumbersManager"), nullptr);
        m = a.object("PlayingWithNumbersManager")->getComponent<PlayingWithNumbersManager>();
        ASSERT_NE(m, nullptr);
    }
    // Needs play() first, since it reads m. The puzzle is built only once the tutorial is gone, so
    // tests that touch tiles call this before anything else.
    void closeTutorial() {
        pressButton(a, "TutorialCloseButton");
        a.seconds(0.1f);
        ASSERT_FALSE(m->allNumbers.empty()) << "the first puzzle";
    }
    // A new puzzle of `letters` letters, its colliders where its tiles stand.
    void next(int letters) {
        // Goes straight to NextStep, past the check and the score, so a test can have any number
        // of letters at any score.
        m->NextStep(letters);
        a.seconds(0.1f);
    }
    // The tile's world position is turned into a screen point at every call, because the puzzle
    // shifts with its columns and rows.
    void tapTile(NumberValue* tile) {
        ASSERT_NE(tile, nullptr);
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(tile->transform().position());
        const engine::Vector2 at(p.x, p.y);
        // The pointer is moved to the same point as the tap, so code reading the mouse position
        // and code reading the touch agree.
        a.world().input().mouseMove(at);
        a.harness().tap(at);
        a.frames(1);
    }
    // Presses a digit key whether or not a letter is selected; with none selected the tiles stay
    // as they are.
    void dial(int d) {
        a.tapObject("Dial" + std::to_string(d));
        a.frames(1);
    }
    // A flat snapshot, row by row with the result row last. Take it again after a new puzzle,
    // because it does not follow m->allNumbers.
    std::vector<NumberValue*> tiles() {
        std::vector<NumberValue*> out;
        for (auto& row : m->allNumbers)
            for (auto& t : row) out.push_back(t.get());
        return out;
    }
    // The models of a tile that show.
    std::vector<std::string> shownModels(NumberValue* t) {
        // Digit models come before letter models. A tile in order gives one name, and a selected,
        // blanked letter gives an empty list.
        std::vector<std::string> out;
        for (auto& o : t->Numbers)
            if (o->activeSelf()) out.push_back(o->name);
        for (auto& o : t->Alphabets)
            if (o->activeSelf()) out.push_back(o->name);
        return out;
    }
    // Each row's number with `letter` (-1) read as `digit`, the other letters as their hidden digits.
    bool trueWith(int digit) {
        // Tries one digit for the first letter without touching the tiles, so a test can look for
        // right and wrong answers before it types.
        std::vector<std::int64_t> rows;
        for (auto& row : m->allNumbers) {
            std::vector<int> values;
            for (auto& t : row) {
                const int v = t->value();
                // A letter's place in inputFieldNumbers is -v - 1, so -2 reads index 1 and -3
                // reads index 2. Tiles with a digit, typed ones too, count as they stand.
                values.push_back(v == -1 ? digit
                                 : v < 0 ? m->inputFieldNumbers[static_cast<size_t>(-v - 1)]
                                         : v);
            }
            rows.push_back(fold(values));
        }
        // A product has its factors in rows 0 and 1 and the result in row 2. Any other step is
        // judged as a sum.
        if (m->curruntStep == StepType::Multiplication) return rows[2] == rows[0] * rows[1];
        std::int64_t sum = 0;
        // Stops one short of the end, because the last row is the total and must not be added to
        // itself.
        for (size_t i = 0; i + 1 < rows.size(); ++i) sum += rows[i];
        return rows.back() == sum;
    }
    // The arithmetic with every tile read as it stands, letters as their negative values.
    bool asShown() {
        // Differs from trueWith() in leaving letters negative: a row of 3 and -1 folds to 29, as 3
        // x 10 - 1.
        std::vector<std::int64_t> rows;
        for (auto& row : m->allNumbers) {
            std::vector<int> values;
            for (auto& t : row) values.push_back(t->value());
            rows.push_back(fold(values));
        }
        if (m->curruntStep == StepType::Multiplication) return rows[2] == rows[0] * rows[1];
        std::int64_t sum = 0;
        for (size_t i = 0; i + 1 < rows.size(); ++i) sum += rows[i];
        return rows.back() == sum;
    }
    // Types `digits[k]` for letter -(k + 1) through the tiles and the dial pad.
    void type(const std::vector<int>& digits) {
        for (size_t k = 0; k < digits.size(); ++k) {
            // Stops quietly when the puzzle has fewer letters than digits given, so a short puzzle
            // is not indexed past its end.
            if (k >= m->InputFields.size()) break;
            // One tile per letter is enough, as a typed digit goes to every tile of the selected
            // letter.
            tapTile(m->InputFields[k].front().get());
            // Makes sure the tap reached this letter before a digit is sent: k = 0 expects -1 and
            // k = 2 expects -3. A missed tap would otherwise put the digit in another letter.
            ASSERT_EQ(m->InputFieldIndex, -static_cast<int>(k) - 1);
            dial(digits[k]);
        }
    }
    // Works because the hidden digits are stored in letter order, the order type() expects.
    void solve() { type(m->inputFieldNumbers); }
    // Checks, then waits out the verdict; the next puzzle is in place after it.
    void checkAndWait() {
        pressButton(a, "CheckButton");
        a.frames(1);
        // Seeing the verdict up here and gone after the wait proves that the press was judged and
        // not ignored.
        ASSERT_TRUE(m->showingResult());
        a.seconds(1.2f);
        ASSERT_FALSE(m->showingResult());
    }
    // Leaves the verdict on screen. The caller has to wait it out before another check can count.
    std::string verdictAfterCheck() {
        pressButton(a, "CheckButton");
        a.frames(1);
        return m->resultText->text;
    }
    // Tiles and signs are both children of the manager's object, so a sign is told apart by having
    // no NumberValue.
    std::vector<engine::GameObject*> signs() {
        std::vector<engine::GameObject*> out;
        engine::GameObject& g = m->gameObject();
        for (size_t i = 0; i < g.childCount(); ++i)
            if (!g.child(i).getComponent<NumberValue>()) out.push_back(&g.child(i));
        return out;
    }
    // Reads the object's own flag, not its parents'. The name must exist, since the result of the
    // lookup is used at once.
    bool shown(const char* name) { return a.object(name)->activeSelf(); }

    kit_test::ActivityHarness a;
    PlayingWithNumbersManager* m = nullptr;
};

TEST_F(Cryptarithm, StartsWithHealthShownDialPadPlacedAndNoPuzzleUntilTheTutorialCloses) {
    ASSERT_NO_FATAL_FAILURE(play());
    EXPECT_EQ(m->Health, 3);
    EXPECT_EQ(m->HealthText->text, "3");
    EXPECT_EQ(m->noOfVarieablesAllowed, 5);
    // The pad follows the width of the view: a corner one unit further right puts it one unit
    // further left.
    EXPECT_NEAR(a.object("DialPad")->transform().position().x, 2.75f - m->screenCorner.x, 1e-4f);
    // A corner left at zero could satisfy the position check above, so both of its parts must be
    // positive.
    EXPECT_GT(m->screenCorner.x, 0.f);
    EXPECT_GT(m->screenCorner.y, 0.f);
    EXPECT_TRUE(m->allNumbers.empty());
    EXPECT_TRUE(shown("TutorialPanel"));
    // Pressed while there is no puzzle: the check must be ignored, not judge an empty sum as
    // right.
    pressButton(a, "CheckButton");
    a.frames(1);
    EXPECT_FALSE(m->showingResult()) << "nothing to judge yet";
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    EXPECT_FALSE(shown("TutorialPanel"));
    EXPECT_EQ(m->inputFieldNumbers.size(), 1u);
}

TEST_F(Cryptarithm, RowsStandRightAlignedWithTheirSignsOneColumnLeft) {
    ASSERT_NO_FATAL_FAILURE(play());
    // Three columns, a one-digit second factor and a four-digit product.
    bool found = false;
    // Factors are drawn at random, so puzzles are made until one has the wanted shape. The bound
    // turns a shape that never comes into a failure instead of an endless loop.
    for (int i = 0; i < 2000 && !found; ++i) {
        // The old puzzle is cleared and given a frame to go before the next is built, as signs()
        // would count whatever was left.
        m->ResetAll();
        a.frames(1);
        ASSERT_EQ(m->GenerateNumberMultiplication(3), 3);
        found = m->allNumbers[1].size() == 1 && m->allNumbers[2].size() == 4;
    }
    ASSERT_TRUE(found);
    struct Place {
        size_t row, tile;
        float x, y;
    };
    // Columns are 1.5 apart and the ones stand at x = 2. Three digits therefore start at 2 - 2 x
    // 1.5 = -1, and the four-digit product at 2 - 3 x 1.5 = -2.5.
    for (const Place& p : {Place{0, 0, -1.f, 1.5f}, Place{0, 1, 0.5f, 1.5f}, Place{0, 2, 2.f, 1.5f},
                           Place{1, 0, 2.f, 0.f}, Place{2, 0, -2.5f, -1.75f}, Place{2, 3, 2.f, -1.75f}}) {
        SCOPED_TRACE(testing::Message() << "row " << p.row << " tile " << p.tile);
        const engine::Vector3 at = m->allNumbers[p.row][p.tile]->transform().localPosition;
        EXPECT_FLOAT_EQ(at.x, p.x);
        EXPECT_FLOAT_EQ(at.y, p.y);
    }
    // Collected in a set so the order of the children does not matter. Each sign is 1.5 left of
    // its row's first tile: 2 - 1.5 = 0.5 for the factor, -2.5 - 1.5 = -4 for the product.
    std::set<std::string> placed;
    for (engine::GameObject* s : signs())
        placed.insert(s->name + " " + std::to_string(s->transform().localPosition.x) + " " +
                      std::to_string(s->transform().localPosition.y));
    EXPECT_EQ(placed, (std::set<std::string>{"TimesSign(Clone) 0.500000 0.000000",
                                             "EqualSign(Clone) -4.000000 -1.750000"}));

    // A column sum of four rows on four columns: no sign on the first operand.
    found = false;
    for (int i = 0; i < 2000 && !found; ++i) {
        m->ResetAll();
        a.frames(1);
        found = m->GenerateNumberAddition(4) == 4;
    }
    ASSERT_TRUE(found);
    // Operand rows are 1.5 apart, and the result has a wider gap of 1.75 above it: -1 - 1.75 =
    // -2.75.
    const float heights[] = {2.f, 0.5f, -1.f, -2.75f};
    for (size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const auto& row = m->allNumbers[r];
        if (r < 3) {
            EXPECT_TRUE(row.size() == 2 || row.size() == 3);
        }
        // Four columns start at x = -2, so the ones are at -2 + 3 x 1.5 = 2.5, half a unit further
        // right than on three columns.
        EXPECT_FLOAT_EQ(row.back()->transform().localPosition.x, 2.5f) << "right-aligned on four columns";
        for (auto& t : row) EXPECT_FLOAT_EQ(t->transform().localPosition.y, heights[r]);
    }
    // Three operands give two plus signs, as the first has none, and the result row has the single
    // equal sign.
    int plus = 0, equal = 0;
    for (engine::GameObject* s : signs()) {
        plus += s->name == "PlusSign(Clone)";
        equal += s->name == "EqualSign(Clone)";
    }
    EXPECT_EQ(plus, 2);
    EXPECT_EQ(equal, 1);
}

TEST_F(Cryptarithm, APuzzleMovesToTheScreenCornerByItsColumnsAndRows) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    const float cx = m->screenCorner.x, cy = m->screenCorner.y;
    // Columns from where the rightmost tile of the first row lands: x0 + (L - 1) x 1.5 beside L.
    std::set<int> columnsSeen;
    // The column count is random, so puzzles are drawn until 3, 4 and 5 have all turned up, and
    // each one drawn is checked.
    for (int i = 0; i < 200 && columnsSeen.size() < 3; ++i) {
        next(1);
        const engine::Vector3 at = m->transform().position();
        // The manager stands its column count to the left of the corner, so the count is read back
        // from its position. Rounding absorbs the float error.
        const int columns = static_cast<int>(std::lround(cx - at.x));
        ASSERT_TRUE(columns >= 3 && columns <= 5) << at.x;
        columnsSeen.insert(columns);
        // Integer division drops the half: five columns start at -2, not -2.5. The ones then land
        // at cx - 5 - 2 + 6 = cx - 1, while four columns give cx - 4 - 2 + 4.5 = cx - 1.5.
        const float rightmost = cx - static_cast<float>(columns) + static_cast<float>(-columns / 2) +
                                static_cast<float>(columns - 1) * 1.5f;
        for (auto& row : m->allNumbers) EXPECT_NEAR(row.back()->transform().position().x, rightmost, 1e-4f);
        // Each further row lifts the puzzle by one unit: three rows stand at 3.45 - cy and five at
        // 5.45 - cy.
        EXPECT_NEAR(at.y, static_cast<float>(m->allNumbers.size()) - cy + 0.45f, 1e-4f);
        if (m->curruntStep == StepType::Multiplication)
            EXPECT_EQ(m->allNumbers.size(), 3u);
        else
            EXPECT_TRUE(m->allNumbers.size() >= 3 && m->allNumbers.size() <= 5);
    }
    EXPECT_EQ(columnsSeen.size(), 3u);
}

TEST_F(Cryptarithm, HiddenDigitsAreOneToNineAndHiddenOnEveryTileShowingThem) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    for (int letters : {1, 2, 3, 1, 2, 3, 3, 3}) {
        next(letters);
        SCOPED_TRACE(letters);
        ASSERT_EQ(m->inputFieldNumbers.size(), static_cast<size_t>(letters));
        ASSERT_EQ(m->InputFields.size(), static_cast<size_t>(letters));
        std::set<int> hidden(m->inputFieldNumbers.begin(), m->inputFieldNumbers.end());
        EXPECT_EQ(hidden.size(), static_cast<size_t>(letters)) << "distinct digits";
        for (int k = 1; k <= letters; ++k) {
            // Zero is never hidden, even when the puzzle shows one.
            const int d = m->inputFieldNumbers[static_cast<size_t>(k - 1)];
            EXPECT_TRUE(d >= 1 && d <= 9) << d;
            // At least one line and not exactly one, because an earlier puzzle may have logged the
            // same letter and digit.
            EXPECT_GE(logCount(a, "Answer " + std::to_string(-k) + " : " + std::to_string(d)), 1);
            EXPECT_FALSE(m->InputFields[static_cast<size_t>(k - 1)].empty());
        }
        for (NumberValue* t : tiles()) {
            const std::vector<std::string> models = shownModels(t);
            ASSERT_EQ(models.size(), 1u);
            if (t->value() < 0) {
                EXPECT_TRUE(t->_Interactable);
                EXPECT_EQ(t->_AlphaValue, t->value());
                // The letter model follows from the value: -1 gives 'A' and -3 gives 'C'.
                EXPECT_EQ(models[0], std::string("Letter") + static_cast<char>('A' - t->value() - 1));
            } else {
                EXPECT_FALSE(t->_Interactable);
                // If one copy of a hidden digit stayed visible, the player could read the answer
                // off the puzzle.
                EXPECT_EQ(hidden.count(t->value()), 0u) << "a hidden digit still shows";
                EXPECT_EQ(models[0], "Digit" + std::to_string(t->value()));
            }
        }
        // The puzzle is true with the hidden digits in place.
        EXPECT_TRUE(trueWith(m->inputFieldNumbers[0]));
    }
}

TEST_F(Cryptarithm, SelectingBlanksTheLetterAndTypingFillsItUntilAnotherDigitReplacesIt) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    // The first puzzle has a single letter, so new ones are drawn until there are two to play
    // against each other.
    for (int i = 0; i < 100 && m->InputFields.size() < 2; ++i) next(2);
    ASSERT_EQ(m->InputFields.size(), 2u);
    auto& a1 = m->InputFields[0];
    auto& b1 = m->InputFields[1];

    // Sent before any tap, so no letter is selected yet.
    dial(4);
    EXPECT_EQ(a1.front()->value(), -1) << "a digit with no letter selected does nothing";

    tapTile(a1.front().get());
    EXPECT_EQ(m->InputFieldIndex, -1);
    for (auto& t : a1) EXPECT_TRUE(shownModels(t.get()).empty()) << "every tile of the letter blank";
    // While a letter is blank the others are locked, so a selection cannot be left half done by
    // tapping elsewhere.
    for (auto& t : b1) EXPECT_FALSE(t->_Interactable) << "no letter answers while one is selected";
    tapTile(b1.front().get());
    EXPECT_EQ(m->InputFieldIndex, -1) << "the other letter is not selectable";

    dial(7);
    for (auto& t : a1) {
        EXPECT_EQ(t->value(), 7);
        EXPECT_EQ(shownModels(t.get()), std::vector<std::string>{"Digit7"});
    }
    for (auto& t : b1) EXPECT_TRUE(t->_Interactable);
    // No tap comes before this digit: the selection outlives the first one, so a slip can be
    // corrected by typing again.
    dial(3);
    for (auto& t : a1) EXPECT_EQ(t->value(), 3) << "the letter stays selected";

    // A typed tile keeps its letter: tapped again, the letter is selected and blanked once more.
    tapTile(a1.back().get());
    EXPECT_EQ(m->InputFieldIndex, -1);
    EXPECT_EQ(a1.back()->_AlphaValue, -1);
    for (auto& t : a1) EXPECT_TRUE(shownModels(t.get()).empty());
    // The selected letter has to be filled before the second one answers to a tap.
    dial(3);
    tapTile(b1.front().get());
    EXPECT_EQ(m->InputFieldIndex, -2);
    dial(3);
    for (auto& t : b1) EXPECT_EQ(t->value(), 3) << "two letters may take the same digit";
}

TEST_F(Cryptarithm, RightAnswersRaiseTheLettersAtEveryFourthPointAndTheTwelfthWins) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    // Letters of the puzzle shown after each score.
    const int lettersAt[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    // Each pass starts on the puzzle left by the last one, so score and letter count are read
    // before solving. The pass with score 11 gives the twelfth point and the win.
    for (int score = 0; score < 12; ++score) {
        SCOPED_TRACE(score);
        ASSERT_EQ(m->Score, score);
        ASSERT_EQ(static_cast<int>(m->inputFieldNumbers.size()), lettersAt[score]);
        solve();
        EXPECT_EQ(verdictAfterCheck(), "Correct");
        EXPECT_TRUE(shown("ResultPanel"));
        a.seconds(1.2f);
        EXPECT_FALSE(shown("ResultPanel"));
        EXPECT_EQ(m->resultText->text, "");
        EXPECT_EQ(shown("WinPanel"), score == 11);
    }
    EXPECT_EQ(m->Score, 12);
    EXPECT_TRUE(m->hasWonGame);
    // The level goes up at 4 and 8 points. The same step at 12 would make it 4, but it stays 3.
    EXPECT_EQ(m->difficultyLevel, lettersAt[12]) << "the winning point raises nothing";
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted) << "grade 8 sends nothing";
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(m->Health, 3);
}

TEST_F(Cryptarithm, WrongAnswersCostHealthDownToTheLossAndBelow) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    // The last row goes one check past the loss: health drops below zero and a second loss is
    // journalled.
    const struct {
        int health;
        const char* text;
        bool lost;
    } after[] = {{2, "2", false}, {1, "1", false}, {0, "0", true}, {-1, "-1", true}};
    int losses = 0;
    for (const auto& c : after) {
        SCOPED_TRACE(c.health);
        // Some digit other than every right one for the first letter (where every digit is right,
        // another puzzle).
        int wrong = 10;
        for (int tries = 0; tries < 50 && wrong > 9; ++tries) {
            // Counts up while the puzzle still comes out true and stops at the first digit that
            // breaks it. Reaching 10 means every digit fits, and another puzzle is needed.
            for (wrong = 0; wrong <= 9 && trueWith(wrong);) ++wrong;
            if (wrong > 9) next(1);
        }
        ASSERT_LE(wrong, 9);
        // Only the first letter is spoiled. The others stay right, so the verdict rests on that
        // one digit.
        std::vector<int> digits = m->inputFieldNumbers;
        digits[0] = wrong;
        type(digits);
        EXPECT_EQ(verdictAfterCheck(), "Wrong");
        // A second press while the verdict shows is not judged.
        pressButton(a, "CheckButton");
        a.frames(1);
        // Read after both presses: had the second been judged, health would be one lower than the
        // table says.
        EXPECT_EQ(m->Health, c.health);
        EXPECT_EQ(m->HealthText->text, c.text);
        EXPECT_EQ(shown("LosePanel"), c.lost);
        losses += c.lost;
        a.seconds(1.2f);
    }
    EXPECT_EQ(m->Score, 0);
    ASSERT_EQ(a.journal().size(), static_cast<size_t>(losses)) << "every loss is reported";
    for (const auto& e : a.journal()) {
        EXPECT_FALSE(e.won);
        EXPECT_FALSE(e.posted);
    }
    // Play goes on behind the panel.
    EXPECT_FALSE(m->allNumbers.empty());
}

TEST_F(Cryptarithm, ACheckWithLettersLeftCountsTheirNegativeValues) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    // Judged with each letter's own negative value in its places.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Worked out before the press, while the puzzle to be judged is still there. 20 + 1A = 3A
        // reads as 20 + 9 = 29 with A as -1, so an untouched puzzle can be right.
        const bool right = asShown();
        EXPECT_EQ(verdictAfterCheck(), right ? "Correct" : "Wrong");
        a.seconds(1.2f);
    }
}

TEST_F(Cryptarithm, AnyDigitsThatMakeTheArithmeticTrueScore) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    // A puzzle whose letter has another right digit (in the ones of an operand and of the sum alike).
    int other = -1;
    // Such puzzles are a matter of luck, so many are drawn. In 20 + 1A = 3A every digit fits, and
    // the loop keeps the highest one that is not the hidden digit.
    for (int i = 0; i < 3000 && other < 0; ++i) {
        m->NextStep(1);
        a.frames(1);
        for (int d = 0; d <= 9; ++d)
            if (d != m->inputFieldNumbers[0] && trueWith(d)) other = d;
    }
    ASSERT_GE(other, 0) << "no puzzle with another right digit drawn";
    // The search gave each puzzle a single frame. This longer wait lets the colliders settle
    // before type() taps.
    a.seconds(0.1f);
    type({other});
    EXPECT_EQ(verdictAfterCheck(), "Correct");
    EXPECT_EQ(m->Score, 1);
}

TEST_F(Cryptarithm, TooFewDigitsHideWhatThereIsAndTooManyLettersHideNothing) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    // Every tile made to show 5: one digit to hide where three are asked.
    for (NumberValue* t : tiles()) t->setValue(5);
    // Emptied by hand, so the size checked below counts only what DeleteNumbers adds.
    m->InputFields.clear();
    m->DeleteNumbers(3);
    // The slots for the two letters that found no digit stay 0, and only the first letter gets a
    // list of tiles.
    EXPECT_EQ(m->inputFieldNumbers, (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(m->InputFields.size(), 1u);
    EXPECT_EQ(m->InputFields[0].size(), tiles().size());
    bool warned = false;
    for (const auto& l : a.harness().log().lines())
        warned |=
            l.level == engine::LogLevel::Warning && l.text.find("no further digit") != std::string::npos;
    EXPECT_TRUE(warned);

    // More letters than the tile has models: a complete puzzle that any check passes.
    next(6);
    // The round brackets matter: they make six zeros, where braces would make the two values 6 and
    // 0.
    EXPECT_EQ(m->inputFieldNumbers, std::vector<int>(6, 0));
    EXPECT_TRUE(m->InputFields.empty());
    for (NumberValue* t : tiles()) EXPECT_GE(t->value(), 0);
    EXPECT_EQ(verdictAfterCheck(), "Correct");
}

TEST_F(Cryptarithm, RestartReloadsTheSceneAndTheMenuOpensAFreshGame) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    solve();
    checkAndWait();
    ASSERT_EQ(m->Score, 1);
    pressButton(a, "RestartButton");
    a.seconds(0.2f);
    // The reload replaced the manager, so the pointer from play() must not be used past this
    // point.
    m = a.object("PlayingWithNumbersManager")->getComponent<PlayingWithNumbersManager>();
    EXPECT_EQ(m->Score, 0);
    EXPECT_TRUE(m->allNumbers.empty());
    EXPECT_TRUE(shown("TutorialPanel"));
    // The shared instance has to move to the new manager and not keep pointing at the one that
    // went with the old scene.
    EXPECT_EQ(PlayingWithNumbersManager::Instance(), m);

    pressButton(a, "MenuButton");
    a.seconds(0.2f);
    ASSERT_EQ(a.activeScene(), kMenu);
    pressButton(a, "PlayButton");
    a.seconds(0.2f);
    m = a.object("PlayingWithNumbersManager")->getComponent<PlayingWithNumbersManager>();
    EXPECT_EQ(m->Health, 3);
    EXPECT_EQ(m->difficultyLevel, 1);
}

// Goes to the learn scene and not through play(), so m stays null for the whole test.
TEST_F(Cryptarithm, TheLearnPanelPutsItsExamplesAtTheRightEdgeAndShowsOneAtATime) {
    ASSERT_TRUE(a.open(kMenu));
    pressButton(a, "LearnButton");
    a.seconds(0.2f);
    auto* learn = a.object("LearnManager")->getComponent<PlayingWithNumbersLearn>();
    ASSERT_NE(learn, nullptr);
    const engine::Vector3 corner = Class8::PlayingWithNumbers::topRightCorner();
    for (const char* name : {"Addition", "Multiplication"}) {
        // The horizontal place follows the corner of the view, while the height is fixed.
        const engine::Vector3 at = a.object(name)->transform().position();
        EXPECT_NEAR(at.x, corner.x - 0.35f, 1e-4f) << name;
        EXPECT_NEAR(at.y, -5.25f, 1e-4f) << name;
    }
    EXPECT_TRUE(shown("Addition"));
    EXPECT_FALSE(shown("Multiplication"));
    a.tapObject("MultiplicationButton");
    a.frames(1);
    EXPECT_FALSE(shown("Addition"));
    EXPECT_TRUE(shown("Multiplication"));
    a.tapObject("AdditionButton");
    a.frames(1);
    EXPECT_TRUE(shown("Addition"));
}

}  // namespace

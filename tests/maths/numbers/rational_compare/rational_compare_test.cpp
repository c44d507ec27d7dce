/*
 * Plays the fraction comparison game by dragging pieces onto the drop area and reading back score,
 * health, panels and the digit models shown. Setup opens the scene and keeps its manager in `m`,
 * which must be looked up again after a reload. Pairs are random, so tests read the asked piece
 * just before dropping it, replay the random generator beside the game, or set a pair themselves.
 * Right drops, wrong drops and drops outside the area are each followed through to their effect on
 * the pair, the counters and the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "maths/numbers/common/buttons.h"
#include "maths/numbers/rational_compare/rational_compare.h"
#include "maths/numbers/rational_compare/register_rational_compare.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::RationalNumbers::DragDrop;
using Class8::RationalNumbers::RationalNumbersManager;
using Models = std::vector<engine::Ref<engine::GameObject>>;

constexpr const char* kScene = "RationalNumbers";

// The indices of the shown models of a list.
std::vector<int> shownOf(const Models& list) {
    // A digit is shown by switching on the model at its index. Comparing this list with a single
    // value therefore proves both that the right digit is on and that no other is.
    std::vector<int> shown;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

class RationalNumbers : public ::testing::Test {
  protected:
    void SetUp() override {
        registerRationalCompare(engine::registry());
        registerNumbersButtons(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/rational_numbers"));
        a.stubScenes({"MainHomeMenu"});
        open();
    }
    void open() {
        ASSERT_TRUE(a.open(kScene));
        a.frames(2);
        m = a.object("RationalNumbersManager")->getComponent<RationalNumbersManager>();
        ASSERT_NE(m, nullptr);
    }
    engine::Vector3 dropArea() { return a.object("DropArea")->transform().position(); }
    // There are two pieces, so the wrong one is whichever is not asked for. The result goes stale
    // as soon as a new pair is drawn.
    std::string wrongPiece() { return m->rightAnswer == "Fraction1" ? "Fraction2" : "Fraction1"; }
    // Drags a piece to `to`, then lets a physics step pass so the piece sent home is found again.
    void drop(const std::string& piece, const engine::Vector3& to) {
        a.dragObjectTo(piece, to);
        a.frames(2);
    }
    // Drops at the centre of the area, where the distance is zero and the drop is close enough to
    // be judged.
    void drop(const std::string& piece) { drop(piece, dropArea()); }
    bool shown(const char* name) { return a.object(name)->activeSelf(); }
    std::vector<bool> bars() {
        std::vector<bool> b;
        for (const auto& bar : m->HealthBars) b.push_back(bar->activeSelf());
        return b;
    }
    // The pair as the pieces show it.
    void expectShownPair() {
        EXPECT_EQ(shownOf(m->Frac1N), std::vector<int>{m->Frac1NVal});
        EXPECT_EQ(shownOf(m->Frac1D), std::vector<int>{m->Frac1DVal});
        EXPECT_EQ(shownOf(m->Frac2N), std::vector<int>{m->Frac2NVal});
        EXPECT_EQ(shownOf(m->Frac2D), std::vector<int>{m->Frac2DVal});
    }
    // The comparison is exact: a piece has to be set back to its start position, not merely near
    // it.
    void expectPiecesHome() {
        for (const char* name : {"Fraction1", "Fraction2"}) {
            DragDrop* d = a.object(name)->getComponent<DragDrop>();
            EXPECT_EQ(d->transform().position(), d->initPos) << name;
        }
    }
    // Counts this game's journal entries with the given outcome, and on the way checks that no
    // entry at all was posted.
    int journaled(bool won) {
        int n = 0;
        for (const auto& e : a.journal()) {
            EXPECT_FALSE(e.posted) << "grade 8 sends nothing";
            if (e.gameId == "80411" && e.won == won) ++n;
        }
        return n;
    }

    kit_test::ActivityHarness a;
    RationalNumbersManager* m = nullptr;
};

TEST_F(RationalNumbers, DrawsFollowTheirOrderRedrawEqualValuesAndNameTheAskedPiece) {
    // Indexed by question, then by piece: 0 for the first fraction and 1 for the second. All four
    // cells must be reached by the end.
    bool asked[2][2] = {};
    for (int round = 0; round < 300; ++round) {
        // The generator is copied before the game draws, so the copy yields the same numbers. The
        // draws below must keep the game's order and ranges, or every later value would differ.
        engine::Random replay = engine::random();
        m->CreateNewFraction();
        int n1, d1, n2, d2;
        // Cross products compare the fractions without rounding. For 2/4 and 1/2 both products are
        // 4, so all four numbers are drawn again; two zero numerators give 0 on both sides and are
        // rejected the same way.
        do {
            n1 = replay.range(0, 10);
            d1 = replay.range(1, 10);
            n2 = replay.range(0, 10);
            d2 = replay.range(1, 10);
        } while (n1 * d2 == n2 * d1);
        // Drawn once, after the loop has ended. Drawing it inside would shift the sequence
        // whenever a pair is rejected.
        const int question = replay.range(0, 2);
        SCOPED_TRACE(std::to_string(n1) + "/" + std::to_string(d1) + " " + std::to_string(n2) + "/" +
                     std::to_string(d2) + " q" + std::to_string(question));
        ASSERT_EQ(m->Frac1NVal, n1);
        ASSERT_EQ(m->Frac1DVal, d1);
        ASSERT_EQ(m->Frac2NVal, n2);
        ASSERT_EQ(m->Frac2DVal, d2);
        EXPECT_NE(n1 * d2, n2 * d1) << "equal values are drawn again";
        EXPECT_FALSE(n1 == 0 && n2 == 0);
        expectShownPair();
        EXPECT_EQ(m->QuestionText[0]->activeSelf(), question == 0);
        EXPECT_EQ(m->QuestionText[1]->activeSelf(), question == 1);
        const float v1 = static_cast<float>(n1) / static_cast<float>(d1);
        const float v2 = static_cast<float>(n2) / static_cast<float>(d2);
        EXPECT_FLOAT_EQ(m->smallFraction, std::min(v1, v2));
        EXPECT_FLOAT_EQ(m->bigFraction, std::max(v1, v2));
        // Question 0 asks for the smaller fraction and question 1 for the bigger. The values are
        // never equal here, so there is exactly one right piece.
        const bool firstAsked = question == 0 ? v1 < v2 : v1 > v2;
        EXPECT_EQ(m->rightAnswer, firstAsked ? "Fraction1" : "Fraction2");
        asked[question][firstAsked ? 0 : 1] = true;
    }
    for (auto& q : asked)
        for (bool piece : q) EXPECT_TRUE(piece) << "both questions ask for either piece";
}

TEST_F(RationalNumbers, TheAskedPieceDroppedScoresAndANewPairComesAtOnceUnderTheFlash) {
    struct Case {
        int n1, d1, n2, d2, question;
        const char* right;
    };
    // The pairs include close values and zeros. 3/4 against 2/3 is 0.75 against about 0.667, so
    // the smaller is Fraction2; 7/4 against 5/3 is 1.75 against about 1.667, so the bigger is
    // Fraction1.
    const Case cases[] = {
        {7, 2, 5, 8, 0, "Fraction2"}, {7, 2, 5, 8, 1, "Fraction1"}, {3, 4, 2, 3, 0, "Fraction2"},
        {7, 4, 5, 3, 1, "Fraction1"}, {0, 5, 1, 9, 0, "Fraction1"}, {9, 1, 0, 1, 1, "Fraction1"},
    };
    // The score runs on through all six cases and stays below the ten needed to win, which is why
    // the journal is still empty at the end.
    int score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n1) + "/" + std::to_string(c.d1) + " " + std::to_string(c.n2) + "/" +
                     std::to_string(c.d2) + " q" + std::to_string(c.question));
        m->showPair(c.n1, c.d1, c.n2, c.d2, c.question);
        expectShownPair();
        ASSERT_EQ(m->rightAnswer, c.right);
        drop(c.right);
        EXPECT_EQ(m->_Score, ++score);
        EXPECT_EQ(m->_Health, 3);
        EXPECT_TRUE(shown("RightPanel"));
        EXPECT_FALSE(shown("WrongPanel"));
        expectPiecesHome();
        expectShownPair();
        // The pair set by hand has been replaced by a drawn one, which must again have two
        // different values.
        EXPECT_NE(m->Frac1NVal * m->Frac2DVal, m->Frac2NVal * m->Frac1DVal);
        a.seconds(0.6f);
        EXPECT_FALSE(shown("RightPanel")) << "the flash lasts half a second";
    }
    EXPECT_EQ(journaled(true) + journaled(false), 0);
}

TEST_F(RationalNumbers, ScoreDigitsShowEachPlace) {
    struct Case {
        int score, hundreds, tens, ones;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{10, 0, 1, 0}, Case{105, 1, 0, 5}, Case{7, 0, 0, 7}}) {
        SCOPED_TRACE(c.score);
        // ChangeScore takes a difference, so the target is reached from the present score. Going
        // from 105 to 7 passes -98, which also checks that digits no longer needed are put back to
        // 0.
        m->ChangeScore(c.score - m->_Score);
        EXPECT_EQ(shownOf(m->Hundreds), std::vector<int>{c.hundreds});
        EXPECT_EQ(shownOf(m->Tens), std::vector<int>{c.tens});
        EXPECT_EQ(shownOf(m->Ones), std::vector<int>{c.ones});
    }
}

TEST_F(RationalNumbers, TenRightDropsWinOnceAndPlayGoesOnPastTen) {
    // The right piece is read again on every pass, because each right drop brings a new pair.
    for (int i = 0; i < 9; ++i) drop(m->rightAnswer);
    EXPECT_EQ(m->_Score, 9);
    EXPECT_FALSE(shown("YouWonPanel"));
    drop(m->rightAnswer);
    EXPECT_EQ(m->_Score, 10);
    EXPECT_TRUE(shown("YouWonPanel"));
    EXPECT_EQ(journaled(true), 1);
    drop(m->rightAnswer);
    EXPECT_EQ(m->_Score, 11);
    EXPECT_EQ(shownOf(m->Tens), std::vector<int>{1});
    EXPECT_EQ(shownOf(m->Ones), std::vector<int>{1});
    EXPECT_EQ(journaled(true), 1) << "no second win past ten";
    // Looks through the whole log, so an error raised by any of the eleven drops fails the test,
    // even if the score came out right.
    for (const auto& line : a.harness().log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(RationalNumbers, WrongDropsHideTheBarJustLostThenLoseAndLaterDropsAreNotJudged) {
    // Bars go out from the last to the first. The bar lost has the index of the health that is
    // left: at health 2, bar 2 is hidden.
    const std::vector<std::vector<bool>> after = {
        {true, true, false}, {true, false, false}, {false, false, false}};
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(shown("GameOverPanel"));
        drop(wrongPiece());
        EXPECT_EQ(m->_Health, 2 - static_cast<int>(i));
        EXPECT_EQ(bars(), after[i]);
        EXPECT_TRUE(shown("WrongPanel"));
        EXPECT_EQ(m->_Score, 0);
        // An earlier flash's end would hide the next one.
        a.seconds(0.6f);
    }
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(journaled(false), 1);
    a.seconds(0.6f);

    // The pair is kept for comparison, since drops after the loss must not bring a new one.
    const int pair[] = {m->Frac1NVal, m->Frac1DVal, m->Frac2NVal, m->Frac2DVal};
    // Both pieces are tried, as a lost game must ignore right and wrong answers alike.
    for (const std::string& piece : {m->rightAnswer, wrongPiece()}) {
        SCOPED_TRACE(piece);
        drop(piece);
        EXPECT_EQ(m->_Health, 0);
        EXPECT_EQ(m->_Score, 0);
        EXPECT_FALSE(shown("RightPanel") || shown("WrongPanel"));
        expectPiecesHome();
        EXPECT_EQ(m->Frac1NVal, pair[0]);
        EXPECT_EQ(m->Frac1DVal, pair[1]);
        EXPECT_EQ(m->Frac2NVal, pair[2]);
        EXPECT_EQ(m->Frac2DVal, pair[3]);
    }
    EXPECT_EQ(journaled(false), 1);
}

TEST_F(RationalNumbers, ADropFartherThanTheDistanceGoesHomeUnjudged) {
    const DragDrop* piece = a.object("Fraction1")->getComponent<DragDrop>();
    // With a radius of zero the offsets below would say nothing about the limit.
    ASSERT_GT(piece->distanceForCalculation, 0.f);
    const float r = piece->distanceForCalculation;
    const engine::Vector3 centre = dropArea();
    const int pair[] = {m->Frac1NVal, m->Frac1DVal, m->Frac2NVal, m->Frac2DVal};
    // Off the area to the side, above it and far away: no answer.
    for (const engine::Vector3& off :
         {engine::Vector3(r + 0.2f, 0.f, 0.f), engine::Vector3(0.f, r + 0.2f, 0.f),
          engine::Vector3(-6.f, 2.f, 0.f)}) {
        drop("Fraction1", engine::Vector3(centre.x + off.x, centre.y + off.y, 0.f));
        expectPiecesHome();
        // Score 0 and full health 3 make 3, so a single judged drop would move the sum up or down
        // by one.
        EXPECT_EQ(m->_Score + m->_Health, 3);
        EXPECT_FALSE(shown("RightPanel") || shown("WrongPanel"));
        // Each number is a single digit, so packing loses nothing: 7/2 and 5/8 become 7258, and
        // any change in the pair changes the total.
        EXPECT_EQ(m->Frac1NVal * 1000 + m->Frac1DVal * 100 + m->Frac2NVal * 10 + m->Frac2DVal,
                  pair[0] * 1000 + pair[1] * 100 + pair[2] * 10 + pair[3]);
    }
    // Within the distance but off the centre: judged.
    const std::string asked = m->rightAnswer;
    drop(asked, engine::Vector3(centre.x + r - 0.3f, centre.y, 0.f));
    EXPECT_EQ(m->_Score, 1);
    expectPiecesHome();
}

TEST_F(RationalNumbers, RestartReloadsAFreshGameAndSubjectsLeaves) {
    for (int i = 0; i < 3; ++i) drop(wrongPiece());
    ASSERT_TRUE(shown("GameOverPanel"));
    a.tapObject("RestartButton");
    a.frames(2);
    ASSERT_EQ(a.activeScene(), kScene);
    // The scene was loaded again, so the old pointer is replaced before anything is read or
    // dropped.
    m = a.object("RationalNumbersManager")->getComponent<RationalNumbersManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->_Score, 0);
    EXPECT_EQ(bars(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_EQ(shownOf(m->Ones), std::vector<int>{0});
    expectShownPair();
    // A drop after the restart shows that the new game can be played, not only that its counters
    // were reset.
    drop(m->rightAnswer);
    EXPECT_EQ(m->_Score, 1);

    a.tapObject("HomeButton");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "MainHomeMenu");
}

}  // namespace

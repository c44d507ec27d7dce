/*
 * Plays the algebraic expression game and its lesson scene in an activity harness, tapping tiles
 * and pressing buttons, and reads back texts, panels, log lines and the journal. The game tests
 * start with play(), which goes through the menu and fetches the manager; several then write its
 * bank, index or texts directly to reach a state that a normal round would seldom give. A question
 * moves through input 1, 2 and 3: no right tile yet, one found, and solved while the next question
 * is awaited.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/expression_boxes/expression_boxes.h"
#include "maths/numbers/expression_boxes/register_expression_boxes.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::c_M89_Learn;
using Class8::c_M89_Manager;
using Class8::expressions;
using Class8::questionState;
using numbers_test::logCount;
using numbers_test::pressButton;

// The menu scene; the game scene has this name with "Game" added.
constexpr const char* kMenu = "AlgebraicExpressionsAndIdentities";

// Terms of a written expression: its top-level " + " and " - " signs plus one.
int termCount(const std::string& e) {
    // Only a sign between two spaces counts, so the minus of a leading -3x adds no term. In "3x +
    // 2y - 5" the spaces at 2 and 7 each begin a sign, and n goes from 1 to 2 to 3.
    int n = 1;
    // Stepping on by 3 passes the sign and the space behind it. A start beyond the end makes
    // find() return npos, which ends the loop.
    for (size_t at = 0; (at = e.find(' ', at)) != std::string::npos; at += 3)
        if (at + 2 < e.size() && (e[at + 1] == '+' || e[at + 1] == '-') && e[at + 2] == ' ') ++n;
    return n;
}

class ExpressionBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        registerExpressionBoxes(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/algebraic_expressions_and_identities"));
        a.stubScenes({"MainHomeMenu"});
    }
    // The scene change takes a moment after the button, hence the 0.2 s before the active scene is
    // checked.
    void play() {
        ASSERT_TRUE(a.open(kMenu));
        pressButton(a, "PlayButton");
        a.seconds(0.2f);
        ASSERT_EQ(a.activeScene(), std::string(kMenu) + "Game");
        m = a.object("ExpressionManager")->getComponent<c_M89_Manager>();
        ASSERT_NE(m, nullptr);
    }
    // Refers into questionBank, which shrinks or is refilled for the next question, so a row
    // needed later has to be copied. at() throws for a position outside the bank, which includes
    // an index of -1.
    const expressions& row() { return m->questionBank.at(static_cast<size_t>(m->index)); }
    // The tile showing `text` (a distractor may read alike: either counts).
    std::string tileOf(const std::string& text) {
        // Goes by text because the tiles trade places. The first match in the order of
        // expressionTexts wins, and its parent is the object that takes the tap.
        for (auto& t : m->expressionTexts)
            if (t->text == text) return t->gameObject().parent()->name;
        ADD_FAILURE() << "no tile shows " << text;
        // Names a real tile even after the failure, so the caller's tap still has an object to go
        // to.
        return "Expression1";
    }
    // A tile made to read as no row of the bank.
    std::string wrongTile() {
        // Texts 0 and 1 hold the row's own expressions, so 5 is a distractor and the question can
        // still be solved. The change lasts until AssignTexts() writes the tiles again.
        m->expressionTexts[5]->text = "7z";
        return m->expressionTexts[5]->gameObject().parent()->name;
    }
    // Reads the animator's flag and not the pose, so a test need not wait for the box to move.
    bool open(const char* box) { return a.object(box)->getComponent<engine::Animator>()->getBool("Openbox"); }
    std::string uiText(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    bool shown(const char* name) { return a.object(name)->activeSelf(); }
    // Both right tiles tapped; the next question comes 2.75 s later.
    void solve() {
        // Copied so that the second text does not depend on what the first tap does to the bank.
        const expressions r = row();
        a.tapObject(tileOf(r.expression1));
        a.tapObject(tileOf(r.expression2));
        ASSERT_EQ(m->input, 3);
    }
    void solveAndWait() {
        solve();
        // Slightly more than the 2.75 s delay; input back at 1 then shows that the new question is
        // ready for its first tap.
        a.seconds(3.f);
        ASSERT_EQ(m->input, 1);
    }

    kit_test::ActivityHarness a;
    c_M89_Manager* m = nullptr;
};

TEST_F(ExpressionBoxes, TheSceneBankHoldsRowsOfTheirKindsWithTwoDifferentExpressions) {
    play();
    // questionBankDumy is the full set of rows, and questionBank is the working copy that loses
    // rows and is refilled to this size.
    ASSERT_GE(m->questionBankDumy.size(), 12u);
    ASSERT_LE(m->questionBankDumy.size(), 30u) << "index stays below 30: the already-clicked rule holds";
    std::set<questionState> states;
    for (const auto& r : m->questionBankDumy) {
        SCOPED_TRACE(r.AnswerExpression);
        EXPECT_NE(r.expression1, r.expression2);
        const Class8::BoxLabels labels = Class8::boxLabelsOf(r.State);
        // Gives the label a box should carry for a number of terms. "?" is no label, so an
        // expression of four terms fails the comparison.
        const auto kind = [](int terms) {
            return terms == 1 ? "Monomial" : terms == 2 ? "Binomial" : terms == 3 ? "Trinomial" : "?";
        };
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(kind(termCount(r.expression1)), labels.box1);
        EXPECT_STREQ(kind(termCount(r.expression2)), labels.box2);
        states.insert(r.State);
    }
    // Sixteen kinds need at least sixteen rows, so this asks more of the bank than the lower bound
    // of 12 does.
    EXPECT_EQ(states.size(), 16u) << "every kind of question is in the bank";
}

TEST_F(ExpressionBoxes, LabelsAndSignFollowTheKindOfQuestion) {
    play();
    struct Case {
        questionState state;
        const char* box1;
        const char* box2;
        const char* sign;
    };
    // Labels are listed by box and not by the order in the state's name: SubBiMono expects
    // "Monomial" on box 1 and "Binomial" on box 2.
    const Case cases[] = {
        {questionState::AddMonoMono, "Monomial", "Monomial", "PlusSign"},
        {questionState::AddMonoBi, "Monomial", "Binomial", "PlusSign"},
        {questionState::AddMonoTri, "Monomial", "Trinomial", "PlusSign"},
        {questionState::AddBiBi, "Binomial", "Binomial", "PlusSign"},
        {questionState::AddBiTri, "Binomial", "Trinomial", "PlusSign"},
        {questionState::AddTriTri, "Trinomial", "Trinomial", "PlusSign"},
        {questionState::SubMonoMono, "Monomial", "Monomial", "MinusSign"},
        {questionState::SubBiMono, "Monomial", "Binomial", "MinusSign"},
        {questionState::SubBiBi, "Binomial", "Binomial", "MinusSign"},
        {questionState::SubTriTri, "Trinomial", "Trinomial", "MinusSign"},
        {questionState::MulMonoMono, "Monomial", "Monomial", "TimesSign"},
        {questionState::MulMonoBi, "Monomial", "Binomial", "TimesSign"},
        {questionState::MulMonoTri, "Monomial", "Trinomial", "TimesSign"},
        {questionState::MulBiBi, "Binomial", "Binomial", "TimesSign"},
        {questionState::MulBiTri, "Binomial", "Trinomial", "TimesSign"},
        {questionState::MulTriTri, "Trinomial", "Trinomial", "TimesSign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The kind is held both in the row and in questType; both are set so that they agree when
        // AssignTexts() runs.
        m->questionBank[static_cast<size_t>(m->index)].State = c.state;
        m->questType = c.state;
        m->AssignTexts();
        EXPECT_EQ(m->box1type->text, c.box1);
        EXPECT_EQ(m->box2type->text, c.box2);
        // Looking at all three signs also catches one left visible by the case before.
        for (const char* sign : {"PlusSign", "MinusSign", "TimesSign"})
            EXPECT_EQ(shown(sign), std::string(sign) == c.sign) << sign;
    }
}

TEST_F(ExpressionBoxes, AQuestionShowsItsRowAmongDistractorsOfOtherRowsOnShuffledPlaces) {
    play();
    std::vector<engine::Vector3> places;
    for (auto& t : m->expressionTexts) places.push_back(t->gameObject().parent()->transform().position());
    // Turns a place into text that a std::set can hold and compare; z plays no part.
    const auto key = [](const engine::Vector3& p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    std::set<std::string> slots;
    for (const auto& p : places) slots.insert(key(p));
    ASSERT_EQ(slots.size(), 6u);

    std::set<std::string> firstPlaces;
    // If the six places are equally likely, the chance that 200 draws miss one of them is about 6
    // times 5/6 to the power 200, below 1e-14, so the count of firstPlaces at the end is not left
    // to luck.
    for (int draw = 0; draw < 200; ++draw) {
        SCOPED_TRACE(draw);
        // Moves to a row without NextQuestion(), so the bank keeps its full size through the
        // draws; questType has to follow the new row.
        m->index = engine::random().range(0, static_cast<int>(m->questionBank.size()));
        m->questType = row().State;
        m->AssignTexts();
        EXPECT_EQ(m->expressionTexts[0]->text, row().expression1);
        EXPECT_EQ(m->expressionTexts[1]->text, row().expression2);
        EXPECT_EQ(m->box1exp->text, row().expression1);
        EXPECT_EQ(m->box2exp->text, row().expression2);
        EXPECT_EQ(m->questionText->text, row().AnswerExpression);
        for (size_t i = 2; i < m->expressionTexts.size(); ++i) {
            const std::string& shown = m->expressionTexts[i]->text;
            // The text must occur in some other row. It may equal one of this row's expressions
            // too, as long as another row also has it.
            bool ofAnotherRow = false;
            for (size_t r = 0; r < m->questionBank.size(); ++r)
                if (static_cast<int>(r) != m->index &&
                    (m->questionBank[r].expression1 == shown || m->questionBank[r].expression2 == shown))
                    ofAnotherRow = true;
            EXPECT_TRUE(ofAnotherRow) << shown;
        }
        std::set<std::string> now;
        for (auto& t : m->expressionTexts) now.insert(key(t->gameObject().parent()->transform().position()));
        // Six tiles giving the same six keys means that no place was lost or taken twice.
        EXPECT_EQ(now, slots) << "the tiles only trade places";
        firstPlaces.insert(key(m->expressionTexts[0]->gameObject().parent()->transform().position()));
    }
    EXPECT_EQ(firstPlaces.size(), 6u) << "the first expression lands on every place";
}

TEST_F(ExpressionBoxes, TapsOpenTheirBoxesCostLivesAndTheNextQuestionComesOnTime) {
    play();
    const size_t full = m->questionBankDumy.size();
    EXPECT_EQ(m->questionBank.size(), full) << "the first question removes nothing";
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 0");
    EXPECT_EQ(uiText("LivesText"), "LIVES : 3");
    // Copied while the row is still in the bank. The position is kept as well, because it decides
    // whether the bank shrinks or refills.
    const expressions asked = row();
    const int askedAt = m->index;

    // Box 2's expression first: box 2 opens.
    a.tapObject(tileOf(asked.expression2));
    EXPECT_EQ(logCount(a, "first correct; input second "), 1);
    EXPECT_EQ(m->input, 2);
    EXPECT_TRUE(open("Box2"));
    EXPECT_FALSE(open("Box1"));
    // The repeated tap is free: after the wrong tap below lives stand at 2, so just one of these
    // two taps cost a life.
    a.tapObject(tileOf(asked.expression2));
    EXPECT_EQ(logCount(a, "EXPRESSION ALREADY CLICKED"), 1);
    EXPECT_EQ(m->input, 2);
    a.tapObject(wrongTile());
    EXPECT_EQ(logCount(a, "LIFE DOWN"), 1);
    EXPECT_EQ(m->lives, 2);
    EXPECT_EQ(uiText("LivesText"), "LIVES : 2");
    EXPECT_EQ(m->input, 2) << "a wrong second tap keeps the open box";
    EXPECT_TRUE(open("Box2"));

    a.tapObject(tileOf(asked.expression1));
    EXPECT_EQ(logCount(a, "CORRECT"), 1);
    EXPECT_EQ(m->input, 3);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 1");
    EXPECT_TRUE(open("Box1") && open("Box2"));
    a.tapObject(wrongTile());
    EXPECT_EQ(m->lives, 2) << "a solved question takes no taps";

    // Boxes stay open 2 s, then the result panel for 0.75 s.
    a.seconds(1.8f);
    EXPECT_FALSE(shown("ResultPanel"));
    a.seconds(0.3f);
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(m->input, 3);
    a.seconds(0.5f);
    EXPECT_TRUE(shown("ResultPanel"));
    a.seconds(0.3f);
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_EQ(m->input, 1);
    EXPECT_FALSE(open("Box1") || open("Box2"));
    // The test does not choose the first position, so it has to allow for the last row having been
    // asked.
    if (askedAt + 1 == static_cast<int>(full)) {
        EXPECT_EQ(m->questionBank.size(), full) << "the last row asked: the bank is refilled";
    } else {
        EXPECT_EQ(m->questionBank.size(), full - 1);
        for (const auto& r : m->questionBank)
            EXPECT_FALSE(r.AnswerExpression == asked.AnswerExpression && r.expression1 == asked.expression1)
                << "the asked row left the bank";
    }
}

TEST_F(ExpressionBoxes, ATapRightAfterTheShuffleIsNeverJudgedOnTheTileThatStoodThere) {
    play();
    // Frames too short for a fixed step: until one comes, the physics world may not see the moves.
    a.harness().frameTime = 0.001f;
    for (int question = 0; question < 8; ++question) {
        SCOPED_TRACE(question);
        // Each round starts from known values. Without clearing hit, a tile from an earlier round
        // could pass for the one hit by this tap.
        m->lives = 3;
        m->input = 1;
        m->hit = {};
        m->AssignTexts();
        // Comes after AssignTexts(), which would overwrite the marked text.
        const std::string tile = wrongTile();
        a.tapObject(tile);
        // Two outcomes are accepted: the tap hits the named tile and costs a life, or it hits
        // nothing and costs none. Hitting a different tile is the failure looked for.
        if (m->hit.gameObject) {
            EXPECT_EQ(m->hit.gameObject, a.object(tile));
            EXPECT_EQ(m->lives, 2);
        } else {
            EXPECT_EQ(m->lives, 3) << "a tap that reaches no tile is not judged";
        }
        EXPECT_EQ(m->input, 1);
    }
}

TEST_F(ExpressionBoxes, TheBankRefillsWhenTheAskedRowWasLastOrTooFewRemain) {
    play();
    const size_t full = m->questionBankDumy.size();
    struct Case {
        const char* what;
        size_t rows;
        int index;
        size_t after;
    };
    // Removing one of six rows leaves five. Position 5 is the last of six and brings the full bank
    // back; two rows less one would leave a single row, which is too few, so that refills as well.
    const Case cases[] = {
        {"a middle row", 6, 2, 5},       {"the first row", 6, 0, 5},   {"the last row", 6, 5, full},
        {"one of two rows", 2, 0, full}, {"the only row", 1, 0, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->questionBank.assign(m->questionBankDumy.begin(), m->questionBankDumy.begin() + c.rows);
        m->index = c.index;
        m->NextQuestion();
        EXPECT_EQ(m->questionBank.size(), c.after);
        EXPECT_GE(m->index, 0);
        // The old position may lie outside the changed bank, so the new index is held against the
        // new size.
        EXPECT_LT(m->index, static_cast<int>(m->questionBank.size()));
        EXPECT_EQ(m->input, 1);
        EXPECT_EQ(m->questType, row().State);
    }
}

TEST_F(ExpressionBoxes, TheFirstExpressionTappedAgainIsIgnoredOnlyBelowPosition30) {
    play();
    // A bank of 40 different rows, so position 30 can be asked.
    std::vector<expressions> big;
    // The texts form true sums, (i + 1)x + x = (i + 2)x, so row 29 holds 30x, x and 31x. The
    // growing numbers keep the rows apart.
    for (int i = 0; i < 40; ++i)
        big.push_back(
            {std::to_string(i + 2) + "x", std::to_string(i + 1) + "x", "x", questionState::AddMonoMono});
    struct Case {
        int index;
        bool same;  // both expressions read alike
        bool judged;
    };
    const Case cases[] = {
        {29, false, false}, {30, false, true}, {35, false, true}, {5, true, false}, {30, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.same);
        // Starts from the untouched rows, since an earlier case may have altered one and
        // NextQuestion() has changed the bank.
        m->questionBank = big;
        if (c.same)
            m->questionBank[static_cast<size_t>(c.index)].expression2 =
                big[static_cast<size_t>(c.index)].expression1;
        m->index = c.index;
        m->input = 1;
        m->questType = row().State;
        m->AssignTexts();
        const int score = m->score;
        // Both taps go to the first expression. At position 29 the second is ignored, so the score
        // stands and input is 2; at position 30 it is judged right, giving a point and input 3,
        // even when the second expression reads differently.
        a.tapObject(tileOf(row().expression1));
        a.tapObject(tileOf(row().expression1));
        EXPECT_EQ(m->score, score + (c.judged ? 1 : 0));
        EXPECT_EQ(m->input, c.judged ? 3 : 2);
        EXPECT_TRUE(open("Box1"));
        if (c.same) {
            EXPECT_EQ(open("Box2"), c.judged) << "alike: the second right tap opens box 2";
        }
        // A solved case has its next question pending on a timer, which is dropped here so that it
        // cannot arrive during a later case.
        m->cancelInvoke();
        m->NextQuestion();
    }
}

TEST_F(ExpressionBoxes, ADistractorReadingAsTheAnswerCountsRight) {
    play();
    // A distractor drawn from another row that reads as this row's first expression.
    m->expressionTexts[0]->text = "7z";
    m->expressionTexts[4]->text = row().expression1;
    a.tapObject(m->expressionTexts[4]->gameObject().parent()->name);
    EXPECT_EQ(m->input, 2);
    EXPECT_EQ(m->lives, 3);
    EXPECT_TRUE(open("Box1"));
}

TEST_F(ExpressionBoxes, ThreeWrongTapsLoseOnceTheTenthPointWinsOnceAndReplayStartsOver) {
    play();
    // The same tile is tapped three times and charged each time, unlike a right tile tapped twice.
    for (int i = 0; i < 3; ++i) a.tapObject(wrongTile());
    EXPECT_EQ(m->lives, 0);
    EXPECT_EQ(uiText("LivesText"), "LIVES : 0");
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("GamePanel"));
    EXPECT_EQ(logCount(a, "GAME OVER"), 1);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 sends nothing";
    EXPECT_EQ(a.journal()[0].gameId, "80419");
    // Taps are still judged after the loss; no second end.
    a.tapObject(wrongTile());
    EXPECT_EQ(uiText("LivesText"), "LIVES : -1");
    EXPECT_EQ(logCount(a, "GAME OVER"), 1);
    EXPECT_EQ(a.journal().size(), 1u);

    // Kept from before the replay, which changes both the index and the bank.
    const int asked = m->index;
    const expressions askedRow = row();
    pressButton(a, "ReplayButton");
    a.frames();
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_TRUE(shown("GamePanel"));
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(uiText("LivesText"), "LIVES : 3");
    // Refilled, less the row at the current position (unless it was the last: refilled again).
    if (asked + 1 == static_cast<int>(m->questionBankDumy.size())) {
        EXPECT_EQ(m->questionBank.size(), m->questionBankDumy.size());
    } else {
        EXPECT_EQ(m->questionBank.size(), m->questionBankDumy.size() - 1) << asked;
        for (const auto& r : m->questionBank)
            EXPECT_FALSE(r.AnswerExpression == askedRow.AnswerExpression &&
                         r.expression1 == askedRow.expression1);
    }

    // Nine rounds bring the score to 9 without a new entry. The tenth is solved without waiting,
    // which shows that the win is entered at the tap and not with the next question.
    for (int i = 0; i < 9; ++i) solveAndWait();
    EXPECT_EQ(a.journal().size(), 1u);
    solve();
    EXPECT_EQ(m->score, 10);
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_TRUE(a.journal()[1].won);
    EXPECT_FALSE(a.journal()[1].posted);
    a.seconds(3.f);
    EXPECT_EQ(m->input, 1) << "play goes on after the win";
    EXPECT_FALSE(shown("GameOverPanel"));
    // An eleventh point leaves the journal at two entries: the loss before the replay and the
    // single win after it.
    solveAndWait();
    EXPECT_EQ(m->score, 11);
    EXPECT_EQ(a.journal().size(), 2u);
}

TEST_F(ExpressionBoxes, ABankOfOneRowIsReportedAndTheGameWaits) {
    play();
    // The full set is cut as well, because a refill from it would otherwise bring the other rows
    // back.
    m->questionBankDumy.resize(1);
    m->questionBank = m->questionBankDumy;
    m->index = -1;
    m->NextQuestion();
    int reported = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.text.find("field questionBank needs at least two rows, has 1") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
    // With no question set up, the tap must cost no life and score no point.
    a.tapObject("Expression1");
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
}

TEST_F(ExpressionBoxes, TheLearnPanelExplainsTheTappedKind) {
    ASSERT_TRUE(a.open(kMenu));
    pressButton(a, "LearnButton");
    a.seconds(0.2f);
    auto* learn = a.object("LearnManager")->getComponent<c_M89_Learn>();
    ASSERT_NE(learn, nullptr);
    EXPECT_FALSE(shown("InfoPanel"));
    EXPECT_EQ(uiText("InfoText"), "");

    const std::string mono =
        "Algebraic expression having one term is known as the monomial.\n Eg: 3x, 3xy etc.\n\n";
    const std::string tri =
        "Algebraic expressions having 3 unlike terms are known as trinomials.\n Eg: a + b + c , 8xy + 7zx - "
        "17xyz\n\n";
    a.tapObject("Monomial");
    EXPECT_TRUE(shown("InfoPanel"));
    EXPECT_TRUE(learn->isPanelOpen);
    EXPECT_EQ(learn->selected, "Monomial");
    EXPECT_EQ(uiText("InfoText"), mono);
    // Each button replaces the tail left by the one before: after "add", the subtract button gives
    // the base text with "sub" and not with "addsub".
    const std::pair<const char*, const char*> buttons[] = {{"AddButton", "add"},
                                                           {"SubtractButton", "sub"},
                                                           {"DivideButton", "divide"},
                                                           {"MultiplyButton", "multiply"}};
    for (const auto& [button, tail] : buttons) {
        SCOPED_TRACE(button);
        pressButton(a, button);
        a.frames();
        EXPECT_EQ(uiText("InfoText"), mono + tail);
    }
    // While the panel is open a tap on another kind changes nothing.
    a.tapObject("Binomial");
    EXPECT_EQ(learn->selected, "Monomial");
    pressButton(a, "ClosePanelButton");
    a.frames();
    EXPECT_FALSE(shown("InfoPanel"));
    EXPECT_FALSE(learn->isPanelOpen);

    a.tapObject("Trinomial");
    EXPECT_EQ(uiText("InfoText"), tri);
    pressButton(a, "AddButton");
    a.frames();
    EXPECT_EQ(uiText("InfoText"), tri + "add");
    // Ignored, as the Trinomial panel is still open. The same tap after closing shows the Binomial
    // text, so the ignored one does not stand in its way.
    a.tapObject("Binomial");
    pressButton(a, "ClosePanelButton");
    a.frames();
    a.tapObject("Binomial");
    EXPECT_EQ(uiText("InfoText"),
              "Algebraic expression having two unlike terms is known as binomial.\n Eg: 5xy + 8,  xyz + 3ab "
              "etc.\n\n");
    // Another name leaves the text as it is.
    learn->selected = "Ask";
    // Called directly, because no tapped kind sets the name written above.
    learn->f_Button(2);
    EXPECT_EQ(uiText("InfoText"),
              "Algebraic expression having two unlike terms is known as binomial.\n Eg: 5xy + 8,  xyz + 3ab "
              "etc.\n\n");
}

}  // namespace

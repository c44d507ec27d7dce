/*
 * Plays the class 6 integer line game in its plain and AR scenes, and checks its menu and learn
 * panel. `openGame` loads a scene and fetches the manager, which holds the question, score and
 * lives, and the character, which walks over points numbered -7 to 7. An answer is given by
 * walking to a point and pressing submit, so most tests go through `walkTo`, then the button, then
 * the verdict and journal. Walks and verdicts each last a second, and the waits in the helpers and
 * tests are chosen around that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/integer_line/integer_line.h"
#include "maths/numbers/integer_line/register_integer_line.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class6::c_M66Learn;
using Class6::c_M66Manager;
using Class6::IntegerGameChar;
using Class6::integerJump;
using Class6::IntegerQuestion;
using Class6::Operators;
using numbers_test::logCount;
using numbers_test::pressButton;

constexpr const char* kPlain = "Integers_3D";
constexpr const char* kAr = "Integers_AR";

class IntegerLine : public ::testing::Test {
  protected:
    // The shared random generator gets the same seed before each test, so a failure can be
    // repeated with the same numbers.
    void SetUp() override {
        registerIntegerLine(engine::registry());
        engine::random().seed(66);
        ASSERT_TRUE(a.addChapter("class6/integers"));
        a.stubScenes({"MainHomeMenu"});
    }
    // Has to run before `m` or `player` is used. An ASSERT that fails in here ends only this
    // helper, not the calling test.
    void openGame(const char* scene = kPlain) {
        ASSERT_TRUE(a.open(scene));
        a.frames(2);
        m = a.object("GameManager")->getComponent<c_M66Manager>();
        ASSERT_NE(m, nullptr);
        player = a.object("Character")->getComponent<integerJump>();
        ASSERT_NE(player, nullptr);
    }
    // Presses Left or Right and lets the walk end.
    void walk(const char* button, float seconds = 1.2f) {
        // The default wait is a little longer than the one second a walk takes, so currentIndex
        // already names the new point on return.
        pressButton(a, button);
        a.seconds(seconds);
    }
    // Walks the character from where it stands to the point of `n`.
    void walkTo(int n) {
        while (player->currentIndex < n + 7) walk("RightButton");
        while (player->currentIndex > n + 7) walk("LeftButton");
        // Point indexes run from 0 to 14, so integer n sits at n + 7: -7 at 0, 0 at 7 and 7 at 14.
        // Keep n within -7 to 7, because presses past an end are ignored and the loops above would
        // then never finish.
        ASSERT_EQ(standsOn(), n);
    }
    // Reads the integer stored on the point itself and does not work it out from the index, so a
    // wrongly numbered point is noticed.
    int standsOn() {
        return m->pointsComponent->pointsholder[static_cast<size_t>(player->currentIndex)]
            ->getComponent<IntegerGameChar>()
            ->_Char;
    }
    float x() { return player->transform().position().x; }
    std::string question() { return m->questionText->text; }
    std::string verdict() { return m->resultText->text; }
    // Counts an object as hidden when one of its parents is inactive, not only when its own flag
    // is off.
    bool shown(const char* name) { return a.object(name)->activeInHierarchy(); }
    // Counts only entries that carry this game's id and chapter name and the given outcome.
    int journaled(bool won) {
        int n = 0;
        for (const auto& e : a.journal())
            if (e.gameId == "60416" && e.chapterName == "Integers" && e.won == won) ++n;
        return n;
    }
    // Builds the text from the manager's numbers, which shows that the panel and the numbers
    // agree. The format itself is tested against fixed strings elsewhere.
    std::string expectedQuestion() const {
        return IntegerQuestion{m->num1, m->num2, m->sign, m->result}.question();
    }

    kit_test::ActivityHarness a;
    c_M66Manager* m = nullptr;
    integerJump* player = nullptr;
};

TEST_F(IntegerLine, TheLineHasAPointPerLabelEachWithItsIntegerAndTheCharacterStartsOnZero) {
    openGame();
    const auto& points = m->pointsComponent->pointsholder;
    ASSERT_EQ(points.size(), 15u);
    engine::GameObject* holder = a.object("PointsHolder");
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // The fifteen points take the integers in order, so index 0 is -7 and index 14 is 7.
        const int n = static_cast<int>(i) - 7;
        ASSERT_TRUE(points[i]);
        EXPECT_EQ(points[i]->getComponent<IntegerGameChar>()->_Char, n);
        EXPECT_EQ(points[i]->parent(), holder);
        const engine::Vector3 p = points[i]->transform().position();
        EXPECT_NEAR(p.x, m->pointsComponent->startpos.x + static_cast<float>(i) * m->pointsComponent->gap,
                    1e-4f);
        engine::GameObject* label = a.object("Label" + std::to_string(i));
        EXPECT_EQ(label->getComponent<engine::TextMesh>()->text, std::to_string(n));
        // Each label hangs one unit below its point at the same x.
        EXPECT_NEAR(label->transform().position().y, p.y - 1.f, 1e-4f);
        EXPECT_NEAR(label->transform().position().x, p.x, 1e-4f);
    }
    EXPECT_EQ(player->currentIndex, 7);
    EXPECT_EQ(standsOn(), 0);
    EXPECT_NEAR(x(), points[7]->transform().position().x, 1e-4f);
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->scoreText->text, "0");
    EXPECT_EQ(m->livesText->text, "3");
    EXPECT_EQ(question(), expectedQuestion());
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_FALSE(shown("GameOverPanel"));
}

// The texts are checked on fixed questions and the ranges on many drawn ones. No scene is needed,
// since the draw is a free function.
TEST_F(IntegerLine, QuestionsKeepTheResultOnTheLineAndReadWithTheirSigns) {
    struct Text {
        IntegerQuestion q;
        const char* question;
        const char* solved;
    };
    // Both operands stand in brackets whatever their sign, while the result does not. The third
    // question shows that the second number may lie beyond the line as long as the result stays on
    // it.
    const Text texts[] = {
        {{-3, -5, Operators::minus, 2}, "(-3) - (-5) = ?", "(-3) - (-5) = 2"},
        {{-3, 5, Operators::plus, 2}, "(-3) + (5) = ?", "(-3) + (5) = 2"},
        {{7, -14, Operators::plus, -7}, "(7) + (-14) = ?", "(7) + (-14) = -7"},
        {{0, 0, Operators::minus, 0}, "(0) - (0) = ?", "(0) - (0) = 0"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(t.q.question(), t.question);
        EXPECT_EQ(t.q.solved(), t.solved);
    }

    std::set<std::pair<int, int>> seen;  // (sign, num2) at num1 = 7
    std::set<int> firsts, results;
    // Only questions starting with 7 feed `seen`, so many draws are needed: if the fifteen first
    // numbers come up equally often, about 1333 of 20000 start with 7, to cover 30 pairs.
    for (int i = 0; i < 20000; ++i) {
        const IntegerQuestion q = Class6::drawIntegerQuestion();
        ASSERT_TRUE(q.num1 >= -7 && q.num1 <= 7) << q.question();
        ASSERT_EQ(q.result, q.sign == Operators::plus ? q.num1 + q.num2 : q.num1 - q.num2);
        ASSERT_TRUE(q.result >= -7 && q.result <= 7) << q.question();
        firsts.insert(q.num1);
        results.insert(q.result);
        if (q.num1 == 7) seen.insert({static_cast<int>(q.sign), q.num2});
    }
    EXPECT_EQ(firsts.size(), 15u);
    EXPECT_EQ(results.size(), 15u);
    // With 7 first: plus takes -14..0, minus 0..14, each end reached.
    EXPECT_EQ(seen.size(), 30u);
    // In these pairs plus is 0 and minus is 1. 7 + b stays within -7 to 7 for b from -14 to 0 and
    // 7 - b for b from 0 to 14, 15 values each, which makes 30.
    EXPECT_TRUE(seen.count({0, -14}) && seen.count({0, 0}) && seen.count({1, 0}) && seen.count({1, 14}));
}

// A press fixes nextIndex at once, but currentIndex follows only when the walk ends. The test
// looks at the state in the middle of a walk and again after it.
TEST_F(IntegerLine, AWalkTakesOneSecondAlongXOnlyAndIgnoresPressesDuringItAndPastTheEnds) {
    openGame();
    engine::Animator* animator = a.object("Model")->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const engine::Vector3 from = player->transform().position();
    const float gap = m->pointsComponent->gap;

    pressButton(a, "RightButton");
    a.frames();
    EXPECT_TRUE(animator->getBool("Walk"));
    EXPECT_EQ(player->nextIndex, 8);
    pressButton(a, "RightButton");  // during the walk: nothing
    // Had either press been taken or queued, the character would not end one point to the right.
    pressButton(a, "LeftButton");
    a.seconds(0.5f);
    // About half the walk is done here. The wide band allows for frame steps without accepting a
    // character that jumps or has not moved.
    EXPECT_GT(x(), from.x + 0.3f * gap);
    EXPECT_LT(x(), from.x + 0.7f * gap);
    EXPECT_EQ(player->currentIndex, 7) << "the point counts once the walk has ended";
    a.seconds(0.6f);
    EXPECT_EQ(player->currentIndex, 8);
    // The walk's progress is back at 0, ready for the next walk.
    EXPECT_EQ(player->t, 0.f);
    EXPECT_FALSE(animator->getBool("Walk"));
    EXPECT_NEAR(x(), from.x + gap, 1e-4f);
    // Compared exactly, because a walk changes x and must leave y and z untouched.
    EXPECT_EQ(player->transform().position().y, from.y);
    EXPECT_EQ(player->transform().position().z, from.z);
    EXPECT_EQ(standsOn(), 1);

    // Walks turn the character; in the plain scene its model is not turned on its own.
    const engine::Quaternion modelBefore = a.object("Model")->transform().localRotation;
    walk("LeftButton");
    EXPECT_EQ(standsOn(), 0);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(engine::Quaternion::dot(player->transform().rotation(),
                                                 engine::Quaternion::euler({0.f, 180.f, 0.f}))),
                1.f, 1e-4f);
    EXPECT_NEAR(std::abs(engine::Quaternion::dot(a.object("Model")->transform().localRotation, modelBefore)),
                1.f, 1e-4f);

    // Past either end, and any other button value: nothing.
    walkTo(7);
    const float right = x();
    pressButton(a, "RightButton");
    // Values other than the two the buttons send must not start a walk. They are passed straight
    // to the method, since no button gives them.
    player->f_GetTargetTransform(3);
    player->f_GetTargetTransform(0);
    // Waits longer than a walk, so one that started wrongly would have moved the character by now.
    a.seconds(1.2f);
    EXPECT_EQ(standsOn(), 7);
    EXPECT_EQ(x(), right);
    walkTo(-7);
    pressButton(a, "LeftButton");
    a.seconds(1.2f);
    EXPECT_EQ(standsOn(), -7);
    EXPECT_NEAR(x(), m->pointsComponent->startpos.x, 1e-4f);
}

TEST_F(IntegerLine, ARightAnswerScoresShowsTheSolvedSumAndTheNextQuestionComesASecondLater) {
    openGame();
    // The answer and the solved text are kept from before the submit, because the next question
    // overwrites the manager's numbers.
    const int right = m->result;
    const std::string solved = IntegerQuestion{m->num1, m->num2, m->sign, m->result}.solved();
    walkTo(right);
    pressButton(a, "SubmitButton");
    a.frames();
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_EQ(m->resultText->color, engine::Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(question(), solved);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(m->scoreText->text, "1");
    EXPECT_EQ(journaled(true), 1);
    ASSERT_FALSE(a.journal().empty());
    EXPECT_TRUE(a.journal().front().posted);

    // A second submit while the verdict shows counts for nothing; walking still works.
    pressButton(a, "SubmitButton");
    pressButton(a, "LeftButton");
    a.seconds(0.5f);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(journaled(true), 1);
    EXPECT_TRUE(shown("ResultPanel"));

    // 0.5 and 0.7 seconds together pass the verdict's second, so the next question is up.
    a.seconds(0.7f);
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_EQ(player->currentIndex, 7) << "the next question puts the character back on 0";
    EXPECT_NEAR(x(), m->pointsComponent->pointsholder[7]->transform().position().x, 1e-4f);
    EXPECT_EQ(question(), expectedQuestion());
    EXPECT_EQ(m->lives, 3);

    // The next answer is judged again and reported; only the scene's first report is posted.
    walkTo(m->result == 7 ? 6 : m->result + 1);
    pressButton(a, "SubmitButton");
    a.frames();
    EXPECT_EQ(verdict(), "WRONG");
    EXPECT_EQ(m->resultText->color, engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(m->lives, 2);
    EXPECT_EQ(m->livesText->text, "2");
    EXPECT_EQ(m->score, 1);
    ASSERT_EQ(journaled(false), 1);
    // Unlike the first answer's entry, this one is in the journal but was not posted.
    EXPECT_FALSE(a.journal().back().posted);
}

TEST_F(IntegerLine, TheNextQuestionPutsACharacterStillWalkingBackOnZero) {
    openGame();
    // Starts away from 0, so that a return to 0 can be told from not having moved.
    walk("LeftButton");
    pressButton(a, "SubmitButton");  // right or wrong, a life is left: the next question comes
    a.seconds(0.7f);
    // The walk starts 0.7 seconds into the verdict, so it is about 0.3 seconds under way when the
    // next question arrives.
    pressButton(a, "RightButton");
    a.seconds(0.4f);  // the next question comes while the character walks
    ASSERT_FALSE(shown("ResultPanel"));
    const float zero = m->pointsComponent->pointsholder[7]->transform().position().x;
    EXPECT_FALSE(player->walking());
    EXPECT_FALSE(a.object("Model")->getComponent<engine::Animator>()->getBool("Walk"));
    // The three rounds cover 1.2 seconds, longer than the rest of the broken-off walk. If it were
    // still running, it would pull the character away from 0 in one of them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(player->currentIndex, 7);
        EXPECT_NEAR(x(), zero, 1e-4f) << "frame " << i;
        a.seconds(0.4f);
    }
    walk("RightButton");
    EXPECT_EQ(standsOn(), 1) << "the next walk starts from 0";
}

TEST_F(IntegerLine, ASubmitWithoutWalkingAnswersZero) {
    openGame();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Questions whose answer is 0 and one whose answer is not.
        m->num1 = 3;
        // 3 - 3 = 0 matches the point the character starts on, while 3 - 4 = -1 does not.
        m->num2 = round == 0 ? 3 : 4;
        m->sign = Operators::minus;
        m->result = m->num1 - m->num2;
        // The numbers were set by hand, so the shown question has to be written again from them.
        m->AssignText();
        const int score = m->score, lives = m->lives;
        pressButton(a, "SubmitButton");
        a.frames();
        EXPECT_EQ(verdict(), round == 0 ? "CORRECT" : "WRONG");
        EXPECT_EQ(m->score, score + (round == 0 ? 1 : 0));
        EXPECT_EQ(m->lives, lives - (round == 0 ? 0 : 1));
        // Lets the verdict pass, as a submit during it would not count in the next round. The
        // question drawn meanwhile is replaced by the numbers set above.
        a.seconds(1.2f);
    }
}

TEST_F(IntegerLine, TheLastLifeEndsTheGameUntilRestartStartsAFreshOne) {
    openGame();
    for (int i = 0; i < 3; ++i) {
        // One below the right answer, or -6 when the answer is -7, so the walk stays on the line
        // and the answer is wrong.
        walkTo(m->result == -7 ? -6 : m->result - 1);
        pressButton(a, "SubmitButton");
        a.frames();
        EXPECT_EQ(verdict(), "WRONG");
        // There is no wait after the third answer, because the game over panel has to be up
        // straight away.
        if (i < 2) a.seconds(1.2f);
    }
    EXPECT_EQ(m->lives, 0);
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("GameUI"));
    const std::string last = question();
    a.seconds(3.f);
    // In play this key asks for a new question, so it must have no effect once the game is over.
    a.harness().pressKey(engine::KeyCode::Space);
    a.frames();
    EXPECT_EQ(question(), last) << "no further question after the game is over";
    EXPECT_TRUE(shown("GameOverPanel"));
    // Called directly, so that the manager itself has to refuse the answer, whatever the button
    // does.
    m->f_Submit();
    EXPECT_EQ(journaled(false), 3) << "no answer after the game is over";
    EXPECT_EQ(m->lives, 0);

    pressButton(a, "RestartButton");
    a.frames();
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_TRUE(shown("GameUI"));
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->livesText->text, "3");
    EXPECT_EQ(player->currentIndex, 7);
    // A full right answer shows that the new game takes walks and submits again, not only that the
    // counters were reset.
    walkTo(m->result);
    pressButton(a, "SubmitButton");
    a.frames();
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_EQ(m->score, 1);
}

TEST_F(IntegerLine, SpaceAsksANewQuestionAndLeavesTheCharacterWhereItStands) {
    openGame();
    walk("RightButton");
    walk("RightButton");
    std::set<std::string> asked{question()};
    for (int i = 0; i < 10; ++i) {
        a.harness().pressKey(engine::KeyCode::Space);
        a.frames();
        EXPECT_EQ(question(), expectedQuestion());
        asked.insert(question());
    }
    // The set holds at most 11 texts, the first question and ten more. Random draws may repeat, so
    // only more than 5 are asked for.
    EXPECT_GT(asked.size(), 5u);
    // Unlike the question that follows a verdict, this one does not put the character back on 0.
    EXPECT_EQ(standsOn(), 2);
}

TEST_F(IntegerLine, TheArGameTurnsTheModelToFaceEachWalk) {
    openGame(kAr);
    // The AR target has to be found before the walks begin.
    a.findTarget("integers");
    a.frames(2);
    engine::Transform& model = a.object("Model")->transform();
    // The rotations differ by half a turn about the first axis, one for each direction of walking.
    const std::pair<const char*, engine::Vector3> walks[] = {{"RightButton", {-180.f, -90.f, 90.f}},
                                                             {"LeftButton", {0.f, -90.f, 90.f}}};
    for (const auto& [button, euler] : walks) {
        SCOPED_TRACE(button);
        walk(button);
        EXPECT_NEAR(std::abs(engine::Quaternion::dot(model.rotation(), engine::Quaternion::euler(euler))),
                    1.f, 1e-4f);
        // The model's face looks the way it walked.
        const float facing = model.forward().x;
        EXPECT_NEAR(facing, std::string(button) == "RightButton" ? 1.f : -1.f, 1e-3f);
    }
    // One walk right and one left cancel out, so the character is on 0 again.
    EXPECT_EQ(standsOn(), 0);
}

TEST_F(IntegerLine, TheLearnPanelShowsTheRuleOfEachCombinationOnlyOnCheck) {
    ASSERT_TRUE(a.open("Integers"));
    pressButton(a, "LearnButton");
    a.frames();
    ASSERT_TRUE(shown("LearnPanel"));
    c_M66Learn* learn = a.object("Learn")->getComponent<c_M66Learn>();
    ASSERT_NE(learn, nullptr);
    // The panel opens with both numbers positive, a plus sign and no rule. The first row below
    // matches this and needs no toggles.
    EXPECT_EQ(learn->num1text->text, "Positive");
    EXPECT_EQ(learn->signtext->text, "+");
    EXPECT_EQ(learn->num2text->text, "Positive");
    EXPECT_EQ(learn->ruleText->text, "");

    // Shared by the two additions of numbers with different signs, whichever of them is the
    // negative one.
    const std::string mixed =
        "Subtract the absolute value of the smaller integer from the greater integer. The sign of the answer "
        "will be the sign of the larger integer given.";
    struct Row {
        bool firstNegative, minus, secondNegative;
        const char* label;
        std::string rule;
    };
    // The eight rows are all the combinations of two signs and an operator. The rule texts are
    // compared in full, punctuation included.
    const Row rows[] = {
        {false, false, false, "+ve + +ve",
         "Add the absolute value of first integer to the absolute value of second integer."},
        {false, true, false, "+ve - +ve", "Subtract second integer from the first integer."},
        {false, false, true, "+ve + -ve", mixed},
        {false, true, true, "+ve - -ve",
         "Add the first integer to absolute value of second integer. The sign will be positive."},
        {true, false, false, "-ve + +ve", mixed},
        {true, true, false, "-ve - +ve",
         "Add the absolute values of both integers. The sign of the result will be negative"},
        {true, false, true, "-ve + -ve",
         "Add the absolute values of both the integers and the sign of the result will be negative."},
        {true, true, true, "-ve - -ve",
         "Subtract the absolute value of the first integer from the absolute value of the second integer. "
         "The "
         "sign will be negative if absolute value of first integer is greater than the absolute value of "
         "second "
         "integer"},
    };
    // The boxes keep their state from row to row, so only those that differ are pressed. Going
    // from the third row to the fourth flips the sign alone, from the fourth to the fifth all
    // three.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Toggle each box to the row's value; every toggle clears the shown rule.
        const std::pair<const char*, bool> boxes[] = {
            {"FirstButton", r.firstNegative != (learn->num1text->text == "Negative")},
            {"SignButton", r.minus != (learn->signtext->text == "-")},
            {"SecondButton", r.secondNegative != (learn->num2text->text == "Negative")}};
        for (const auto& [box, flip] : boxes) {
            if (!flip) continue;
            pressButton(a, box);
            a.frames();
            EXPECT_EQ(learn->ruleText->text, "") << box;
        }
        EXPECT_EQ(learn->num1text->text, r.firstNegative ? "Negative" : "Positive");
        EXPECT_EQ(learn->signtext->text, r.minus ? "-" : "+");
        EXPECT_EQ(learn->num2text->text, r.secondNegative ? "Negative" : "Positive");
        // Counted before the press, so the check is for exactly one new log line with this row's
        // label.
        const int logged = logCount(a, r.label);
        pressButton(a, "CheckRuleButton");
        a.frames();
        EXPECT_EQ(learn->ruleText->text, r.rule);
        EXPECT_EQ(logCount(a, r.label), logged + 1);
    }
    // The last row left both numbers negative, so reading \"Negative\" afterwards shows that the
    // value 4 changed no box.
    learn->f_ChangeNum(4);
    EXPECT_EQ(learn->ruleText->text, "") << "any other value only clears the rule";
    EXPECT_EQ(learn->num1text->text, "Negative");
    pressButton(a, "CloseLearnButton");
    a.frames();
    EXPECT_FALSE(shown("LearnPanel"));
}

TEST_F(IntegerLine, TheMenuOpensBothGames) {
    for (const auto& [button, scene] : {std::pair{"PlayButton", kPlain}, std::pair{"PlayARButton", kAr}}) {
        // The menu is opened afresh for each button, since the press before it has left for a game
        // scene.
        ASSERT_TRUE(a.open("Integers"));
        pressButton(a, button);
        a.seconds(0.5f);
        EXPECT_EQ(a.activeScene(), scene);
        ASSERT_NE(a.object("GameManager"), nullptr);
    }
}

}  // namespace

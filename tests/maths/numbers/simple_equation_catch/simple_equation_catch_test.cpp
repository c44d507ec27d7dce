/*
 * Plays the equation game through the harness: numbers fall past or into a basket, and the tests
 * read back score, lives, release timing and posted results. A small parser evaluates the bank
 * equations from their text, so the stored solutions are checked against an independent reading.
 * Game tests begin with play, which presses the menu buttons and waits until the manager in `m`
 * has run; after that, numbers can be placed above the basket and frames stepped until one is
 * judged. The step-by-step lesson has its own manager and does not use `m`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/ar/ar_driver.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/simple_equation_catch/register_simple_equation_catch.h"
#include "maths/numbers/simple_equation_catch/simple_equation_catch.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class7::c_GameManager;
using Class7::c_SELearnManager;
using Class7::c_Valuescript;
using numbers_test::postsOf;
using numbers_test::pressButton;

constexpr const char* kTarget = "simple_equations";

// Reads one side of a bank equation at a value of its letter: whole numbers, one letter, + and -,
// a factor written before a letter or a bracket.
class Side {
  public:
    // Keeps its own copy of the text, so it can be built from a temporary substring.
    Side(const std::string& text, double value) : s_(text), v_(value) {}
    // The whole text must be used up: "x3" stops before the 3 and gives nothing. The position is
    // not reset, so an object can be read only once.
    std::optional<double> read() {
        auto r = sum();
        if (!r || i_ != s_.size()) return std::nullopt;
        return r;
    }

  private:
    // Works from left to right, so 9-2-3 is (9-2)-3 = 4. A failed term makes the whole sum fail.
    std::optional<double> sum() {
        auto r = product();
        while (r && i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
            const char op = s_[i_++];
            auto t = product();
            if (!t) return std::nullopt;
            r = op == '+' ? *r + *t : *r - *t;
        }
        return r;
    }
    std::optional<double> product() {
        // A leading minus negates the whole product that follows. At x = -4, -4(2+x) is -(4 * -2)
        // = 8. This also reads a plain negative number such as the right side of 5m+7=-23.
        if (i_ < s_.size() && s_[i_] == '-') {
            ++i_;
            auto r = product();
            return r ? std::optional<double>(-*r) : std::nullopt;
        }
        auto r = factor();
        // Multiplication has no sign: a letter or an opening bracket right after a factor
        // continues the product, as in 3x or 5(x-4).
        while (r && i_ < s_.size() && (std::isalpha(static_cast<unsigned char>(s_[i_])) || s_[i_] == '(')) {
            auto t = factor();
            if (!t) return std::nullopt;
            r = *r * *t;
        }
        return r;
    }
    std::optional<double> factor() {
        if (i_ >= s_.size()) return std::nullopt;
        // A bracket holds a full sum, so brackets can be nested. A missing closing bracket gives
        // nothing.
        if (s_[i_] == '(') {
            ++i_;
            auto r = sum();
            if (!r || i_ >= s_.size() || s_[i_] != ')') return std::nullopt;
            ++i_;
            return r;
        }
        // Every letter takes the same value, so an equation with two different letters would not
        // be noticed. The cast is needed because isalpha is undefined for negative char values.
        if (std::isalpha(static_cast<unsigned char>(s_[i_]))) {
            ++i_;
            return v_;
        }
        if (!std::isdigit(static_cast<unsigned char>(s_[i_]))) return std::nullopt;
        // Digits build up from the left: for "11", n goes from 0 to 1 to 11. Spaces are not
        // accepted anywhere.
        double n = 0;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
            n = n * 10 + (s_[i_++] - '0');
        return n;
    }
    std::string s_;
    double v_;
    size_t i_ = 0;
};

// Left minus right at a value of the letter; nothing for a text that does not read.
std::optional<double> gap(const std::string& equation, double value) {
    // Splits at the first '='. A second one would land in the right side, which then does not
    // read, so the result is nothing.
    const size_t eq = equation.find('=');
    if (eq == std::string::npos) return std::nullopt;
    auto l = Side(equation.substr(0, eq), value).read();
    auto r = Side(equation.substr(eq + 1), value).read();
    if (!l || !r) return std::nullopt;
    return *l - *r;
}

class SimpleEquationCatch : public ::testing::Test {
  protected:
    void SetUp() override {
        registerSimpleEquationCatch(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/simple_equations"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("SimpleEquations"));
    }
    // The flag is static and outlives the test, so it is cleared here even when a failed assertion
    // ends a test early.
    void TearDown() override { engine::ArDriver::setFoundAtStart(false); }
    void play(bool ar = false) {
        // The mode has to be chosen before Play is pressed, as Play starts the game.
        if (ar) pressButton(a, "ArToggle");
        pressButton(a, "PlayButton");
        started();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->basketscript);
        ASSERT_EQ(m->g_ValueArray.size(), 10u);
    }
    // The copied game has run its first frame.
    void started() {
        // The manager is looked up again in each frame, since it appears only after Play. A set
        // basketscript marks its first frame as done. After ten frames the search ends and the
        // assertions in play report what is missing.
        for (int i = 0; i < 10; ++i) {
            a.frames();
            engine::GameObject* o = a.world().find("GameManager");
            m = o ? o->getComponent<c_GameManager>() : nullptr;
            if (m && m->basketscript) return;
        }
    }
    // The basket lets every falling number through.
    void basketOpen(bool open) { a.object("Basket")->getComponent<engine::BoxCollider>()->setEnabled(!open); }
    int showing() const {
        int n = 0;
        for (auto& v : m->g_ValueArray) n += v->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // The index changes with every question, so the result must not be kept across a judgement.
    int solution() const { return m->g_Equation[static_cast<size_t>(m->index)].solution; }
    // A hidden number of `value` set down just above the basket, falling into it.
    c_Valuescript* dropInto(int value, float dx = 0.f) {
        for (auto& v : m->g_ValueArray) {
            // Only hidden numbers are taken, so those already falling are left alone.
            if (v->gameObject().activeSelf()) continue;
            v->set_g_value(value);
            const engine::Vector3 b = m->Basket->transform().position();
            // Placed 1.5 above the basket, a number falling at 1.5 a second arrives in about a
            // second. One released at height 9 needs around eight seconds to reach the basket at
            // -3.33, so the placed one gets there first.
            v->gameObject().transform().setPosition({b.x + dx, b.y + 1.5f, 0.f});
            v->gameObject().setActive(true);
            return v.get();
        }
        ADD_FAILURE() << "no hidden number";
        return nullptr;
    }
    // Drops a right or a wrong number and waits for its judgement.
    void judge(bool right) {
        // A right catch adds a point and a wrong one takes a life, so the sum changes either way
        // and one value tells that a judgement was made.
        const int before = m->score + m->lives;
        const int s = solution();
        // Each equation has a single solution, so one more than it is sure to be wrong.
        dropInto(right ? s : s + 1);
        // The limit of 120 frames turns a catch that is never judged into a failure instead of an
        // endless loop.
        for (int i = 0; i < 120 && m->score + m->lives == before; ++i) a.frames();
        ASSERT_NE(m->score + m->lives, before) << "no judgement";
    }
    std::string uiText(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }

    kit_test::ActivityHarness a;
    c_GameManager* m = nullptr;
};

TEST_F(SimpleEquationCatch, EveryBankEquationIsSolvedByItsSolutionAlone) {
    play();
    ASSERT_EQ(m->g_Equation.size(), 15u);
    EXPECT_EQ(m->g_Equation[0].equation, "3x+5=11");
    EXPECT_EQ(m->g_Equation[5].equation, "5m+7=-23");
    EXPECT_EQ(m->g_Equation[14].equation, "-4(2+x)=8");
    for (const Class7::EquationDB& e : m->g_Equation) {
        // Two points fix a straight line. For 3x+5=11 the gap is -6 at 0 and -3 at 1, so it rises
        // by 3 and the root is 6 / 3 = 2. An equation that does not parse fails the assertion
        // below and is not passed over.
        auto at0 = gap(e.equation, 0), at1 = gap(e.equation, 1), atSolution = gap(e.equation, e.solution);
        ASSERT_TRUE(at0 && at1 && atSolution) << e.equation;
        // Linear in its letter with one root, which is the stored solution.
        ASSERT_NE(*at1 - *at0, 0.0) << e.equation;
        EXPECT_DOUBLE_EQ(-*at0 / (*at1 - *at0), e.solution) << e.equation;
        EXPECT_DOUBLE_EQ(*atSolution, 0.0) << e.equation;
    }
}

TEST_F(SimpleEquationCatch, AQuestionShowsItsEquationAndHoldsItsAnswer) {
    play();
    // With the basket open nothing is caught, so questions change only through ResetGame.
    basketOpen(true);
    for (int q = 0; q < 20; ++q) {
        EXPECT_EQ(m->g_equationField->text, m->g_Equation[static_cast<size_t>(m->index)].equation);
        int right = 0;
        for (auto& v : m->g_ValueArray) {
            // Several numbers may carry the right value; at least one must, or the question could
            // not be answered.
            right += v->g_value() == solution() ? 1 : 0;
            EXPECT_EQ(v->g_ValueText->text, std::to_string(v->g_value()));
        }
        EXPECT_GE(right, 1);
        m->ResetGame();
        a.frames();
    }
    // Twenty new questions have gone by without touching score or lives, so ResetGame changes the
    // question only.
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 0");
    EXPECT_EQ(uiText("LivesText"), "LIVES : 3");
}

TEST_F(SimpleEquationCatch, ReleasesOnTheFirstFrameThenEveryTwoSecondsInSlotOrder) {
    play();
    basketOpen(true);
    // A copy of the slots in their order before the releases.
    const std::vector<engine::Ref<c_Valuescript>> order = m->g_ValueArray;
    EXPECT_EQ(showing(), 1);
    EXPECT_TRUE(order[0]->gameObject().activeSelf());
    // The tolerance leaves room for the little a number falls within the frame of its release.
    EXPECT_NEAR(order[0]->transform().position().y, 9.f, 0.1f);
    // The count is the slot whose turn is next: slot 0 is out, so slot 1 follows.
    EXPECT_EQ(m->count, 1);
    // Stops just short of the two seconds, then steps just past them, which pins the release
    // between 1.9 and 2.1.
    a.seconds(1.9f);
    EXPECT_EQ(showing(), 1);
    a.seconds(0.2f);
    EXPECT_EQ(showing(), 2);
    EXPECT_TRUE(order[1]->gameObject().activeSelf());
    for (auto& v : m->g_ValueArray) {
        const engine::Vector3 p = v->transform().position();
        EXPECT_LE(std::fabs(p.x), 8.5f);
        EXPECT_FLOAT_EQ(p.z, 0.f);
    }
    // At 1.5 a second a number is gone before ten releases come round: at most five in the air.
    int most = 0;
    // Samples thirty seconds, long enough to go through the ten slots and start again at the
    // first.
    for (int i = 0; i < 60; ++i) {
        a.seconds(0.5f);
        most = std::max(most, showing());
    }
    EXPECT_EQ(most, 5);
    // Numbers that fall past the basket cost nothing; only a catch changes lives or score.
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
}

TEST_F(SimpleEquationCatch, ABusySlotIsTriedAgainTwoSecondsLater) {
    play();
    basketOpen(true);
    ASSERT_EQ(m->count, 1);
    c_Valuescript* busy = m->g_ValueArray[1].get();
    // A number falls only while its own flag is set, so clearing it leaves this one hanging and
    // keeps slot 1 occupied.
    busy->_TrackFound = false;  // held in the air
    busy->gameObject().transform().setPosition({0.f, 4.f, 0.f});
    busy->gameObject().setActive(true);
    a.seconds(2.1f);
    // The turn at two seconds found slot 1 taken and did not skip to slot 2. The two showing are
    // slot 0's number and the one held here.
    EXPECT_EQ(m->count, 1);
    EXPECT_EQ(showing(), 2);
    EXPECT_FLOAT_EQ(busy->transform().position().y, 4.f);
    busy->gameObject().setActive(false);
    a.seconds(2.f);
    // The next turn comes at four seconds, just before this point at about 4.1. The freed slot is
    // used from the release height and the count moves on.
    EXPECT_EQ(m->count, 2);
    EXPECT_TRUE(busy->gameObject().activeSelf());
    EXPECT_NEAR(busy->transform().position().y, 9.f, 0.1f);
}

TEST_F(SimpleEquationCatch, ACatchIsJudgedByValueAndANewQuestionFollows) {
    struct Case {
        bool right;
        const char* score;
        const char* lives;
    } cases[] = {{true, "SCORE : 1", "LIVES : 3"}, {false, "SCORE : 0", "LIVES : 2"}};
    for (const Case& c : cases) {
        play();
        // A distractor of the right value counts: any number of that value will do.
        judge(c.right);
        EXPECT_EQ(uiText("ScoreText"), c.score);
        EXPECT_EQ(uiText("LivesText"), c.lives);
        // The flag is cleared after judging, which lets the basket take the next number.
        EXPECT_FALSE(m->basketscript->iscollected);
        // The new question's first number follows on the next frame.
        EXPECT_LE(showing(), 1);
        a.frames();
        EXPECT_EQ(showing(), 1);
        // A new question starts again at slot 0, so after its first release the count is 1 once
        // more.
        EXPECT_EQ(m->count, 1);
        // Going back to the menu lets the next case press Play and begin with a new score and
        // three lives.
        pressButton(a, "MenuButton");
        a.frames();
    }
}

TEST_F(SimpleEquationCatch, TwoNumbersInOneFrameMakeOneCatch) {
    play();
    basketOpen(true);
    a.frames();
    const int s = solution();
    // Both start at the same height on either side of the centre, so they reach the basket in the
    // same frame.
    dropInto(s, -0.9f);
    dropInto(s + 1, 0.9f);
    basketOpen(false);
    a.seconds(1.5f);
    // Points won plus lives lost is the number of judgements. Either number may be the one caught,
    // so only the total is checked.
    EXPECT_EQ(m->score + (3 - m->lives), 1);
}

TEST_F(SimpleEquationCatch, TwentiethRightCatchPostsAWinOnceAndPlayGoesOn) {
    play();
    for (int i = 0; i < 19; ++i) judge(true);
    // Nothing is reported up to nineteen, so the entry that follows belongs to the twentieth
    // catch.
    EXPECT_TRUE(a.journal().empty());
    judge(true);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "70414");
    EXPECT_EQ(a.journal()[0].chapterName, "Simple Equations");
    judge(true);
    EXPECT_EQ(m->score, 21);
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 21");
    EXPECT_EQ(a.journal().size(), 1u);
    // Lost afterwards: the poster has sent its one result.
    for (int i = 0; i < 3; ++i) judge(false);
    EXPECT_EQ(postsOf(a, true), 1);
    EXPECT_EQ(postsOf(a, false), 0);
}

TEST_F(SimpleEquationCatch, NoLivesStopsTheGameUntilTryAgain) {
    play();
    for (int i = 0; i < 3; ++i) judge(false);
    EXPECT_EQ(uiText("LivesText"), "LIVES : 0");
    a.frames();
    EXPECT_TRUE(a.object("GameOverPanel")->activeInHierarchy());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // Stopped: nothing is released and a catch is not judged (what falls goes on falling).
    const int count = m->count;
    // The basket still takes this right number and marks it as collected, but the stopped game
    // leaves it there unjudged, so the score stays 0.
    c_Valuescript* caught = dropInto(solution());
    // Five seconds cover two release intervals, so a timer still running would have moved the
    // count.
    a.seconds(5.f);
    EXPECT_EQ(m->count, count);
    EXPECT_TRUE(m->basketscript->iscollected);
    EXPECT_EQ(m->basketscript->collected.get(), caught);
    EXPECT_EQ(m->score, 0);
    pressButton(a, "RetryButton");
    a.frames();
    EXPECT_FALSE(a.object("GameOverPanel")->activeInHierarchy());
    EXPECT_EQ(uiText("LivesText"), "LIVES : 3");
    EXPECT_EQ(uiText("ScoreText"), "SCORE : 0");
    EXPECT_EQ(showing(), 1);
    // A later win goes nowhere: the scene's one result was the loss.
    for (int i = 0; i < 20; ++i) judge(true);
    EXPECT_EQ(postsOf(a, false), 1);
    EXPECT_EQ(postsOf(a, true), 0);
}

TEST_F(SimpleEquationCatch, BasketMovesSidewaysOnlyAndStaysInsideTheEdges) {
    play();
    engine::Transform& basket = m->Basket->transform();
    // The drag aims well above the basket, yet only x may follow and the height must remain -3.33.
    a.dragObjectTo("Basket", {5.f, 2.f, 0.f});
    EXPECT_NEAR(basket.position().x, 5.f, 0.05f);
    EXPECT_FLOAT_EQ(basket.position().y, -3.33f);
    EXPECT_FLOAT_EQ(basket.position().z, 0.f);
    // Both edges are tried. Below, x is multiplied by the sign of the edge, so one limit serves
    // both sides: the basket must end between 6 and 8.5 from the centre.
    for (float edge : {12.f, -12.f}) {
        a.dragObjectTo("Basket", {edge, -6.f, 0.f});
        const float x = basket.position().x;
        EXPECT_LT(std::fabs(x), 8.5f);
        // Left at its last place inside, short of the edge it was dragged past.
        EXPECT_GT(x * (edge > 0 ? 1.f : -1.f), 6.f);
        EXPECT_FLOAT_EQ(basket.position().y, -3.33f);
    }
}

TEST_F(SimpleEquationCatch, ArGameWaitsForThePrintAndPausesWhileItIsLost) {
    play(true);
    EXPECT_FALSE(m->_TrackFound);
    // Longer than one release interval, so it is the missing print that holds the first number
    // back.
    a.seconds(3.f);
    EXPECT_EQ(showing(), 0);
    a.findTarget(kTarget);
    a.frames();
    EXPECT_EQ(showing(), 1);
    basketOpen(true);
    a.seconds(1.f);
    c_Valuescript* first = nullptr;
    for (auto& v : m->g_ValueArray)
        if (v->gameObject().activeSelf()) first = v.get();
    ASSERT_NE(first, nullptr);
    // One second at 1.5 a second brings the number from 9 down to 7.5.
    EXPECT_NEAR(first->transform().position().y, 7.5f, 0.1f);
    a.loseTarget(kTarget);
    a.frames();
    const float y = first->transform().position().y;
    // Two release intervals pass while the print is lost. Neither the falling number nor the
    // release of the next may move on.
    a.seconds(4.f);
    EXPECT_FLOAT_EQ(first->transform().position().y, y);
    EXPECT_EQ(showing(), 1);
    a.findTarget(kTarget);
    // One second had run before the loss, so 1.1 more passes the two-second mark and releases the
    // second number; a timer restarted by the find would not be there yet. The first number falls
    // about 1.65 in that time, more than the 1.4 asked for.
    a.seconds(1.1f);
    EXPECT_LT(first->transform().position().y, y - 1.4f);
    EXPECT_EQ(showing(), 2);
}

TEST_F(SimpleEquationCatch, ArGameWithThePrintAlreadyInViewStartsAtOnce) {
    // The print is in view as the game opens: its target reports found right after it starts.
    engine::ArDriver::setFoundAtStart(true);
    play(true);
    a.frames(2);
    engine::ArDriver::setFoundAtStart(false);
    EXPECT_TRUE(m->_TrackFound);
    EXPECT_EQ(showing(), 1);
    // Hidden numbers must know of the print too, or they would hang still when their turn comes.
    for (auto& v : m->g_ValueArray) EXPECT_TRUE(v->_TrackFound);
}

TEST_F(SimpleEquationCatch, LearnStepsGoInTurnOnly) {
    pressButton(a, "LearnButton");
    a.frames(3);
    auto* learn = a.object("LearnManager")->getComponent<c_SELearnManager>();
    ASSERT_NE(learn, nullptr);
    EXPECT_TRUE(a.object("InfoPanel")->activeInHierarchy());
    EXPECT_FALSE(a.object("ButtonPanel")->activeInHierarchy());
    EXPECT_FALSE(a.object("Equation")->activeInHierarchy());
    EXPECT_FALSE(a.object("HeaderText")->activeInHierarchy());
    pressButton(a, "SolveButton");
    a.frames();
    EXPECT_FALSE(a.object("InfoPanel")->activeInHierarchy());
    EXPECT_TRUE(a.object("ButtonPanel")->activeInHierarchy());
    EXPECT_TRUE(a.object("Equation")->activeInHierarchy());
    auto shown = [&] { return a.object("Equation")->getComponent<engine::TextMesh>()->text; };
    const std::string before = shown();
    // A null text marks a press out of turn, which must leave both text and step as they were.
    // From step 1 only button 1 works, then 2, then 3. After button 4 the step stays at 4, and
    // pressing it again changes nothing.
    struct Press {
        int button;
        const char* text;
        int step;
    } presses[] = {{2, nullptr, 1},     {4, nullptr, 1}, {1, "5(x-4) + 9 = 34", 2},
                   {1, nullptr, 2},     {3, nullptr, 2}, {2, "5(x-4) = 25", 3},
                   {3, "x - 4 = 5", 4}, {4, "x = 9", 4}, {4, "x = 9", 4}};
    // Holds the last accepted text, beginning with whatever the scene shows, so refused presses
    // are compared with what stood there before.
    std::string expected = before;
    for (const Press& p : presses) {
        pressButton(a, "Step" + std::to_string(p.button) + "Button");
        a.frames();
        if (p.text) expected = p.text;
        EXPECT_EQ(shown(), expected) << "button " << p.button;
        EXPECT_EQ(learn->step, p.step) << "button " << p.button;
    }
    // No step has this number, so the call must be ignored.
    learn->f_CheckClicked(7);
    EXPECT_EQ(learn->step, 4);
    pressButton(a, "InfoButton");
    a.frames();
    EXPECT_TRUE(a.object("InfoPanel")->activeInHierarchy());
    EXPECT_FALSE(a.object("ButtonPanel")->activeInHierarchy());
    // Going back to the information panel only switches panels; the progress made is kept.
    EXPECT_EQ(learn->step, 4);
}

}  // namespace

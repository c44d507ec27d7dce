/*
 * Plays the exponents quiz of two school grades through an activity harness and checks the
 * controller, texts, panels and journal that result. A typed fixture runs the same tests for both
 * grades, with scene names, ids and component types taken from a traits struct; the plain tests at
 * the end cover where the grades differ and their lesson scenes. A small parser turns expressions
 * and captions into exact fractions, so the arithmetic of the content is checked and not its
 * spelling. Components are registered and the chapter added before a scene opens, and objects are
 * looked up only after that.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/common/panels.h"
#include "maths/numbers/exponents_quiz/exponents_quiz.h"
#include "maths/numbers/exponents_quiz/register_exponents_quiz.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers_test::pressButton;

// menu is a prefix: with "Plain" or "AR" added it names a game scene. target is the name given to
// findTarget() and loseTarget(), and gameId picks this game's entries out of the journal.
struct Grade7 {
    using Controller = Class7::ExponentController;
    using Finder = Class7::Finder;
    static constexpr const char* chapter = "class7/exponents_and_powers_7";
    static constexpr const char* menu = "ExponentsAndPowers7";
    static constexpr const char* target = "exponents_and_powers_7";
    static constexpr const char* gameId = "70423";
    // Expected posted flag of a game's first journal entry; a second entry of the same game is
    // expected unposted in both grades.
    static constexpr bool posts = true;
};

// Needs the same member names as Grade7, since the fixture and the typed tests read them through
// their type parameter.
struct Grade8 {
    using Controller = Class8::ExponentController;
    using Finder = Class8::Finder;
    static constexpr const char* chapter = "class8/exponents_and_powers_8";
    static constexpr const char* menu = "ExponentsAndPowers8";
    static constexpr const char* target = "exponents_and_powers_8";
    static constexpr const char* gameId = "80422";
    static constexpr bool posts = false;
};

// An exact value of a written expression: p / q in lowest terms.
struct Fraction {
    std::int64_t p = 0;
    // Above zero after reduced() unless something was divided by zero, so p carries the sign and
    // equal values have equal fields.
    std::int64_t q = 1;
};

// Brings p / q to lowest terms with the sign on p: 6 / -4 becomes -6 / 4, the gcd is 2, and the
// result is -3 / 2. Zero comes out as 0 / 1, because gcd(0, q) is q.
Fraction reduced(std::int64_t p, std::int64_t q) {
    if (q < 0) p = -p, q = -q;
    const std::int64_t g = std::gcd(p < 0 ? -p : p, q);
    // g is 0 only for 0 / 0, which is handed back as it is to avoid dividing by g.
    return g ? Fraction{p / g, q / g} : Fraction{p, q};
}
// The products are formed before reducing, so they must fit in 64 bits; reducing after each step
// keeps the next ones small.
Fraction times(Fraction a, Fraction b) {
    return reduced(a.p * b.p, a.q * b.q);
}
// Multiplies crosswise. A negative b gives a negative denominator, which reduced() turns round: 1
// over -2 is 1 / -2, then -1 / 2.
Fraction over(Fraction a, Fraction b) {
    return reduced(a.p * b.q, a.q * b.p);
}
// Multiplies |e| times and inverts at the end for a negative exponent: 2/3 to the power -2 gives 4
// / 9, then 9 / 4. An exponent of 0 skips the loop and gives 1.
Fraction power(Fraction a, int e) {
    Fraction r{1, 1};
    for (int i = 0; i < (e < 0 ? -e : e); ++i) r = times(r, a);
    return e < 0 ? over({1, 1}, r) : r;
}

// Reads what the quiz shows: integers, decimals, (…) groups, unary minus, <sup>…</sup> powers and
// × ÷ / between factors. A text it cannot read fails the test.
class Reader {
  public:
    explicit Reader(std::string s) : s_(std::move(s)) {}
    // Entry point for one pass over the text, as at_ is not rewound. The calls nest as product(),
    // powered(), atom(), so a power binds tighter than × and ÷: 2 to the power 3, then ÷ 4, reads
    // as 8 / 4 = 2.
    Fraction all() {
        Fraction v = product();
        skip();
        // Leftover text means the grammar stopped early, and the value of the part read must not
        // pass for the whole.
        if (at_ != s_.size()) ADD_FAILURE() << "unread: " << s_.substr(at_) << " in " << s_;
        return v;
    }

  private:
    void skip() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    // Consumes t if it comes next, after spaces, and otherwise leaves it for the next alternative.
    // Lengths are in bytes, so the multi-byte × and ÷ are matched whole; near the end compare()
    // sees a shorter piece, which is unequal.
    bool eat(const std::string& t) {
        skip();
        if (s_.compare(at_, t.size(), t) != 0) return false;
        at_ += t.size();
        return true;
    }
    // Goes from left to right with equal rank for × and ÷: 8 ÷ 4 × 2 is 2 × 2 = 4, not 8 ÷ 8.
    Fraction product() {
        Fraction v = powered();
        for (;;) {
            if (eat("\u00d7"))
                v = times(v, powered());
            else if (eat("\u00f7") || eat("/"))
                v = over(v, powered());
            else
                return v;
        }
    }
    Fraction powered() {
        Fraction v = atom();
        // Several powers in a row apply one after another: 2 raised to 3 and then to 2 is 8
        // squared, 64.
        while (eat("<sup>")) {
            // The exponent is read as an expression of its own, so it may hold a sign, a group or
            // a quotient such as 6 / 2, as long as its value is whole.
            const Fraction e = product();
            if (e.q != 1) ADD_FAILURE() << "a fractional exponent in " << s_;
            if (!eat("</sup>")) ADD_FAILURE() << "an open <sup> in " << s_;
            v = power(v, static_cast<int>(e.p));
        }
        return v;
    }
    Fraction atom() {
        // The minus takes in a whole power and not just the number: -2 with exponent 2 is -4,
        // whereas the group (-2) with exponent 2 is 4.
        if (eat("-")) {
            const Fraction v = powered();
            return {-v.p, v.q};
        }
        if (eat("(")) {
            const Fraction v = product();
            if (!eat(")")) ADD_FAILURE() << "an open ( in " << s_;
            return v;
        }
        skip();
        std::int64_t p = 0, q = 1;
        bool any = false, point = false;
        // Digits gather in p, and each one after the point multiplies q by ten: 0.25 gives 25 /
        // 100, reduced to 1 / 4. The cast keeps bytes above 127 a valid argument for isdigit.
        for (; at_ < s_.size() && (isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.'); ++at_) {
            if (s_[at_] == '.') {
                point = true;
                continue;
            }
            any = true;
            p = p * 10 + (s_[at_] - '0');
            if (point) q *= 10;
        }
        if (!any) {
            ADD_FAILURE() << "no number at " << s_.substr(at_) << " in " << s_;
            // With nothing left to read the callers unwind, and all() adds no second failure about
            // unread text.
            at_ = s_.size();
        }
        return reduced(p, q);
    }
    std::string s_;
    size_t at_ = 0;
};

template <class G>
class ExponentsQuiz : public ::testing::Test {
  protected:
    using Controller = typename G::Controller;
    using FinderT = typename G::Finder;

    void SetUp() override {
        registerExponentsQuiz(engine::registry());
        ASSERT_TRUE(a.addChapter(G::chapter));
        a.stubScenes({"MainHomeMenu"});
    }
    // Leaves c pointing at the controller and runs frames, so that the first expression exists in
    // the scenes that start at once.
    void open(const std::string& version = "Plain") {
        const bool opened = a.open(std::string(G::menu) + version);
        if (!opened)
            for (const auto& l : a.harness().log().lines()) ADD_FAILURE() << l.text;
        ASSERT_TRUE(opened);
        c = a.object("ExponentController")->getComponent<Controller>();
        ASSERT_NE(c, nullptr);
        a.frames();
    }
    // Null while holder is empty: before the target is found in the grade 8 AR scene, and after a
    // lost game.
    FinderT* falling() { return c->holder ? c->holder->template getComponent<FinderT>() : nullptr; }
    // The huge value for a missing expression would satisfy a check for being above some level, so
    // such a check needs one of falling() or holder first.
    float height() { return c->holder ? c->holder->transform().position().y : 1e9f; }
    // Taps the answer button standing for the expression's value, or the next one.
    void answer(bool right) {
        FinderT* f = falling();
        ASSERT_NE(f, nullptr);
        // Ids run from 0 to 5 and button names from 1 to 6. A wrong answer to id 5 wraps to 0 and
        // taps Answer1Button.
        const int id = right ? f->Id : (f->Id + 1) % 6;
        pressButton(a, "Answer" + std::to_string(id + 1) + "Button");
        a.frames();
    }
    std::string ui(const char* name) { return a.object(name)->template getComponent<engine::Text>()->text; }
    bool shown(const char* name) { return a.object(name)->activeInHierarchy(); }
    size_t ours() {
        size_t n = 0;
        for (const auto& e : a.journal())
            if (e.gameId == G::gameId) ++n;
        return n;
    }

    kit_test::ActivityHarness a;
    Controller* c = nullptr;
};

using Grades = ::testing::Types<Grade7, Grade8>;
// Each TYPED_TEST runs once per grade. Members are reached through this-> because the base class
// depends on the type parameter.
TYPED_TEST_SUITE(ExponentsQuiz, Grades);

TYPED_TEST(ExponentsQuiz, EveryExpressionHasTheValueOfTheButtonItsIdNames) {
    this->open();
    std::vector<std::string> captions;
    for (int i = 1; i <= 6; ++i) {
        engine::GameObject* b = this->a.object("Answer" + std::to_string(i) + "Button");
        ASSERT_NE(b, nullptr);
        // Button 1 lands at index 0, which makes the captions addressable by Id.
        captions.push_back(b->getComponentInChildren<engine::Text>()->text);
    }
    ASSERT_GE(this->c->exponentList.size(), 10u);
    std::vector<int> used(6, 0);
    for (auto& t : this->c->exponentList) {
        ASSERT_TRUE(t);
        auto* f = t->template getComponent<typename TestFixture::FinderT>();
        ASSERT_NE(f, nullptr) << t->name;
        // Fatal on purpose, since Id indexes captions and used further down.
        ASSERT_GE(f->Id, 0);
        ASSERT_LT(f->Id, 6);
        const std::string shown = t->template getComponent<engine::TextMesh>()->text;
        SCOPED_TRACE(shown);
        EXPECT_NE(shown.find("<sup>"), std::string::npos) << "a power";
        const Fraction value = Reader(shown).all();
        const Fraction expected = Reader(captions[static_cast<size_t>(f->Id)]).all();
        // Both fractions are in lowest terms, so comparing the parts compares the values.
        EXPECT_EQ(value.p, expected.p);
        EXPECT_EQ(value.q, expected.q);
        ++used[static_cast<size_t>(f->Id)];
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(used[static_cast<size_t>(i)], 0) << "button " << i + 1 << " is never right";
}

TYPED_TEST(ExponentsQuiz, AnExpressionFallsOneUnitASecondAndLandingAtMinusSevenCostsALife) {
    this->open();
    auto& c = *this->c;
    EXPECT_EQ(this->ui("Timer"), "60");
    EXPECT_EQ(this->ui("Life"), "3");
    ASSERT_NE(this->falling(), nullptr);
    const engine::GameObject* first = c.holder.get();
    const float top = this->height();
    // Fall and clock both run at one per second, so two seconds take 2 units off the height and
    // bring 60 to 58; the tolerance absorbs frame steps.
    this->a.seconds(2.f);
    EXPECT_NEAR(top - this->height(), 2.f, 0.05f);
    EXPECT_EQ(this->ui("Timer"), "58");
    // From the start at -0.5 the floor is 6.5 units down.
    this->a.seconds(6.3f - 2.f);
    // At 6.3 s the expression is 0.2 units above the floor, so it is still the first one and no
    // life is gone. Another 0.5 s makes 6.8 s and takes it past the 6.5 units.
    EXPECT_EQ(c.lifeLeft, 3);
    EXPECT_EQ(c.holder.get(), first);
    this->a.seconds(0.5f);
    EXPECT_EQ(c.lifeLeft, 2);
    EXPECT_EQ(this->ui("Life"), "2");
    ASSERT_NE(this->falling(), nullptr);
    EXPECT_NE(c.holder.get(), first) << "a new expression replaces it";
    // The replacement has fallen for about 0.3 s, from -0.5 to about -0.8.
    EXPECT_GT(this->height(), -1.f);
    EXPECT_FALSE(this->shown("MessagePanel")) << "a landing shows no verdict";
    EXPECT_EQ(this->ours(), 0u);
}

TYPED_TEST(ExponentsQuiz, TheTwentiethRightAnswerPostsAWinAndPlayGoesOnToALaterLoss) {
    this->open();
    auto& c = *this->c;
    // The journal stays empty through answer 19 and gains its entry exactly with answer 20.
    for (int i = 1; i <= 20; ++i) {
        this->answer(true);
        ASSERT_EQ(c.score, i);
        ASSERT_EQ(this->ours(), i < 20 ? 0u : 1u) << "answer " << i;
    }
    EXPECT_EQ(this->ui("Score"), "20");
    EXPECT_EQ(this->ui("MessageText"), "Good Job");
    // A win does not finish the round: cmplt stays false and answers keep scoring.
    EXPECT_FALSE(c.cmplt);
    EXPECT_FALSE(this->shown("ResultPanel"));
    const auto& won = this->a.journal().back();
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.posted, TypeParam::posts);
    this->answer(true);
    EXPECT_EQ(c.score, 21);
    EXPECT_EQ(this->ours(), 1u);
    // Only right answers came before, so all three lives are left and three wrong ones are needed.
    for (int i = 0; i < 3; ++i) this->answer(false);
    EXPECT_TRUE(c.cmplt);
    EXPECT_EQ(numbers::panelText(c.resultPanel.get()), "Level Finish");
    ASSERT_EQ(this->ours(), 2u) << "the loss goes to the poster too";
    EXPECT_FALSE(this->a.journal().back().won);
    EXPECT_FALSE(this->a.journal().back().posted) << "the poster sends only its first";
}

TYPED_TEST(ExponentsQuiz, ThreeWrongAnswersEndTheGameAndLaterAnswersChangeNothing) {
    this->open();
    auto& c = *this->c;
    this->answer(false);
    EXPECT_TRUE(this->shown("MessagePanel"));
    EXPECT_EQ(this->ui("MessageText"), "OOps !!");
    const engine::Color red = c.messagePanel->template getComponent<engine::Image>()->color;
    EXPECT_EQ(red, engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(this->ui("Life"), "2");
    this->a.seconds(0.6f);
    EXPECT_FALSE(this->shown("MessagePanel")) << "hidden 0.5 s later";
    this->answer(true);
    EXPECT_EQ(this->ui("MessageText"), "Good Job");
    EXPECT_EQ(c.messagePanel->template getComponent<engine::Image>()->color,
              engine::Color(0.f, 1.f, 0.f, 1.f));
    // One life went with the first answer and the right one gave none back, so these two bring 2
    // down to 0.
    this->answer(false);
    this->answer(false);
    EXPECT_EQ(c.lifeLeft, 0);
    EXPECT_EQ(this->ui("Life"), "0");
    EXPECT_TRUE(c.cmplt);
    EXPECT_TRUE(this->shown("ResultPanel"));
    EXPECT_EQ(numbers::panelText(c.resultPanel.get()), "Level Finish");
    ASSERT_EQ(this->ours(), 1u);
    EXPECT_FALSE(this->a.journal().back().won);
    EXPECT_EQ(this->a.journal().back().posted, TypeParam::posts);
    EXPECT_EQ(c.holder.get(), nullptr) << "no expression after the end";

    // The last verdict has to time out first, or the check on MessagePanel below could not tell it
    // from a new one.
    this->a.seconds(1.f);
    const int score = c.score;
    // The end panel covers the buttons; the controller itself turns answers away too.
    for (int i = 0; i < 6; ++i) c.check(i);
    this->a.frames();
    EXPECT_EQ(c.score, score);
    EXPECT_EQ(c.lifeLeft, 0);
    EXPECT_FALSE(this->shown("MessagePanel")) << "no verdict after the end";
    EXPECT_EQ(numbers::panelText(c.resultPanel.get()), "Level Finish");
    // Takes the clock well past its 60 s. A game still running would change to "Level Completed"
    // then.
    this->a.seconds(70.f);
    EXPECT_EQ(numbers::panelText(c.resultPanel.get()), "Level Finish")
        << "the time out after a loss shows nothing";
    EXPECT_EQ(this->ours(), 1u);
}

TYPED_TEST(ExponentsQuiz, TheTimeOutShowsLevelCompletedAndPostsNothing) {
    this->open();
    auto& c = *this->c;
    // Taken from the world's clock, because the loop below counts frames and not seconds.
    const double began = this->a.world().time().time;
    this->answer(true);
    // Right answers keep the lives while the clock runs down.
    int frames = 0;
    // The frame cap ends the loop if cmplt is not reached.
    while (!c.cmplt && frames++ < 5000) {
        // Answering below -5 leaves up to 2 units before the floor at -7. An expression then lasts
        // about 4.5 s, so 60 s bring some 13 answers plus the first, short of the 20 that would
        // enter a win in the journal.
        if (c.holder && this->height() < -5.f) this->answer(true);
        this->a.frames();
        ASSERT_NE(this->ui("Timer").front(), '-') << "never below 0";
    }
    EXPECT_TRUE(c.one);
    EXPECT_TRUE(c.cmplt);
    EXPECT_EQ(this->ui("Timer"), "0");
    EXPECT_NEAR(this->a.world().time().time - began, 60.0, 0.1);
    EXPECT_TRUE(this->shown("ResultPanel"));
    EXPECT_EQ(numbers::panelText(c.resultPanel.get()), "Level Completed");
    EXPECT_EQ(this->ours(), 0u);
    EXPECT_EQ(c.lifeLeft, 3);
}

TYPED_TEST(ExponentsQuiz, AnAnswerDuringTheVerdictJudgesTheNextExpression) {
    this->open();
    auto& c = *this->c;
    this->answer(true);
    this->a.seconds(0.3f);
    EXPECT_TRUE(this->shown("MessagePanel"));
    this->answer(true);
    EXPECT_EQ(c.score, 2) << "the new expression was judged";
    // Now 0.6 s after the first answer, its 0.5 s timer has run out, although the second verdict
    // is only 0.3 s old.
    this->a.seconds(0.3f);
    EXPECT_FALSE(this->shown("MessagePanel")) << "the first verdict's timer hides the second";
}

TYPED_TEST(ExponentsQuiz, RestartReloadsAFreshGame) {
    this->open();
    this->answer(true);
    this->answer(false);
    // Together with the wrong answer above this makes three, which ends the game and gives a
    // finished state to restart from.
    for (int i = 0; i < 2; ++i) this->answer(false);
    ASSERT_TRUE(this->c->cmplt);
    pressButton(this->a, "RestartButton");
    this->a.frames(3);
    // Looked up anew, since this->c was taken from the scene before the reload.
    auto* fresh =
        this->a.object("ExponentController")->template getComponent<typename TestFixture::Controller>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->score, 0);
    EXPECT_EQ(fresh->lifeLeft, 3);
    EXPECT_FALSE(fresh->cmplt);
    EXPECT_EQ(this->ui("Life"), "3");
    EXPECT_EQ(this->ui("Score"), "0");
    EXPECT_FALSE(this->shown("ResultPanel"));
    EXPECT_NE(fresh->holder.get(), nullptr);
}

TYPED_TEST(ExponentsQuiz, InArLosingThePrintFreezesTheClockAndTheFallAndANewExpressionWaitsToo) {
    this->open("AR");
    auto& c = *this->c;
    EXPECT_TRUE(c.isGameAR);
    this->a.findTarget(TypeParam::target);
    this->a.seconds(1.f);
    ASSERT_NE(this->falling(), nullptr);
    this->a.loseTarget(TypeParam::target);
    this->a.frames();
    // Read after the frames that follow the loss, so that the comparison starts from the frozen
    // state.
    const float timer = c.timer;
    const float y = this->height();
    this->a.seconds(3.f);
    EXPECT_FLOAT_EQ(c.timer, timer);
    EXPECT_FLOAT_EQ(this->height(), y);
    // Made while the print is away: it starts as lost and stays hidden.
    this->answer(true);
    ASSERT_NE(this->falling(), nullptr);
    EXPECT_FALSE(this->falling()->_TrackFound);
    // Start height of the replacement; it must hold for 2 s and then drop by one unit once the
    // print is back.
    const float made = this->height();
    this->a.seconds(2.f);
    EXPECT_FLOAT_EQ(this->height(), made);
    EXPECT_FALSE(c.holder->template getComponent<engine::Renderer>()->enabled());
    this->a.findTarget(TypeParam::target);
    this->a.seconds(1.f);
    EXPECT_NEAR(made - this->height(), 1.f, 0.05f);
    EXPECT_TRUE(c.holder->template getComponent<engine::Renderer>()->enabled());
    // None of the 3 s and 2 s without the print came off the clock, only the last second.
    EXPECT_NEAR(timer - c.timer, 1.f, 0.05f);
}

// The copy table: where the grade 7 and grade 8 copies differ.
TEST(ExponentsQuizCopies, Grade8WaitsForThePrintGrade7StartsAtOnceAndRunsUntilLost) {
    struct Case {
        const char* scene;
        bool grade8;
        bool expressionAtOnce;
        bool clockRunsBeforeTheTarget;
    };
    for (const Case k : {Case{"ExponentsAndPowers8AR", true, false, false},
                         Case{"ExponentsAndPowers8Plain", true, true, true},
                         Case{"ExponentsAndPowers7AR", false, true, true},
                         Case{"ExponentsAndPowers7Plain", false, true, true}}) {
        SCOPED_TRACE(k.scene);
        kit_test::ActivityHarness a;
        registerExponentsQuiz(engine::registry());
        ASSERT_TRUE(
            a.addChapter(k.grade8 ? "class8/exponents_and_powers_8" : "class7/exponents_and_powers_7"));
        ASSERT_TRUE(a.open(k.scene));
        a.seconds(2.f);
        const bool ar = std::string(k.scene).ends_with("AR");
        engine::GameObject* o = a.object("ExponentController");
        // The two controllers are separate types, so each value is read through the type of its
        // grade.
        const bool made = k.grade8 ? static_cast<bool>(o->getComponent<Class8::ExponentController>()->holder)
                                   : static_cast<bool>(o->getComponent<Class7::ExponentController>()->holder);
        const float timer = k.grade8 ? o->getComponent<Class8::ExponentController>()->timer
                                     : o->getComponent<Class7::ExponentController>()->timer;
        EXPECT_EQ(made, k.expressionAtOnce);
        // After 2 s a running clock is near 58 and a waiting one still at 60, which 59 separates.
        EXPECT_EQ(timer < 59.f, k.clockRunsBeforeTheTarget) << timer;
        if (!k.grade8 || !ar) continue;
        auto* c = o->getComponent<Class8::ExponentController>();
        a.findTarget("exponents_and_powers_8");
        a.seconds(1.f);
        EXPECT_TRUE(c->holder);
        // One second after the target is found the clock is near 59; a clock still waiting would
        // show 60.
        EXPECT_LT(c->timer, 59.5f);
    }
}

TEST(ExponentsQuizCopies, TheGrade8HelpPanelStopsTheClockAndTheFall) {
    kit_test::ActivityHarness a;
    registerExponentsQuiz(engine::registry());
    ASSERT_TRUE(a.addChapter("class8/exponents_and_powers_8"));
    ASSERT_TRUE(a.open("ExponentsAndPowers8Plain"));
    a.frames();
    auto* c = a.object("ExponentController")->getComponent<Class8::ExponentController>();
    a.seconds(1.f);
    pressButton(a, "TutorialButton");
    a.frames();
    EXPECT_TRUE(c->isTutOn);
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    const float timer = c->timer;
    const float y = c->holder->transform().position().y;
    // Ten seconds exceed the 6.5 units of a whole fall, so a fall that went on would have landed
    // and replaced the expression.
    a.seconds(10.f);
    EXPECT_FLOAT_EQ(c->timer, timer);
    EXPECT_FLOAT_EQ(c->holder->transform().position().y, y);
    pressButton(a, "TutorialCloseButton");
    a.seconds(1.f);
    EXPECT_FALSE(c->isTutOn);
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    EXPECT_NEAR(timer - c->timer, 1.f, 0.05f);
    // About 2 units in all, so the same expression is still in the air and the heights can be
    // compared.
    EXPECT_NEAR(y - c->holder->transform().position().y, 1.f, 0.05f);
}

TEST(ExponentsQuizLearn, Grade8ShowsOneExplanationAtATime) {
    kit_test::ActivityHarness a;
    registerExponentsQuiz(engine::registry());
    ASSERT_TRUE(a.addChapter("class8/exponents_and_powers_8"));
    a.stubScenes({"MainHomeMenu"});
    ASSERT_TRUE(a.open("ExponentsAndPowers8"));
    pressButton(a, "LearnButton");
    a.seconds(0.2f);
    ASSERT_EQ(a.activeScene(), "ExponentsAndPowers8Learn");
    // Joins the numbers of the active lessons, so lessons 1 and 3 open together would read "13"
    // and match no expected text.
    auto shownLessons = [&] {
        std::string s;
        for (int i = 1; i <= 4; ++i)
            if (a.object("Lesson" + std::to_string(i))->activeSelf()) s += std::to_string(i);
        return s;
    };
    EXPECT_EQ(shownLessons(), "1");
    // Choosing 2 twice shows that a repeated tap keeps the lesson open and does not toggle it.
    for (const auto& [button, expected] :
         std::vector<std::pair<int, std::string>>{{3, "3"}, {2, "2"}, {2, "2"}, {4, "4"}}) {
        pressButton(a, "Lesson" + std::to_string(button) + "Button");
        a.frames();
        EXPECT_EQ(shownLessons(), expected);
    }
    // Cleared so that the message looked for can only come from the call below.
    a.harness().log().clear();
    // Indexes start at 0, so the four lessons are 0 to 3 and 4 is the first one outside.
    a.object("LearnManager")->getComponent<Class8::LearnExponent>()->buttonClick(4);
    EXPECT_EQ(shownLessons(), "4") << "an index past the list changes nothing";
    bool reported = false;
    for (const auto& l : a.harness().log().lines())
        reported = reported || l.text.find("buttonClick(4) is outside learnContent (4)") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST(ExponentsQuizLearn, Grade7MakesTheChosenExplanationAtTheStandInPlaceOfThePrevious) {
    kit_test::ActivityHarness a;
    registerExponentsQuiz(engine::registry());
    ASSERT_TRUE(a.addChapter("class7/exponents_and_powers_7"));
    ASSERT_TRUE(a.open("ExponentsAndPowers7Learn"));
    auto* learn = a.object("LearnManager")->getComponent<Class7::LearnExponent>();
    engine::GameObject* stand = a.object("LessonStand");
    EXPECT_TRUE(stand->children().empty());
    // Each pick differs from the one before, so a lesson that was not replaced would show the
    // wrong title.
    for (int i : {1, 3, 0}) {
        pressButton(a, "Lesson" + std::to_string(i + 1) + "Button");
        a.frames();
        ASSERT_TRUE(learn->holder);
        EXPECT_EQ(stand->children().size(), 1u) << "the previous one is gone";
        EXPECT_TRUE(learn->holder->activeInHierarchy());
        EXPECT_EQ(learn->holder->parent(), stand);
        EXPECT_EQ(learn->holder->transform().position(), stand->transform().position());
        // Child 2 carries the title; comparing it with the same child of the learnContent entry
        // shows which lesson was made.
        const std::string title = learn->holder->children().at(2)->getComponent<engine::TextMesh>()->text;
        EXPECT_EQ(title, learn->learnContent[static_cast<size_t>(i)]
                             ->children()
                             .at(2)
                             ->getComponent<engine::TextMesh>()
                             ->text);
    }
}

}  // namespace

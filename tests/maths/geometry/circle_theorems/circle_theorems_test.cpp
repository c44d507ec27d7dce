/*
 * Checks the circle theorem quiz and the swipe pager that goes with it. The quiz tests open the
 * scene, tap figures by the names the quiz keeps in answerString, where entry 0 is right and the
 * other two are wrong, and then read the lives, score, panels and journal. One test loads a small
 * scene with too few theorems to see the quiz refuse to run. The pager tests give it swipe lengths
 * directly, and once drag a finger across the screen, to check the page, the content position and
 * the cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "maths/geometry/circle_theorems/circle_theorems.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class9::CirclesLearn;
using Class9::circles::CirclesManager;
using geometry_test::tapUi;

// The theorem a figure belongs to, or -1.
int theoremOf(const CirclesManager& quiz, const std::string& figure) {
    // Figures are matched by name and the first match wins, so a name must not occur under two
    // theorems. Empty slots are skipped.
    for (size_t t = 0; t < quiz.m_Theorems.size(); ++t)
        for (const auto& f : quiz.m_Theorems[t].m_Circles)
            if (f && f->name == figure) return static_cast<int>(t);
    return -1;
}

// Opens the quiz scene anew for each test; quiz points into that scene, and the harness holds it.
class CircleQuiz : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class9/circles"));
        // The id given here must come back in the journal entry of a finished game.
        a.addShell(9, "90456", "Circles");
        ASSERT_TRUE(a.open("Circles"));
        quiz = a.object("CirclesManager")->getComponent<CirclesManager>();
        ASSERT_NE(quiz, nullptr);
    }
    void TearDown() override { engine::log::removeSink(capture); }
    // Taps where the figure in answerString[k] stands, as a student does.
    void tapAnswer(size_t k) {
        // The name is looked up at the moment of the tap, so after a right answer the same k
        // refers to the next question's figure.
        a.tapObject(quiz->answerString[k]);
        a.frames();
    }
    std::string lives() { return quiz->HealthText->text; }
    size_t posts() const {
        // Counts just the results that were sent; the journal also holds the calls that the poster
        // refused.
        size_t n = 0;
        for (const auto& e : a.journal()) n += e.posted ? 1 : 0;
        return n;
    }
    kit_test::ActivityHarness a;
    CirclesManager* quiz = nullptr;
    std::shared_ptr<engine::CaptureSink> capture;
};

TEST_F(CircleQuiz, EachStepShowsItsTheoremWithOneOwnFigureAndTwoFromTwoOthers) {
    ASSERT_GE(quiz->m_Theorems.size(), 5u);
    EXPECT_NE(quiz->index, 0) << "theorem 0 is never asked first";
    // Theorems and figures are picked at random, so the rules are checked over many steps rather
    // than one.
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE(step);
        const int t = quiz->index;
        // Exactly one statement may show, so the previous step's text must have been hidden.
        for (size_t i = 0; i < quiz->m_Theorems.size(); ++i)
            EXPECT_EQ(quiz->m_Theorems[i].m_Text->activeSelf(), static_cast<int>(i) == t);
        EXPECT_EQ(theoremOf(*quiz, quiz->answerString[0]), t);
        // The two wrong figures must come from two different theorems, neither of them the one
        // asked; the checks for at least 0 make sure that both names were found at all.
        const int w1 = theoremOf(*quiz, quiz->answerString[1]), w2 = theoremOf(*quiz, quiz->answerString[2]);
        EXPECT_NE(w1, t);
        EXPECT_NE(w2, t);
        EXPECT_NE(w1, w2);
        EXPECT_GE(w1, 0);
        EXPECT_GE(w2, 0);
        // The three on show, left to right at x = -6, 0, 6, are the three named; no other figure shows.
        std::set<std::string> onShow;
        // The right figure may stand in any of the three places, so the names are gathered in a
        // set and compared without regard to order.
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(quiz->OptionCircles[i]);
            EXPECT_TRUE(quiz->OptionCircles[i]->activeSelf());
            EXPECT_FLOAT_EQ(quiz->OptionCircles[i]->transform().position().x,
                            -6.f + 6.f * static_cast<float>(i));
            onShow.insert(quiz->OptionCircles[i]->name);
        }
        EXPECT_EQ(onShow, (std::set<std::string>{quiz->answerString[0], quiz->answerString[1],
                                                 quiz->answerString[2]}));
        // Counts across all theorems, which catches a figure of an earlier step that was left
        // showing.
        int shown = 0;
        for (const auto& th : quiz->m_Theorems)
            for (const auto& f : th.m_Circles) shown += f->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 3);
        quiz->NextStep();
        EXPECT_NE(quiz->index, t) << "never the same theorem twice in a row";
    }
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "Enabling : 0 "));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "Disabling : 2 "));
}

TEST_F(CircleQuiz, FourRightTapsWinAndPostOnceAndTapsCountUnderThePanel) {
    EXPECT_EQ(lives(), " \u2588 \u2588 \u2588");
    // Each right tap moves on to another theorem, and the fourth point ends the game with a win.
    for (int i = 0; i < 4; ++i) {
        const int before = quiz->index;
        tapAnswer(0);
        EXPECT_EQ(quiz->Score, i + 1);
        EXPECT_NE(quiz->index, before);
    }
    EXPECT_EQ(quiz->ScoreText->text, "4");
    EXPECT_TRUE(quiz->WinPanel->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "90456");
    // The panel does not stop the quiz: the tap still reaches the figure and scores a fifth point.
    tapAnswer(0);
    EXPECT_EQ(quiz->Score, 5) << "judged under the won panel";
    EXPECT_EQ(a.journal().size(), 1u) << "only the fourth point posts";
    // Play again: a new game, its verdicts go to the poster, which keeps the first.
    tapUi(a, "WinRestartButton");
    // The button closes the panel and puts both the score and its text back to 0.
    EXPECT_FALSE(quiz->WinPanel->activeSelf());
    EXPECT_EQ(quiz->Score, 0);
    EXPECT_EQ(quiz->ScoreText->text, "0");
}

TEST_F(CircleQuiz, WrongTapsCostLivesTheLastOneLosesAndTryAgainStartsAfresh) {
    tapAnswer(1);
    EXPECT_EQ(lives(), " \u2588 \u2588");
    tapAnswer(2);
    EXPECT_EQ(lives(), " \u2588");
    EXPECT_FALSE(quiz->LostPanel->activeSelf());
    // A tap on no figure, or on something else, does nothing.
    a.harness().tap(engine::Vector2(5, 5));
    a.frames();
    // The tap near the screen corner hits no figure and costs nothing, so the last life is still
    // there for the next tap.
    EXPECT_EQ(quiz->Health, 1);
    tapAnswer(1);
    EXPECT_EQ(lives(), "");
    EXPECT_TRUE(quiz->LostPanel->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_EQ(posts(), 1u);
    // The quiz does not restart by itself; taps go on being judged under the panel.
    a.seconds(5.f);
    // Waits well past the loss to show that the button is needed for a new game.
    EXPECT_TRUE(quiz->LostPanel->activeSelf());
    tapAnswer(1);
    // Lives go on falling below zero, but the number of sent results stays at one.
    EXPECT_EQ(quiz->Health, -1);
    EXPECT_EQ(posts(), 1u);
    tapUi(a, "LostRestartButton");
    EXPECT_FALSE(quiz->LostPanel->activeSelf());
    EXPECT_EQ(quiz->Health, 3);
    EXPECT_EQ(lives(), " \u2588 \u2588 \u2588");
    EXPECT_EQ(quiz->Score, 0);
    for (int i = 0; i < 4; ++i) tapAnswer(0);
    EXPECT_TRUE(quiz->WinPanel->activeSelf());
    // The journal also holds the refused calls made since the loss, so the new game's result is
    // its last entry.
    EXPECT_TRUE(a.journal().back().won) << "the new game's win reaches the poster";
    EXPECT_EQ(posts(), 1u) << "which sent the scene's first result only";
}

// A question needs one figure of its own theorem and two from two others, so with two theorems the
// quiz must log an error, report itself not playable and leave figures and statement hidden. It
// uses a scene of its own, so the quiz fixture does not fit and the sink is handled here.
TEST(CircleQuizData, FewerThanThreeTheoremsIsAnErrorAndNoQuiz) {
    registerGeometryComponents(engine::registry());
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addFixture("maths/geometry/circle_theorems/two_theorems.json"));
    ASSERT_TRUE(a.open("TwoTheorems"));
    auto* quiz = a.object("CirclesManager")->getComponent<CirclesManager>();
    EXPECT_FALSE(quiz->playable());
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "at least 3 are needed: no quiz"));
    EXPECT_FALSE(a.object("FigureA")->activeSelf());
    EXPECT_FALSE(a.object("FigureB")->activeSelf());
    EXPECT_FALSE(a.object("StatementB")->activeSelf());
    engine::log::removeSink(capture);
}

// Opens the learning scene, whose pager moves its content sideways by one page width per page and
// keeps a card for each page.
class CirclePager : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/circles"));
        ASSERT_TRUE(a.open("CirclesLearn"));
        pager = a.object("WordPager")->getComponent<CirclesLearn>();
        ASSERT_NE(pager, nullptr);
    }
    kit_test::ActivityHarness a;
    CirclesLearn* pager = nullptr;
};

TEST_F(CirclePager, SwipesOfMoreThan500PixelsTurnAPageAndBothEndsHold) {
    EXPECT_FLOAT_EQ(pager->contentPosition().x, 45.f);
    // d is the sideways travel of the swipe in pixels, negative for leftward, which turns forward;
    // page is the index expected afterwards.
    struct Case {
        float d;
        int page;
    };
    // From page 0: right stays, 500 snaps back, 501 turns; then along to the last page and past it.
    const Case cases[] = {{800, 0},  {-500, 0}, {-501, 1}, {500, 1},  {501, 0},
                          {-900, 1}, {-900, 2}, {-900, 3}, {-900, 4}, {-900, 5},
                          {-900, 6}, {-900, 7}, {-900, 7}, {-500, 7}, {600, 6}};
    // All the cases run on one pager, each starting from the page where the last one ended, so
    // their order must be kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // The event data lives just until the end of this statement, so the handler must not hold
        // on to it.
        pager->onBeginDrag(*std::make_unique<engine::PointerEventData>());
        pager->endSwipe(c.d);
        EXPECT_EQ(pager->index, c.page);
        // Page 0 rests at x 45 and each page shifts the content left by 1190: page 1 is at -1145,
        // page 7 at -8285.
        EXPECT_FLOAT_EQ(pager->contentPosition().x, 45.f - 1190.f * static_cast<float>(c.page));
        EXPECT_TRUE(pager->WordsList[static_cast<size_t>(c.page)]->activeSelf());
    }
}

TEST_F(CirclePager, AMissingWordCardIsAnErrorAndThePagerGoesOn) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    // Cutting the list to one card leaves page 1 without any. The swipe must log that, and still
    // change the index and move the content.
    pager->WordsList.resize(1);
    pager->endSwipe(-600.f);
    EXPECT_EQ(pager->index, 1);
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "field WordsList has no card 1"));
    EXPECT_FLOAT_EQ(pager->contentPosition().x, 45.f - 1190.f);
    engine::log::removeSink(capture);
}

TEST_F(CirclePager, AFingerSwipeOnTheScreenTurnsThePage) {
    const engine::Rect r = engine::screenRect(*a.object("WordPager"));
    // Starts near the right edge, at 90 percent of the width and half the height, to leave room
    // for a long swipe to the left.
    const engine::Vector2 from(r.x + r.width * 0.9f, r.y + r.height / 2);
    // A travel of 560 pixels is past the 500 that still snap back.
    const engine::Vector2 to(from.x - 560.f, from.y);
    a.harness().touchDown(0, from);
    a.frames();
    for (int i = 1; i <= 10; ++i) {
        // Moved in ten steps of 56 pixels with a frame after each, so the pager sees a drag in
        // progress and not one jump.
        a.harness().touchMove(0, from + (to - from) * (static_cast<float>(i) / 10.f));
        a.frames();
        if (i == 5) {
            EXPECT_FALSE(pager->WordsList[0]->activeSelf()) << "the card hides while dragged";
        }
    }
    // The page turns on release; the frames after it let the pager settle before its state is
    // read.
    a.harness().touchUp(0, to);
    a.frames(2);
    EXPECT_EQ(pager->index, 1);
    EXPECT_FLOAT_EQ(pager->contentPosition().x, 45.f - 1190.f);
    EXPECT_TRUE(pager->WordsList[1]->activeSelf());
}

}  // namespace

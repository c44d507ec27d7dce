// Changes around us, driven through the chapter's menu and the templates its switcher copies: the
// pair cycle as a timeline, the answers, the win and the loss, "Try again", the AR wait and the
// learn view's panels.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "science/chemistry/changes_around_us/changes_around_us.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;

// Drives the chapter from its single scene: the menu copies a game template, and the tests then
// step time and answer through components of that copy. Work_CAU holds what the pair cycle has on
// show, while Clicks_CAU takes the answers and keeps the score and the pair index; losses are read
// back from the journal. The order matters: SetUp opens the menu, play() makes the copy and caches
// its components, StartButton starts the cycle, and an answer counts once a product is on show.
class ChangesGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class6/changes_around_us"));
        ASSERT_TRUE(a.open("ChangesAroundUs"));
        a.frames(2);
    }
    void play(bool ar) {
        // The toggle is set before the press because the press decides which template is copied;
        // the 0.1 s after it lets the copy appear before its components are looked up.
        a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(ar);
        a.press("PlayButton");
        a.seconds(0.1f);
        ASSERT_NE(a.object(ar ? "ChangesGameAr(Clone)" : "ChangesGamePlain(Clone)"), nullptr);
        work = Class6::Work_CAU::Instance.get();
        clicks = a.object("Answers")->getComponent<Class6::Clicks_CAU>();
        ASSERT_TRUE(work && clicks);
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // Waits until a product is on show (a pair takes 2 s + the slide + 1 s).
    void untilProduct(float limit = 8.f) {
        // The first pair of the plain game needs about 7 s: 2 s before it appears, 2 s standing, 2
        // s sliding and 1 s of burst. The 8 s limit leaves one second to spare.
        for (float t = 0.f; t < limit && !work->Spawned_Final_Group; t += 0.1f) a.seconds(0.1f);
        ASSERT_TRUE(work->Spawned_Final_Group) << "no product within " << limit << " s";
    }
    // Answer 1 means reversible and 2 stands for every other kind, so 3 - rightAnswer() is the
    // wrong one of the two. A product must be on show, since its Enums_CAU is read without a
    // check.
    int rightAnswer() {
        auto* r = work->Spawned_Final_Group->getComponent<Class6::Enums_CAU>();
        return r->Reaction == Class6::TypeOfReaction::Reversible ? 1 : 2;
    }

    ChemHarness a;
    // Both point into the copy made by play(), so a test that replays the game has to look its
    // components up again.
    Class6::Work_CAU* work = nullptr;
    Class6::Clicks_CAU* clicks = nullptr;
};

TEST(ChangesScenes, TheMenuPlaysItsFirstSecondsWithoutAnErrorLine) {
    // No button is pressed here, so this covers the menu alone and not the templates it copies.
    chem_test::expectScenesPlayWithoutErrors("class6/changes_around_us", {"ChangesAroundUs"});
}

TEST_F(ChangesGame, ThePairCycleAsATimeline) {
    play(false);
    a.press("StartButton");
    EXPECT_FALSE(a.shown("OpenPanel"));
    a.seconds(1.9f);
    EXPECT_FALSE(work->Spawned_First_Group) << "the plain game waits 2 s";
    a.seconds(0.2f);
    ASSERT_TRUE(work->Spawned_First_Group && work->Spawned_Second_Group);
    EXPECT_EQ(text("FirstText"), "Ice");
    EXPECT_EQ(text("SecondText"), "Heat");
    EXPECT_EQ(text("FinalText"), " ");
    EXPECT_EQ(work->Spawned_First_Group->parent(), work->Empty_Gameobject.get());
    EXPECT_EQ(work->Empty_Gameobject->parent(), work->parent_target.get());
    // Measured about 2.1 s after the start, while the pair still stands apart, as the yardstick
    // for the slide.
    const float startGap = (work->Spawned_First_Group->transform().position() -
                            work->Spawned_Second_Group->transform().position())
                               .magnitude();
    a.seconds(2.f);  // the 2 s before the slide, and a little of it
    // About 4.1 s after the start. All three answers are tried next, so the right one is among
    // them whichever it is, and neither score nor loss may follow.
    EXPECT_TRUE(work->StartLerp);
    // Answers while sliding change nothing.
    for (int answer : {1, 2, 3}) clicks->Click(answer);
    EXPECT_EQ(clicks->Win_point, 0);
    EXPECT_FALSE(a.shown("LosePanel"));
    EXPECT_TRUE(a.journal().empty());
    // Now about 5.7 s in, near the end of the slide but before the burst, so both objects still
    // exist to be measured.
    a.seconds(1.6f);
    const float gap = (work->Spawned_First_Group->transform().position() -
                       work->Spawned_Second_Group->transform().position())
                          .magnitude();
    EXPECT_LT(gap, startGap / 2.f) << "the two ease together";
    EXPECT_EQ(text("FinalText"), " ");
    a.seconds(0.5f);  // the slide has run its 2 s: the burst, no pair
    EXPECT_FALSE(work->StartLerp);
    EXPECT_FLOAT_EQ(work->T, 0.f);
    EXPECT_FALSE(work->Spawned_First_Group);
    ASSERT_TRUE(work->particle_ref);
    // Euler angles are read back in the range 0 to 360, so -90 appears as 270.
    EXPECT_NEAR(work->particle_ref->transform().eulerAngles().x, 270.f, 0.5f) << "turned -90 degrees about x";
    EXPECT_FALSE(work->Spawned_Final_Group);
    a.seconds(1.f);
    ASSERT_TRUE(work->Spawned_Final_Group);
    EXPECT_EQ(text("FinalText"), "Water");
    EXPECT_EQ(a.errors(), "");
}

TEST_F(ChangesGame, WrongAnswersLoseEachTimeAndARightOneStillBringsTheNextPair) {
    play(false);
    a.press("StartButton");
    untilProduct();
    clicks->Click(3);  // neither reversible nor irreversible
    EXPECT_TRUE(a.shown("LosePanel"));
    EXPECT_EQ(a.count("You Lose"), 1u);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "60203");
    // Hidden by hand so that the next check proves the second wrong answer shows it, not the
    // first.
    a.object("LosePanel")->setActive(false);
    clicks->Click(3 - rightAnswer());
    EXPECT_TRUE(a.shown("LosePanel")) << "each wrong answer shows the panel again";
    EXPECT_EQ(a.count("You Lose"), 2u);
    clicks->Click(rightAnswer());
    EXPECT_EQ(clicks->Win_point, 1);
    EXPECT_EQ(clicks->index, 1);
    EXPECT_EQ(text("ScoreText"), "1");
    EXPECT_EQ(a.count("Good"), 1u);
    // One frame is enough for the old product to go and the next pair's name to show; the 2 s wait
    // of the first pair does not apply to the text.
    a.frames(1);
    EXPECT_FALSE(work->Spawned_Final_Group);
    EXPECT_EQ(text("FirstText"), "Paper");
    // "Try again" replays the game from its start panel.
    a.press("TryAgainButton");
    a.seconds(0.1f);
    EXPECT_TRUE(a.shown("OpenPanel"));
    EXPECT_FALSE(a.shown("LosePanel"));
    EXPECT_EQ(a.object("Answers")->getComponent<Class6::Clicks_CAU>()->Win_point, 0);
    ASSERT_NE(Class6::Work_CAU::Instance.get(), nullptr);
    EXPECT_FALSE(Class6::Work_CAU::Instance->Spawned_First_Group) << "a fresh game, no pair yet";
    EXPECT_EQ(a.errors(), "");
}

TEST_F(ChangesGame, WithWinThreeTheThirdRightAnswerWinsAndLeavesItsProduct) {
    play(false);
    // Has to follow play(), because the limit belongs to the copied game's component.
    clicks->WIN = 3;
    a.press("StartButton");
    for (int i = 0; i < 3; ++i) {
        untilProduct();
        clicks->Click(rightAnswer());
    }
    EXPECT_TRUE(a.shown("WinPanel"));
    EXPECT_EQ(a.count("YouWin"), 1u);
    // The index moves on after the first two right answers (0, 1, 2) and stays there on the
    // winning third, so no further pair is started.
    EXPECT_EQ(clicks->index, 2);
    EXPECT_TRUE(work->Spawned_Final_Group) << "the last product stays";
    EXPECT_EQ(text("ScoreText"), "3");
    EXPECT_TRUE(a.journal().empty()) << "nothing is posted for a win";
    // The product left on show still gives a right answer, yet the score must not pass WIN.
    clicks->Click(rightAnswer());
    EXPECT_EQ(clicks->Win_point, 3);
}

TEST_F(ChangesGame, TheArGameWaitsForThePrintAndGoesOnWhenItIsLost) {
    play(true);
    a.press("StartButton");
    // Three times the plain game's 2 s wait, so the absence of a pair comes from the print not
    // being found.
    a.seconds(6.f);
    EXPECT_FALSE(work->Spawned_First_Group);
    a.findTarget("changes_around_us");
    a.frames(2);
    ASSERT_TRUE(work->Spawned_First_Group);
    // Lost while the pair is on show and before any product, so the rest of the cycle has to run
    // without the print.
    a.loseTarget("changes_around_us");
    untilProduct();
    EXPECT_TRUE(work->Spawned_Final_Group);
}

TEST(ChangesLearn, APanelOpensOnReleaseWhileNoneIsOpen) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class6/changes_around_us"));
    ASSERT_TRUE(a.open("ChangesAroundUs"));
    a.press("LearnButton");
    a.seconds(0.1f);
    ASSERT_NE(a.object("ChangesLearn(Clone)"), nullptr);
    a.tapObject("Ice");
    EXPECT_TRUE(a.shown("IceInfo"));
    a.tapObject("Paper");
    EXPECT_FALSE(a.shown("PaperInfo")) << "blocked while a panel is open";
    a.press("IceCloseButton");
    EXPECT_FALSE(a.shown("IceInfo"));
    a.tapObject("Paper");
    EXPECT_TRUE(a.shown("PaperInfo"));
    // The selection is the tapped scene object itself, not its info panel.
    EXPECT_EQ(Class6::PanelChoose_CAU::Instance->newhit.get(), a.object("Paper"));
    EXPECT_EQ(a.errors(), "");
}

}  // namespace

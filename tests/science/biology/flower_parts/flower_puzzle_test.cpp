// The grade 6 flower parts puzzle through its chapter scenes: its countdown in both versions, its
// win and post, and the learn view's labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "science/biology/flower_parts/flower_puzzle.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

// Opens the plain, AR and learn scenes of one chapter on the shared LabellingChapter fixture and
// checks the puzzle's components after simulated presses, snaps, taps and target sightings. The
// first two tests run the plain scene before the AR one, where findTarget has to come before the
// countdown or the snaps. kFlower6 holds the parts that are snapped to finish the puzzle.
const std::vector<std::string> kFlower6 = {"Petal", "Sepal", "Stamen", "Pistil", "Ovary", "Stem"};

using biology_test::LabellingChapter;

TEST_F(LabellingChapter, FlowerCountdownRunsInThePlainVersionAndWaitsForTheTargetInAr) {
    struct Case {
        const char* scene;
        bool runsWithoutTarget;
    };
    for (const Case& c : {Case{"GettingToKnowPlants_NonAR", true}, Case{"GettingToKnowPlants_AR", false}}) {
        SCOPED_TRACE(c.scene);
        open("class6/getting_to_know_plants", c.scene);
        auto* checker = Class6::elementcontainrep::checker();
        ASSERT_EQ(checker, a.object("Checker")->getComponent<Class6::elementcontainrep>());
        press("StartButton");
        a.seconds(2.f);
        // A tick below 89 two seconds after the start means the countdown is running. Comparing
        // with the flag tests both ways: the plain scene must be below 89, and the AR scene must
        // not be until its target is found.
        EXPECT_EQ(checker->tick < 89.f, c.runsWithoutTarget);
        if (c.runsWithoutTarget) continue;
        a.findTarget("*");
        a.seconds(2.f);
        EXPECT_LT(checker->tick, 89.f);
    }
}

TEST_F(LabellingChapter, FlowerWinInArLeavesTheCameraAnimatorAloneAndPostsOnce) {
    open("class6/getting_to_know_plants", "GettingToKnowPlants_NonAR");
    snap(kFlower6);
    ASSERT_EQ(postsOf(6), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_TRUE(a.object("CameraRig")->getComponent<engine::Animator>()->enabled());
    EXPECT_EQ(uiText("WinText"), "Well done: every part is in its place!");
    EXPECT_TRUE(shown("WinPanel"));

    open("class6/getting_to_know_plants", "GettingToKnowPlants_AR");
    a.findTarget("*");
    snap(kFlower6);
    EXPECT_TRUE(a.object("Checker")->getComponent<Class6::elementcontainrep>()->haveSentAnalysis);
    EXPECT_FALSE(a.object("CameraRig")->getComponent<engine::Animator>()->enabled());
    // The count carries over from the plain scene: one post there and one here make 2.
    EXPECT_EQ(postsOf(6), 2u);
}

TEST_F(LabellingChapter, FlowerLearnHidesThePreviousLabelAndShowsTheTappedOne) {
    open("class6/getting_to_know_plants", "GettingToKnowPlants_Learn");
    a.object("PetalName")->setActive(true);  // index 0, as if shown before
    a.tapObject("Stamen");
    EXPECT_FALSE(shown("PetalName"));
    EXPECT_TRUE(shown("StamenName"));
    // A part whose name matches no entry: the previous label goes, none comes.
    auto* learn = a.object("PlantLearn")->getComponent<Class6::plantLearnScript>();
    ASSERT_EQ(learn->plantParts.back()->name, "Stem");
    learn->plantParts.pop_back();
    a.tapObject("Stem");
    EXPECT_FALSE(shown("StamenName"));
    EXPECT_FALSE(shown("StemName"));
    // An unmatched tap leaves prevIndex at 2, the value from the Stamen tap, even though that
    // label is now hidden.
    EXPECT_EQ(learn->prevIndex, 2);
}

}  // namespace

// The grade 7 tap game on what plants feed on: the right and wrong table, the growth and its win,
// the loss and its reload, and the three levels chained.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "play/navigation/loadscene.h"
#include "science/biology/plant_nutrition/plant_nutrition.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;
using Class7::Obj;
using Class7::Plant;
using Class7::TapVerdict;

// Checks the rules as a plain table, without a scene. Each row's wins equals its number of R
// entries, so the flower needs light, water and air, three taps, and the pitcher needs insects
// too, four.
TEST(PlantTable, RightWrongAndIgnoredForEveryPlantAndObject) {
    const TapVerdict R = TapVerdict::Right, W = TapVerdict::Wrong, I = TapVerdict::Ignored;
    struct Row {
        Plant plant;
        TapVerdict light, water, insect, waste, air;
        int wins;
    };
    const Row rows[] = {{Plant::flower, R, R, W, W, R, 3},
                        {Plant::Mushroom, W, R, W, R, R, 3},
                        {Plant::Pitcher, R, R, R, W, R, 4},
                        {Plant::other, I, I, I, I, I, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.plant));
        EXPECT_EQ(Class7::judgeTap(r.plant, Obj::Light), r.light);
        EXPECT_EQ(Class7::judgeTap(r.plant, Obj::Water), r.water);
        EXPECT_EQ(Class7::judgeTap(r.plant, Obj::Insect), r.insect);
        EXPECT_EQ(Class7::judgeTap(r.plant, Obj::Waste), r.waste);
        EXPECT_EQ(Class7::judgeTap(r.plant, Obj::Air), r.air);
        EXPECT_EQ(Class7::judgeTap(r.plant, Obj::other), I);
        // A number cast to the object type must be ignored too, not judged wrong.
        EXPECT_EQ(Class7::judgeTap(r.plant, static_cast<Obj>(6)), I);
        EXPECT_EQ(Class7::winningTaps(r.plant), r.wins);
    }
}

class PlantTaps : public LabellingChapter {
  protected:
    // Level 1 holds the flower, 2 the mushroom and 3 the pitcher. The scene list is set after
    // opening because its order decides which level follows: Tap1 leads to Tap2, and nothing
    // follows Tap3.
    void openLevel(int n) {
        open("class7/nutrition_in_plants", "NutritionInPlants_Tap" + std::to_string(n));
        // The chapter's scenes after the build list, in the bundle's (name) order.
        a.world().scenes().setBundleScenes({"NutritionInPlants", "NutritionInPlants_AR",
                                            "NutritionInPlants_NonAR", "NutritionInPlants_Tap1",
                                            "NutritionInPlants_Tap2", "NutritionInPlants_Tap3"});
        a.addShell(7, "70304", "Nutrition in Plants");
    }
    // Fetched anew at each call because a reload replaces the game; a pointer kept across one
    // would belong to the old scene. It can be null once the level is left.
    Class7::touch_Plants* game() { return Class7::touch_Plants::Instance.get(); }
};

// Follows the win's timeline from the third right tap: the panel at about 1.5 s, the post and the
// next level at about 3.5 s. The checks at 1.4, 1.6, 2.8 and 3.8 s bracket these steps.
TEST_F(PlantTaps, TheFlowerGrowsWinsAndLeadsToTheMushroom) {
    openLevel(1);
    // Read before the first tap, as the growth is measured against the starting size.
    const engine::Vector3 size = a.object("Plant")->transform().localScale;
    a.tapObject("Sun");
    EXPECT_FALSE(a.world().find("Sun"));  // counted once, then gone
    EXPECT_TRUE(a.object("CorrectPanel")->getComponent<engine::Animator>()->getBool("corr"));
    a.tapObject("Plant");  // the plant itself counts for nothing
    a.tapObject("Water");
    a.tapObject("Air");
    EXPECT_EQ(game()->win, 3);
    a.seconds(1.4f);
    EXPECT_FALSE(shown("WinPanel"));
    a.seconds(0.2f);
    EXPECT_TRUE(shown("WinPanel"));
    a.seconds(1.2f);
    const engine::Vector3 grown = a.object("Plant")->transform().localScale;
    EXPECT_NEAR(grown.x, size.x + 0.2f, 1e-4f);
    EXPECT_TRUE(a.journal().empty());  // the post comes 2 s after the panel
    a.seconds(1.f);
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_TRUE(a.journal().back().won);
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "NutritionInPlants_Tap2");
}

// The wrong tap lands 0.5 s into the growth, before the win panel is due, so the loss must cancel
// a win already under way.
TEST_F(PlantTaps, AWrongTapDuringTheGrowthLosesAndReloads) {
    openLevel(1);
    for (const char* right : {"Sun", "Water", "Air"}) a.tapObject(right);
    a.seconds(0.5f);
    a.tapObject("Insect");
    EXPECT_TRUE(shown("LostPanel"));
    EXPECT_TRUE(a.object("InsectWrong")->getComponent<engine::Animator>()->getBool("corr"));
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_FALSE(a.journal().back().won);
    a.seconds(2.1f);
    EXPECT_EQ(a.activeScene(), "NutritionInPlants_Tap1");
    EXPECT_EQ(game()->win, 0);  // a fresh game
    // This brings the time since the third right tap to about 4.6 s, past the 3.5 s at which the
    // old growth would have posted its win.
    a.seconds(2.f);
    EXPECT_EQ(postsOf(7), 1u);  // the growth of the old scene went with it
}

TEST_F(PlantTaps, AWrongTapUnderTheWinPanelPostsALossAndTheLevelChangeComesFirst) {
    openLevel(1);
    for (const char* right : {"Sun", "Water", "Air"}) a.tapObject(right);
    // 2 s lies between the panel at 1.5 s and the win's post at 3.5 s, so the round can still be
    // lost here.
    a.seconds(2.f);
    ASSERT_TRUE(shown("WinPanel"));
    a.tapObject("Waste");
    EXPECT_TRUE(shown("LostPanel"));
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_FALSE(a.journal().back().won);
    // The growth's step to the next plant at 3.5 s comes before the reload 2 s after the tap.
    a.seconds(1.7f);
    // About 3.7 s after the third right tap the level change has happened, while the reload, due
    // at about 4 s, has not.
    EXPECT_EQ(a.activeScene(), "NutritionInPlants_Tap2");
    EXPECT_EQ(postsOf(7), 1u);
}

TEST_F(PlantTaps, TapsOnTheLostPanelCountForNothingAndTheReplayStartsClean) {
    openLevel(1);
    a.tapObject("Sun");
    a.tapObject("Insect");  // the verdict: lost
    ASSERT_TRUE(shown("LostPanel"));
    a.seconds(0.5f);
    a.tapObject("Water");  // right for the flower, were the round still on
    a.tapObject("Waste");  // wrong, were the round still on
    // A right tap that counts removes its object, so Water still being there shows that the tap
    // was ignored.
    EXPECT_NE(a.world().find("Water"), nullptr);
    EXPECT_EQ(game()->win, 1);
    // With the 0.5 s above this makes 2.1 s since the losing tap, just past the 2 s reload delay.
    a.seconds(1.6f);
    EXPECT_EQ(a.activeScene(), "NutritionInPlants_Tap1");
    EXPECT_EQ(game()->win, 0);
    EXPECT_FALSE(shown("LostPanel"));
    // Longer than the reload delay, so a loss queued by the ignored Waste tap would show up by
    // now.
    a.seconds(3.f);
    EXPECT_FALSE(shown("LostPanel")) << "no second loss queued from the lost panel";
    EXPECT_EQ(a.activeScene(), "NutritionInPlants_Tap1");
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_FALSE(a.journal().back().won);
}

TEST_F(PlantTaps, MushroomTakesWasteAndPitcherTakesInsectsTheLastLevelStays) {
    openLevel(2);
    a.tapObject("Sun");
    EXPECT_TRUE(shown("LostPanel"));
    EXPECT_TRUE(a.object("LightWrong")->getComponent<engine::Animator>()->getBool("corr"));

    openLevel(3);
    for (const char* right : {"Sun", "Water", "Insect"}) a.tapObject(right);
    // Well past the 1.5 s a win takes to show its panel, so three right taps have not started the
    // pitcher's growth.
    a.seconds(4.f);
    EXPECT_FALSE(shown("WinPanel"));  // three of four
    a.tapObject("Air");
    // Covers both the panel and the post that follows 2 s later; the extra frames below would let
    // a level change happen if one were due.
    a.seconds(4.f);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_TRUE(a.journal().back().won);
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "NutritionInPlants_Tap3");
}

TEST_F(PlantTaps, LeavingBeforeAVerdictPostsALossAndAfterItNothing) {
    openLevel(1);
    // The destination is stubbed because only the act of leaving the level matters here.
    a.stubScenes({"NutritionInPlants"});
    Class7::loadscene::instance->loadlevels("NutritionInPlants");
    a.frames(3);
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_FALSE(a.journal().back().won);
    // Either outcome is accepted: the game went with its scene, or it remains and is marked as
    // having sent its result. The null test must come first.
    EXPECT_TRUE(game() == nullptr || game()->haveSentAnalytics);
}

}  // namespace

// The grade 7 digestion puzzle through its chapter scenes: its countdown gate, its win effect, what
// it posts, and the learn view's labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "science/biology/digestion/digestion_learn.h"
#include "science/biology/digestion/digestion_puzzle.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

// Drives the digestion scenes with simulated touches and stepped time, then reads the outcome from
// scene objects, component fields and the journal of posts. Each test opens its scene before
// anything else, because pieces, buttons and panels are looked up by name in it. The names listed
// here are handed to the fixture as the pieces to place, so they must match the scene's spelling,
// spaces included.
const std::vector<std::string> kDigestion = {"Mouth",           "Oesophagus",      "Liver",   "Stomach",
                                             "Small Intestine", "Large Intestine", "Pancreas"};

using biology_test::LabellingChapter;

TEST_F(LabellingChapter, DigestionInArWinsOnceAndShowsTheCompletionPanelEightSecondsLater) {
    open("class7/nutrition_in_animals", "NutritionInAnimals_AR");
    auto* checker = a.object("Checker")->getComponent<Class7::elementcontaindig>();
    EXPECT_EQ(text3d("TimeText"), "Time Left: 90");
    a.findTarget("nutrition_in_animals");
    press("StartButton");
    a.seconds(1.f);
    EXPECT_TRUE(checker->StartButtonClick);
    // One second off 90 leaves about 89; the half second of slack keeps the check off exact frame
    // timing.
    EXPECT_LT(checker->tick, 89.5f);

    // A wrong point first: the piece goes home.
    const engine::Vector3 home = pos("Mouth");
    a.dragObjectTo("Mouth", pos("StomachPoint"));
    EXPECT_EQ(pos("Mouth"), home);
    snap(kDigestion);
    // Fatal on failure, since back() on an empty journal is undefined. A count of one also shows
    // that the wrong drop posted nothing.
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "70305");
    EXPECT_TRUE(shown("Highlight"));
    EXPECT_FALSE(shown("Tray"));
    EXPECT_FALSE(shown("TimeText"));
    EXPECT_TRUE(a.object("Model")->getComponent<engine::Animator>()->getBool("Win"));
    // Hidden after 7.8 s and shown after 8.2 s: the two checks bracket the eight seconds without
    // naming a frame.
    a.seconds(7.8f);
    EXPECT_FALSE(shown("WinPanel"));
    a.seconds(0.4f);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_EQ(uiText("WinPanelText"), "You have successfully completed Nutrition in Animals.");
}

TEST_F(LabellingChapter, DigestionLabelsOpenOnASingleNewTapOfOneFinger) {
    open("class7/nutrition_in_animals", "NutritionInAnimals_Learn");
    auto* taps = a.object("TapLabels")->getComponent<Class7::hitpart>();
    a.tapObject("Stomach");
    EXPECT_TRUE(shown("StomachName"));
    EXPECT_EQ(taps->_learn->gameObject().name, "Stomach");
    a.tapObject("Liver");
    EXPECT_TRUE(shown("LiverName"));
    EXPECT_FALSE(shown("StomachName"));

    // Two fingers at once, or a finger held on: the tapped organ stays the last one.
    a.harness().touchDown(0, a.screenOf("Mouth"));
    // No frame is stepped between the two presses, nor between the two lifts below, so neither
    // finger gets a frame alone that could pass for a single tap.
    a.harness().touchDown(1, a.screenOf("Pancreas"));
    a.frames(3);
    a.harness().touchUp(0, a.screenOf("Mouth"));
    a.harness().touchUp(1, a.screenOf("Pancreas"));
    a.frames();
    EXPECT_EQ(taps->_learn->gameObject().name, "Liver");
    a.tapObject("Board");  // no organ there
    EXPECT_EQ(taps->_learn->gameObject().name, "Liver");
}

TEST_F(LabellingChapter, WinEffectsSkipWhatTheSceneLacksWithOneWarningAndRunTheRest) {
    struct Case {
        const char* chapter;
        const char* scene;
        std::vector<std::string> parts;
        std::vector<std::string> warned;  // fields named in one warning each
    };
    const Case cases[] = {
        {"class7/nutrition_in_animals", "NutritionInAnimals_NonAR", kDigestion, {"highlight", "digestive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        open(c.chapter, c.scene);
        // Taken anew for each case, so posts from an earlier case are not counted as this one's.
        const size_t before = postsOf(7);
        engine::GameObject* checker = a.object("Checker");
        if (auto* d = checker->getComponent<Class7::elementcontaindig>()) {
            // Cleared after the scene loads and before the win. The fields emptied here must agree
            // with the case's warned list.
            d->highlight = nullptr;
            d->digestive = nullptr;
        }
        expectWonWithoutEffects(c.parts, before, c.warned);
    }
}

}  // namespace

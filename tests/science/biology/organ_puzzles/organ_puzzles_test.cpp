// The grade 7 nutrition, respiration and flower reproduction puzzles through their chapter scenes:
// the snap each one uses, its countdown, its win effect and what it posts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/two_finger_scale.h"
#include "engine/render/animator.h"
#include "engine/store/device.h"
#include "kit/movers/touch_rotator.h"
#include "science/biology/organ_puzzles/organ_puzzles.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

// Part names are spelled as their point objects are, spaces included, because snap() derives the
// piece's name from them.
const std::vector<std::string> kRespiration = {"Nasal Cavity", "Trachea", "Left Lung", "Right Lung",
                                               "Diaphragm"};
const std::vector<std::string> kLeaf = {"Leaf Tip", "Midrib", "Vein", "Lamina", "Leaf Margin", "Petiole"};
const std::vector<std::string> kFlower7 = {"Stigma",   "Style", "Ovary", "Anther",
                                           "Filament", "Petal", "Sepal"};

using biology_test::LabellingChapter;

// Trachea is dropped by hand to probe the snap distance, then snap() places the other four parts,
// so the fifth placed piece brings the win.
TEST_F(LabellingChapter, RespirationSnapsBelowOneUnitAndFreesTheModelOnAWin) {
    open("class7/respiration_in_organisms", "RespirationInOrganisms_NonAR");
    auto* checker = a.object("Checker")->getComponent<Class7::elementcontain1resp>();
    // A plain scene has no target: after the start button the time stands still.
    press("StartButton");
    a.seconds(3.f);
    EXPECT_FLOAT_EQ(checker->tick, 90.f);

    auto* trachea = a.object("Trachea")->getComponent<Class7::selectboxresp>();
    const engine::Vector3 point = pos("TracheaPoint");
    // The miss has to come first, since a snapped piece is locked. The limit is strict: at exactly
    // 1.0 the piece stays loose, at 0.99 it snaps.
    for (float d : {1.0f, 0.99f}) {
        SCOPED_TRACE(d);
        a.object("Trachea")->transform().setPosition(point + engine::Vector3(d, 0, 0));
        // Calling the release handler directly tests the distance set above, with no pointer
        // movement to shift the piece.
        trachea->onMouseUp();
        EXPECT_EQ(trachea->hassnaped, d < 1.f);
    }
    snap({"Nasal Cavity", "Left Lung", "Right Lung", "Diaphragm"});
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_TRUE(a.journal().back().won);
    engine::GameObject* model = a.object("Model");
    EXPECT_TRUE(model->getComponent<Class7::rotateresp>()->enabled());
    EXPECT_TRUE(model->getComponent<engine::TwoFingerScale>()->enabled());
    EXPECT_TRUE(a.object("Pivot")->getComponent<engine::Animator>()->enabled());
    EXPECT_EQ(model->getComponent<engine::Animator>()->currentStateName(), "respiration");
    EXPECT_FALSE(shown("Tray"));
    EXPECT_TRUE(shown("WinPanel"));  // at once
}

// Clears two references of the checker before the first snap and expects the win to do without
// them: the post and the freed model still come, while the animator stays in Idle and the panel
// stays hidden.
TEST_F(LabellingChapter, NutritionWithoutPanelOrAnimatorStillWinsAndFreesTheModel) {
    open("class7/nutrition_in_plants", "NutritionInPlants_NonAR");
    auto* checker = a.object("Checker")->getComponent<Class7::elementcontain1nut>();
    checker->_panel = nullptr;
    checker->digestive = nullptr;
    snap(kLeaf);
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_TRUE(a.object("Model")->getComponent<Class7::rotatenut>()->enabled());
    EXPECT_EQ(a.object("Model")->getComponent<engine::Animator>()->currentStateName(), "Idle");
    EXPECT_FALSE(shown("WinPanel"));
}

TEST_F(LabellingChapter, WinEffectsSkipWhatTheSceneLacksWithOneWarningAndRunTheRest) {
    struct Case {
        const char* chapter;
        const char* scene;
        std::vector<std::string> parts;
        std::vector<std::string> warned;  // fields named in one warning each
    };
    // The expected warnings differ although both checkers lose the same two fields: respiration
    // warns about both, nutrition about _rotate alone.
    const Case cases[] = {
        {"class7/respiration_in_organisms",
         "RespirationInOrganisms_NonAR",
         kRespiration,
         {"digestive", "_rotate"}},
        {"class7/nutrition_in_plants", "NutritionInPlants_NonAR", kLeaf, {"_rotate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        open(c.chapter, c.scene);
        // Taken after open() and before the first snap, because the journal can still hold the
        // previous case's post; the helper then expects exactly one more.
        const size_t before = postsOf(7);
        engine::GameObject* checker = a.object("Checker");
        // The scene's checker type picks the branch. The fields must be cleared before the pieces
        // are placed, as the last snap sets off the win effects that use them.
        if (auto* r = checker->getComponent<Class7::elementcontain1resp>()) {
            r->digestive = nullptr;
            r->_rotate = nullptr;
        } else if (auto* n = checker->getComponent<Class7::elementcontain1nut>()) {
            n->digestive = nullptr;  // the nutrition checker tests it: no warning
            n->_rotate = nullptr;
        }
        expectWonWithoutEffects(c.parts, before, c.warned);
    }
}

// Covers the flower board with its target tracked: the countdown runs, starts over when the
// checker is enabled again, and each placed piece vibrates once.
TEST_F(LabellingChapter, Grade7ReproductionVibratesAndRestartsItsCountdownAtEachEnable) {
    open("class7/reproduction_in_plants", "ReproductionInPlants_AR");
    auto* checker = a.object("Checker")->getComponent<Class7::elementcontainrep>();
    // The countdown needs a found target as well as the start button; without one it would stay at
    // 90.
    a.findTarget("reproduction_in_plants");
    press("StartButton");
    a.seconds(5.f);
    // 90 less 5 s gives 85; the tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(checker->tick, 85.f, 0.1f);
    // No frame runs between the toggle and the checks, so enabling itself must reset the time and
    // rewrite the text.
    checker->setEnabled(false);
    checker->setEnabled(true);
    EXPECT_FLOAT_EQ(checker->tick, 90.f);
    EXPECT_EQ(text3d("TimeText"), "Time Left: 90");

    // The counter is global and keeps running, so only the difference counts: seven flower parts
    // must add seven.
    const int before = engine::vibrationCount();
    snap(kFlower7);
    EXPECT_EQ(engine::vibrationCount(), before + static_cast<int>(kFlower7.size()));
    ASSERT_EQ(postsOf(7), 1u);
    EXPECT_EQ(uiText("WinText"), "You have labelled the flower!");
    EXPECT_FALSE(shown("Highlight"));
    // Unlike the respiration board, this one keeps its tray on screen after the win.
    EXPECT_TRUE(shown("Tray"));
    EXPECT_TRUE(shown("WinPanel"));
}

// Each grade 7 board played to its win with touches: the tutorial hint goes at the first touch, no
// line says a field is unset, and the completion sentence ends with the chapter's name.
TEST_F(LabellingChapter, Grade7BoardsEndTheirCompletionSentenceWithTheChapterAndLogNoUnsetField) {
    struct Board {
        const char* chapter;
        const char* scene;
        std::vector<std::string> parts;
        const char* name;
    };
    const std::vector<std::string> digestion = {"Mouth",           "Oesophagus",      "Liver",   "Stomach",
                                                "Small Intestine", "Large Intestine", "Pancreas"};
    const Board boards[] = {
        {"class7/nutrition_in_animals", "NutritionInAnimals_NonAR", digestion, "Nutrition in Animals"},
        {"class7/nutrition_in_plants", "NutritionInPlants_NonAR", kLeaf, "Nutrition in Plants"},
        {"class7/respiration_in_organisms", "RespirationInOrganisms_NonAR", kRespiration,
         "Respiration in Organisms"},
        {"class7/reproduction_in_plants", "ReproductionInPlants_NonAR", kFlower7, "Reproduction in Plants"},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE(b.scene);
        open(b.chapter, b.scene);
        EXPECT_TRUE(shown("TutorialIcons"));
        press("StartButton");
        // The tap needs the piece's name, so spaces are removed as snap() does: "Leaf Tip" becomes
        // LeafTip.
        std::string first = b.parts.front();
        std::erase(first, ' ');
        a.tapObject(first);
        EXPECT_FALSE(shown("TutorialIcons"));
        // Read after the tap, so the one post expected below must come from placing the pieces.
        const size_t before = postsOf(7);
        snap(b.parts);
        ASSERT_EQ(postsOf(7), before + 1);
        // Gives the delayed win steps time to finish before the panel and its sentence are read.
        a.seconds(8.5f);
        EXPECT_TRUE(shown("WinPanel"));
        EXPECT_EQ(uiText("WinPanelText"), std::string("You have successfully completed ") + b.name + ".");
        // open() emptied the log, so this loop sees only lines from the current board, including
        // those logged during its win.
        for (const engine::LogLine& l : log_->lines())
            EXPECT_EQ(l.text.find("is not set"), std::string::npos) << l.text;
    }
}

}  // namespace

// The grade 8 members: fixed countdowns with bare seconds, "You Won" for a second, the turning
// cell, and verdicts that reach a poster which posts nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "science/biology/grade8_labelling/plant_cell.h"
#include "science/biology/grade8_labelling/reproduction_animals.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;

// Plays the cell and reproduction chapters' scenes on the LabellingChapter fixture by snapping
// named pieces, tapping organs and advancing simulated time, then reads the screen texts, object
// visibility and journal. Timing matters: the win texts are read straight after the last snap,
// since they are gone a second or two later. kCell and kOrgans list the pieces that complete each
// puzzle, and the order of kOrgans decides only which piece is held back to the end.
const std::vector<std::string> kCell = {"Cell Wall", "Cell Membrane", "Nucleus",
                                        "Vacuole",   "Chloroplast",   "Cytoplasm"};
const std::vector<std::string> kOrgans = {"Ovary", "Oviduct", "Uterus", "Testis", "Sperm Duct", "Penis"};

TEST_F(LabellingChapter, PlantCellTimesOutInPlainModeThenStillWinsAndTurns) {
    open("class8/cell_structure", "CellStructure_NonAR");
    a.seconds(0.6f);
    EXPECT_EQ(uiText("TimerText"), "59");
    // The 0.6 s and 60 s waits add up to 60.6 s, just past the 60 the countdown starts from, so
    // the timer has reached 0 and the loss is showing.
    a.seconds(60.f);
    EXPECT_EQ(uiText("TimerText"), "0");
    EXPECT_EQ(uiText("WinText"), "You Loose");
    // The loss text has to outlast these 3 s, whereas the win text further down is gone after 1.1
    // s.
    a.seconds(3.f);
    EXPECT_EQ(uiText("WinText"), "You Loose");

    snap(kCell);
    EXPECT_EQ(uiText("WinText"), "You Won");
    EXPECT_TRUE(shown("FinishedCell"));
    EXPECT_FALSE(shown("Tray"));
    EXPECT_FALSE(shown("Model"));
    engine::Transform& cam = engine::Camera::main()->transform();
    EXPECT_EQ(cam.position(), engine::Vector3(0, 4.3f, -8));
    EXPECT_NEAR(cam.eulerAngles().x, 12.f, 1e-3f);
    const float y0 = a.object("FinishedCell")->transform().eulerAngles().y;
    a.frames(10);
    // Ten frames for 5 degrees is half a degree a frame. The angle is compared with y0, read after
    // the win, so the cell's starting turn does not matter.
    EXPECT_NEAR(a.object("FinishedCell")->transform().eulerAngles().y - y0, 5.f, 1e-2f);
    a.seconds(1.1f);
    EXPECT_EQ(uiText("WinText"), "");
    ASSERT_FALSE(a.journal().empty());
    for (const auto& e : a.journal()) {
        EXPECT_EQ(e.grade, 8);
        EXPECT_FALSE(e.posted);
    }
    EXPECT_TRUE(a.journal().back().won);
}

TEST_F(LabellingChapter, Grade8CountdownsWaitForTheTargetInAr) {
    for (const char* scene : {"CellStructure_AR", "ReproductionInAnimals_AR"}) {
        SCOPED_TRACE(scene);
        // The first letter picks the chapter folder: C for CellStructure_AR, otherwise
        // reproduction_in_animals.
        open(std::string("class8/") + (scene[0] == 'C' ? "cell_structure" : "reproduction_in_animals"),
             scene);
        a.seconds(2.f);
        EXPECT_EQ(uiText("TimerText"), "60");
        a.findTarget("*");
        a.seconds(2.f);
        EXPECT_EQ(uiText("TimerText"), "58");
    }
}

TEST_F(LabellingChapter, ReproductionNeedsEveryPieceWhateverTheSceneCount) {
    open("class8/reproduction_in_animals", "ReproductionInAnimals_NonAR");
    auto* checker = a.object("Checker")
                        ->getComponent<Class8::ReproductionInAnimals::Puzzle::elementcontainreproduction>();
    EXPECT_EQ(checker->totalcount, static_cast<int>(kOrgans.size()));  // the scene holds 0
    snap({kOrgans.begin(), kOrgans.end() - 1});
    EXPECT_FALSE(checker->gameComplete);
    snap({kOrgans.back()});
    EXPECT_TRUE(checker->gameComplete);
    EXPECT_EQ(uiText("WinText"), "You Won");
    EXPECT_TRUE(shown("Tut"));
    EXPECT_EQ(a.object("Model")->getComponent<engine::Animator>()->currentStateName(), "reproductiveorgan");
    EXPECT_TRUE(a.object("Model")->getComponent<Class8::ReproductionInAnimals::rotateresp>()->enabled());
    const std::string timer = uiText("TimerText");
    a.seconds(2.f);
    EXPECT_EQ(uiText("TimerText"), timer);  // the countdown has ended
    EXPECT_EQ(uiText("WinText"), "");
}

TEST_F(LabellingChapter, ReproductionLearnKeepsOneOrganTextOpen) {
    open("class8/reproduction_in_animals", "ReproductionInAnimals_Learn");
    a.tapObject("Ovary");
    EXPECT_TRUE(shown("OvaryName"));
    a.tapObject("Testis");
    EXPECT_TRUE(shown("TestisName"));
    EXPECT_FALSE(shown("OvaryName"));
    auto* testis = a.object("Testis")->getComponent<Class8::ReproductionInAnimals::reproductionlearn>();
    // hideobj is static, so the organs' components share it; after two taps it points at the
    // testis, whose text is open, and no longer at the ovary tapped before.
    EXPECT_EQ(Class8::ReproductionInAnimals::reproductionlearn::hideobj.get(), testis);
    // The leader line follows the organ and its text.
    auto* line = a.object("Leader3")->getComponent<engine::LineRenderer>();
    EXPECT_EQ(line->positions()[0], pos("Testis"));
    EXPECT_EQ(line->positions()[1], a.object("TestisName")->child(0).transform().position());
}

}  // namespace

// Grade 9's cell labels through the chapter scene: placing and freeing slots, the way home, and the
// two-stage submit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "science/biology/cell_labels/cell_labels.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;

const std::vector<std::string> kPlant = {"CellWall", "Nucleus",   "Chloroplast",
                                         "Vacuole",  "Cytoplasm", "CellMembrane"};
const std::vector<std::string> kAnimal = {"CellMembrane", "Nucleus", "Mitochondria", "Cytoplasm",
                                          "GolgiBody"};

class CellLabels : public LabellingChapter {
  protected:
    void SetUp() override { open("class9/fundamental_unit_of_life", "FundamentalUnitOfLife_Cells"); }
    Class9::cells::LinkPiece1* label(const std::string& name) {
        return a.object(name)->getComponent<Class9::cells::LinkPiece1>();
    }
    Class9::objectholder* slot(const std::string& name) {
        return a.object(name)->getComponent<Class9::objectholder>();
    }
    // Label i of a cell into slot i: the slots are listed in the parts' order.
    void placeAll(const std::string& cell, const std::vector<std::string>& parts) {
        for (size_t i = 0; i < parts.size(); ++i)
            a.dragObjectTo(cell + parts[i] + "Label", pos(cell + "Slot" + std::to_string(i)));
    }
};

TEST_F(CellLabels, ALabelStaysOnAFreeSlotAndOtherwiseGoesHomeToItsAnchor) {
    Class9::cells::LinkPiece1* nucleus = label("PlantNucleusLabel");
    const engine::Vector3 anchor = nucleus->obj;
    EXPECT_EQ(pos("PlantNucleusLabel"), pos("PlantNucleusStart"));
    EXPECT_NE(anchor, pos("PlantNucleusStart"));

    // Away from every slot: back to the anchor (not the start), the line shrunk to nothing.
    a.dragObjectTo("PlantNucleusLabel", {0, -1.f, 1.5f});
    EXPECT_EQ(pos("PlantNucleusLabel"), anchor);
    auto* line = a.object("PlantNucleusLine")->getComponent<engine::LineRenderer>();
    EXPECT_EQ(line->positions()[0], line->positions()[1]);
    EXPECT_NEAR(a.object("PlantNucleusLabel")->transform().eulerAngles().y, 90.f, 1e-3f);

    a.dragObjectTo("PlantNucleusLabel", pos("PlantSlot1"));
    EXPECT_TRUE(nucleus->fix);
    EXPECT_EQ(slot("PlantSlot1")->name, "Nucleus");
    EXPECT_EQ(pos("PlantNucleusLabel"), a.object("PlantSlot1")->child(0).transform().position());

    // Placed, the label's name and card stand in front of the slot's box, nearer the camera.
    const float slotFront = a.object("PlantSlot1")->getComponent<engine::Renderer>()->bounds().min().z;
    engine::GameObject* name = a.object("PlantNucleusLabel")->findChild("Name");
    EXPECT_LT(name->transform().position().z, slotFront);
    EXPECT_LT(name->findChild("Card")->getComponent<engine::Renderer>()->bounds().max().z, slotFront);

    // A taken slot sends the next label home.
    a.dragObjectTo("PlantVacuoleLabel", pos("PlantSlot1"));
    EXPECT_EQ(pos("PlantVacuoleLabel"), label("PlantVacuoleLabel")->obj);
    EXPECT_EQ(slot("PlantSlot1")->name, "Nucleus");

    // Picking the placed label up frees its slot at once.
    a.harness().touchDown(0, a.screenOf("PlantNucleusLabel"));
    a.frames();
    EXPECT_EQ(slot("PlantSlot1")->name, "");
    EXPECT_FALSE(nucleus->fix);
    a.harness().touchUp(0, a.screenOf("PlantNucleusLabel"));
    a.frames();
}

TEST_F(CellLabels, AWrongPlantSubmitLosesAndStaysThenBothStagesWin) {
    placeAll("Plant", {kPlant.begin(), kPlant.end() - 1});  // the last slot left empty
    press("SubmitButton");
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(uiText("ResultPanelText"), "You Lose");
    EXPECT_TRUE(shown("PlantCell"));

    a.object("ResultPanel")->setActive(false);
    placeAll("Plant", kPlant);
    press("SubmitButton");
    EXPECT_FALSE(shown("PlantCell"));
    EXPECT_TRUE(shown("AnimalCell"));
    EXPECT_FALSE(shown("ResultPanel"));  // nothing else shown between the stages
    EXPECT_EQ(postsOf(9), 1u);

    placeAll("Animal", kAnimal);
    press("SubmitButton");
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(uiText("ResultPanelText"), "You Win");
    ASSERT_EQ(postsOf(9), 2u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted);  // the scene's first verdict counts
}

TEST_F(CellLabels, SwappedLabelsFailTheAnimalStage) {
    placeAll("Plant", kPlant);
    press("SubmitButton");
    std::vector<std::string> swapped = kAnimal;
    std::swap(swapped[0], swapped[1]);
    placeAll("Animal", swapped);
    press("SubmitButton");
    EXPECT_EQ(uiText("ResultPanelText"), "You Lose");
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_TRUE(a.journal().back().posted);
}

TEST_F(LabellingChapter, CellLearnShowsADescriptionWhilePressed) {
    open("class9/fundamental_unit_of_life", "FundamentalUnitOfLife_Learn");
    a.world().input().mouseMove(a.screenOf("Nucleus"));
    a.harness().click(a.screenOf("Nucleus"));
    EXPECT_TRUE(shown("NucleusDescription"));
    a.world().input().mouseMove({10, 10});
    a.frames(2);
    EXPECT_FALSE(shown("NucleusDescription"));
    auto* line = a.object("NucleusLine")->getComponent<engine::LineRenderer>();
    EXPECT_EQ(line->positions()[0], pos("NucleusStart"));
    EXPECT_EQ(line->positions()[1], pos("NucleusEnd"));
}

}  // namespace

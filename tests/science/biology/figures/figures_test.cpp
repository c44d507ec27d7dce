// The figure of every labelling board: each part's target point lies on a shape of its part, in the
// board's plane, and a label dropped on its point lies over the whole figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "kit/labelling/piece.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;

struct Board {
    const char* chapter;
    const char* scene;
    size_t parts;
};

class Figures : public LabellingChapter, public ::testing::WithParamInterface<Board> {};

// The shapes drawn for a part: objects named <Part>Figure, <Part>Figure2, ... (spaces dropped).
std::vector<engine::Renderer*> shapesOf(engine::World& w, const std::string& key) {
    std::vector<engine::Renderer*> out;
    for (auto* r : w.findObjectsOfType<engine::Renderer>(true)) {
        const std::string& n = r->gameObject().name;
        if (n.rfind(key + "Figure", 0) != 0) continue;
        const std::string rest = n.substr(key.size() + 6);
        if (rest.empty() ||
            std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
            out.push_back(r);
    }
    return out;
}

TEST_P(Figures, EveryTargetPointLiesOnItsPartAndUnderItsLabel) {
    const Board& b = GetParam();
    open(b.chapter, b.scene);
    engine::World& w = a.world();
    float figureTop = -1e9f;
    for (auto* r : w.findObjectsOfType<engine::Renderer>(true))
        if (r->gameObject().name.find("Figure") != std::string::npos)
            figureTop = std::max(figureTop, r->bounds().max().y);
    const auto pieces = w.findObjectsOfType<kit::labelling::PieceCore>(true);
    EXPECT_EQ(pieces.size(), b.parts);
    for (auto* piece : pieces) {
        ASSERT_TRUE(piece->pointcontain);
        std::string part = piece->pointcontain->name;
        ASSERT_GT(part.size(), 5u);
        part.erase(part.size() - 5);  // "Point"
        std::string key = part;
        std::erase(key, ' ');
        SCOPED_TRACE(part);
        const auto shapes = shapesOf(w, key);
        ASSERT_FALSE(shapes.empty()) << "no shape drawn for " << part;
        const engine::Vector3 p = piece->pointcontain->transform().position();
        bool on = false;
        for (auto* r : shapes) {
            const engine::Bounds box = r->bounds();
            on = on || (p.x >= box.min().x && p.x <= box.max().x && p.z >= box.min().z && p.z <= box.max().z);
        }
        EXPECT_TRUE(on) << part << "'s point (" << p.x << ", " << p.z << ") lies on none of its shapes";
        // Every label is the same plain card: one in its part's colour would give the answer away.
        const engine::Color card =
            piece->gameObject().getComponent<engine::Renderer>()->sharedMaterial()->color;
        EXPECT_EQ(card,
                  pieces.front()->gameObject().getComponent<engine::Renderer>()->sharedMaterial()->color);
        for (auto* r : shapes)
            EXPECT_NE(r->sharedMaterial()->color, card) << part << " is drawn in its label's colour";
        // Placed, the label is nearer the camera above than any shape of the figure.
        auto* label = piece->gameObject().getComponent<engine::Renderer>();
        ASSERT_NE(label, nullptr);
        EXPECT_GT(p.y + label->bounds().extents.y, figureTop + 0.05f);
    }
}

const Board kBoards[] = {
    {"class7/nutrition_in_animals", "NutritionInAnimals_NonAR", 7},
    {"class7/nutrition_in_plants", "NutritionInPlants_NonAR", 6},
    {"class7/respiration_in_organisms", "RespirationInOrganisms_NonAR", 5},
    {"class7/reproduction_in_plants", "ReproductionInPlants_NonAR", 7},
    {"class6/getting_to_know_plants", "GettingToKnowPlants_NonAR", 6},
    {"class6/body_movements", "BodyMovements_NonAR", 7},
    {"class8/cell_structure", "CellStructure_NonAR", 6},
    {"class8/reproduction_in_animals", "ReproductionInAnimals_NonAR", 6},
    {"class7/respiration_in_organisms", "RespirationInOrganisms_AR", 5},
};

INSTANTIATE_TEST_SUITE_P(Boards, Figures, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<Board>& p) { return std::string(p.param.scene); });

// Grade 9's two cells stand upright before the camera: each part's pointer ends on a shape of its
// part, seen along the camera's axis.
TEST_F(LabellingChapter, EachCellPartsPointerEndsOnItsShape) {
    open("class9/fundamental_unit_of_life", "FundamentalUnitOfLife_Cells");
    engine::World& w = a.world();
    const struct {
        const char* prefix;
        std::vector<std::string> parts;
    } cells[] = {{"Plant", {"CellWall", "Nucleus", "Chloroplast", "Vacuole", "Cytoplasm", "CellMembrane"}},
                 {"Animal", {"CellMembrane", "Nucleus", "Mitochondria", "Cytoplasm", "GolgiBody"}}};
    for (const auto& cell : cells) {
        for (const std::string& part : cell.parts) {
            const std::string key = cell.prefix + part;
            SCOPED_TRACE(key);
            const engine::Vector3 p = a.object(key + "Part")->transform().position();
            const auto shapes = shapesOf(w, key);
            ASSERT_FALSE(shapes.empty());
            bool on = false;
            for (auto* r : shapes) {
                const engine::Bounds box = r->bounds();
                on = on ||
                     (p.x >= box.min().x && p.x <= box.max().x && p.y >= box.min().y && p.y <= box.max().y);
                // Behind the labels' plane, so a label dropped over it shows.
                EXPECT_GT(box.min().z, 1.6f);
            }
            EXPECT_TRUE(on) << key << "'s pointer end (" << p.x << ", " << p.y
                            << ") lies on none of its shapes";
            // The label's card is the plain one every label has, not its part's colour.
            engine::GameObject* card = a.object(key + "Label")->findDescendant("Card");
            ASSERT_NE(card, nullptr);
            const engine::Color cardColour = card->getComponent<engine::Renderer>()->sharedMaterial()->color;
            for (auto* r : shapes) EXPECT_NE(r->sharedMaterial()->color, cardColour);
        }
    }
}

}  // namespace

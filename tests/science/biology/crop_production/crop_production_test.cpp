// The crop production field opened from its chapter: the step buttons against the progress of the
// game, the sprinklers', machine's and worker's timelines, and the plants' growths.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "science/biology/crop_production/crop_production.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using Class8::CropsAbouts;

class CropProduction : public biology_test::LabellingChapter {
  protected:
    void SetUp() override {
        open("class8/crop_production_and_management", "CropProductionAndManagement");
        // The chapter's manifest, as the app gives it build indices.
        a.world().scenes().setBuildList({"CropProductionAndManagement"});
        press("ContinueButton");
    }
    Class8::CropFarm* farm() { return a.object("Field")->getComponent<Class8::CropFarm>(); }
    bool usable(const std::string& button) {
        auto* b = a.object(button)->getComponent<engine::Button>();
        return b->enabled();
    }
    // Game time passes until the condition holds, 60 s at most.
    void waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) a.seconds(0.02f);
        ASSERT_TRUE(done());
    }
    void ploughAndSow() {
        press("PloughButton");
        press("SowButton");
        waitFor([&] { return farm()->SowedPlants.size() == 80; });
    }
    void irrigate() {
        press("IrrigateButton");
        waitFor([] { return CropsAbouts::Irrigated; });
    }
    size_t losses() {
        size_t n = 0;
        for (const auto& e : a.journal()) n += !e.won;
        return n;
    }
    size_t wins() { return a.journal().size() - losses(); }
};

// Each refused step: its message for 1 s, its button still usable, nothing else changed.
TEST_F(CropProduction, EarlyStepsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* button;
        bool plough;  // ploughed and sown first
        const char* message;
    };
    const std::vector<Case> cases = {{"IrrigateButton", false, "Not Sown Yet"},
                                     {"FertiliseButton", false, "Crops Not Sown"},
                                     {"HarvestButton", false, "Not Sown Yet"},
                                     {"WeedButton", false, "No Weeds Yet"},
                                     {"WeedButton", true, "No Weeds Yet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::string(c.plough ? " after sowing" : ""));
        if (c.plough && !CropsAbouts::Sown) ploughAndSow();
        const size_t plants = farm()->SowedPlants.size();
        press(c.button);
        EXPECT_TRUE(shown("InfoPanel"));
        EXPECT_EQ(uiText("InfoText"), c.message);
        EXPECT_TRUE(usable(c.button));
        a.seconds(1.1f);
        EXPECT_FALSE(shown("InfoPanel"));
        EXPECT_FALSE(shown("LosePanel"));
        EXPECT_EQ(farm()->SowedPlants.size(), plants);
        EXPECT_FALSE(CropsAbouts::Irrigated || CropsAbouts::Fertilized || CropsAbouts::Weeded);
    }
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(CropProduction, SowingUnploughedGroundLoses) {
    press("SowButton");
    EXPECT_EQ(uiText("InfoText"), "  Ground Not Ploughed Yet  ");
    EXPECT_FALSE(CropsAbouts::Sown);
    EXPECT_TRUE(usable("SowButton"));
    a.seconds(0.8f);
    EXPECT_FALSE(shown("LosePanel"));
    a.seconds(0.4f);
    EXPECT_TRUE(shown("LosePanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted);
}

// 8 rows of 10 patches from the start point, Gap apart with a little jitter; the sowing begun at
// once follows the ploughing still running, one plant on each patch.
TEST_F(CropProduction, PloughingLaysTheFieldAndSowingFollowsIt) {
    const engine::Vector3 start = pos("FieldStart");
    press("PloughButton");
    EXPECT_FALSE(usable("PloughButton"));
    EXPECT_TRUE(CropsAbouts::Ploughed);
    press("SowButton");
    EXPECT_TRUE(CropsAbouts::Sown);
    EXPECT_LT(farm()->PloughedSpots.size(), 80u);
    waitFor([&] { return farm()->SowedPlants.size() == 80; });
    const auto& spots = farm()->PloughedSpots;
    ASSERT_EQ(spots.size(), 80u);
    const float gap = farm()->Gap;
    for (int row = 0; row < 8; ++row) {
        const engine::Vector3 first = spots[static_cast<size_t>(row * 10)]->transform().position();
        EXPECT_FLOAT_EQ(first.x, start.x) << row;
        EXPECT_NEAR(first.z, start.z + row * gap, 0.03f * 10 * (row + 1) + 1e-4f) << row;
        for (int k = 1; k < 10; ++k) {
            const engine::Vector3 prev = spots[static_cast<size_t>(row * 10 + k - 1)]->transform().position();
            const engine::Vector3 p = spots[static_cast<size_t>(row * 10 + k)]->transform().position();
            EXPECT_NEAR(p.x - prev.x, gap, 0.03f + 1e-4f);
            EXPECT_NEAR(p.z - prev.z, 0.f, 0.03f + 1e-4f);
        }
    }
    for (size_t k = 0; k < 80; ++k)
        EXPECT_EQ(farm()->SowedPlants[k]->transform().position(), spots[k]->transform().position());
}

// A sprinkler rises 0.01 per 0.01 s to 0.75, sprays 5 s, sinks to -0.5; the plants grow once per
// sprinkler, and Irrigated comes only once a sprinkler is back below ground.
TEST_F(CropProduction, SprinklersRiseSprayAndSinkAndThePlantsGrow) {
    ploughAndSow();
    engine::GameObject* plant = farm()->SowedPlants[0].get();
    const float s0 = plant->transform().localScale.x;
    press("IrrigateButton");
    EXPECT_FALSE(usable("IrrigateButton"));
    auto* head = a.object("SprinklerHead1")->getComponent<Class8::Rotattattata>();
    waitFor([&] { return head->Dec; });
    EXPECT_GE(pos("Sprinkler1").y, 0.75f);
    EXPECT_LT(pos("Sprinkler1").y, 0.77f);
    // While it sprays, a harvest would still be lost.
    a.seconds(4.5f);
    EXPECT_TRUE(head->Dec);
    EXPECT_FALSE(CropsAbouts::Irrigated);
    a.seconds(0.6f);
    EXPECT_FALSE(head->Dec);
    waitFor([] { return CropsAbouts::Irrigated; });
    EXPECT_LE(pos("Sprinkler1").y, -0.5f);
    a.seconds(1.2f);
    // The two sprinklers' growths ran together from the same scale: the later one's draw holds, 1.7
    // to 2 times the seedling.
    const float s = plant->transform().localScale.x;
    EXPECT_GE(s, s0 * 1.7f - 1e-4f);
    EXPECT_LE(s, s0 * 2.f + 1e-4f);
    size_t growths = 0;
    for (const engine::LogLine& l : log_->lines()) growths += l.text == "Plant Growing";
    EXPECT_EQ(growths, 2u * 80u);
}

// The weeding machine drives over the field and the worker zig-zags it; each ends itself, sets its
// flag and grows the plants. A harvest then wins; the win panel 3 s later.
TEST_F(CropProduction, AllStepsInOrderWin) {
    ploughAndSow();
    irrigate();
    press("WeedButton");
    EXPECT_FALSE(usable("WeedButton"));
    ASSERT_NE(a.world().findObjectOfType<Class8::Domeej>(), nullptr);
    press("FertiliseButton");
    auto* walk = a.world().findObjectOfType<Class8::Weeding>();
    ASSERT_NE(walk, nullptr);
    engine::Ref<engine::GameObject> worker(&walk->gameObject());
    // The worker sweeps to +Range first, then back past -Range, moving forward between sweeps.
    float maxX = -100, minXAfter = 100;
    bool turned = false;
    for (int i = 0; i < 3000 && !CropsAbouts::Fertilized; ++i) {
        a.seconds(0.02f);
        if (!worker) break;
        const float x = worker->transform().position().x;
        maxX = std::max(maxX, x);
        if (walk->ab) turned = true;
        if (turned) minXAfter = std::min(minXAfter, x);
    }
    EXPECT_TRUE(CropsAbouts::Fertilized);
    EXPECT_GT(maxX, 2.4f);
    EXPECT_LT(minXAfter, -2.4f);
    waitFor([] { return CropsAbouts::Weeded; });
    a.frames(2);
    EXPECT_EQ(a.world().findObjectOfType<Class8::Domeej>(), nullptr);
    EXPECT_EQ(a.world().findObjectOfType<Class8::Weeding>(), nullptr);
    a.seconds(1.2f);
    press("HarvestButton");
    EXPECT_EQ(uiText("InfoText"), "Good Job");
    EXPECT_TRUE(CropsAbouts::Harvested);
    a.seconds(2.8f);
    EXPECT_FALSE(shown("WinPanel"));
    a.seconds(0.4f);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_EQ(wins(), 1u);
    EXPECT_EQ(losses(), 0u);
    waitFor([&] { return farm()->SowedPlants.empty(); });
}

// Harvesting right after sowing: under grown, the three growth steps switched off, the plants gone
// after 1 s, the lose panel after 1 s. A retry starts with every flag false.
TEST_F(CropProduction, EarlyHarvestIsUnderGrownAndRetryStartsAfresh) {
    ploughAndSow();
    press("HarvestButton");
    EXPECT_EQ(uiText("InfoText"), "Under Grown");
    for (const char* b : {"HarvestButton", "IrrigateButton", "WeedButton", "FertiliseButton"})
        EXPECT_FALSE(usable(b)) << b;
    EXPECT_EQ(farm()->SowedPlants.size(), 80u);
    a.seconds(1.1f);
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_EQ(losses(), 1u);
    waitFor([&] { return farm()->SowedPlants.empty(); });
    press("LoseRetryButton");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), "CropProductionAndManagement");
    EXPECT_FALSE(CropsAbouts::Ploughed || CropsAbouts::Sown || CropsAbouts::Harvested);
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_TRUE(usable("PloughButton"));
    EXPECT_FALSE(shown("LosePanel"));
}

}  // namespace

// The conservation forest farm, driven through its scene as timelines: the first sowing, harvests
// and the selling, re-sowing, the slider truncated, the messages, clicks before Continue, buying,
// the win and the loss; and the learn objects' taps.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "science/chemistry/forest_farm/forest_farm.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::Account;
using Class8::TreeFarm;
using Class8::UIConservation;

// Fixture that opens the farm scene in a fresh harness for each test. The scene opens with plots
// that ignore clicks, so a test that wants to play calls begin() first, then drives plots through
// click(), sow() and harvest().
class ForestFarm : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class8/conservation_of_plants_and_animals"));
        ASSERT_TRUE(a.open("Conservation_Farm"));
        a.frames(2);
        // The two singletons are fetched after the scene has been opened and has run two frames,
        // so the pointers refer to this scene's objects.
        ui = UIConservation::Instance();
        account = Account::Instance();
    }
    // 0.3 s outlasts the 0.2 s after Continue in which plots still ignore clicks.
    void begin() {
        a.press("ContinueButton");
        a.seconds(0.3f);
    }
    // Plots are numbered from 1 here, as in the scene's object names, whereas the panel's Index12
    // counts from 0: farm 4 is index 3.
    TreeFarm* plot(int n) { return a.object("Plot" + std::to_string(n))->getComponent<TreeFarm>(); }
    // Calls the plot's handler directly rather than tapping the screen, so an open panel has to be
    // respected by the game's own state, not by covering the pointer.
    void click(int n) {
        plot(n)->onMouseUpAsButton();
        a.frames(1);
    }
    // Only gives the order. Trees then appear over the following seconds, so the caller must let
    // time pass before counting them.
    void sow(int n) {
        click(n);
        a.press("SowButton");
    }
    // The slider is set between opening the harvest choice and confirming it, because OK is what
    // takes its value. The count is a float so that a test can pass a fraction.
    void harvest(int n, float count) {
        click(n);
        a.press("HarvestButton");
        a.object("HarvestSlider")->getComponent<engine::Slider>()->setValue(count);
        a.press("HarvestOkButton");
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }

    ChemHarness a;
    UIConservation* ui = nullptr;
    Account* account = nullptr;
};

TEST(ForestScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors(
        "class8/conservation_of_plants_and_animals",
        {"ConservationOfPlantsAndAnimals", "Conservation_Farm", "Conservation_Learn"});
}

TEST_F(ForestFarm, ClicksBeforeContinueDoNothingAndFarmOneIsOwned) {
    EXPECT_TRUE(plot(1)->Bought);
    EXPECT_FALSE(plot(2)->Bought);
    EXPECT_EQ(text("MoneyText"), "50");
    click(1);
    EXPECT_FALSE(a.shown("ConfirmPanel"));
    a.press("ContinueButton");
    // 0.1 s falls inside the 0.2 s wait; the further 0.2 s below brings the total past it.
    a.seconds(0.1f);
    click(1);
    EXPECT_FALSE(a.shown("ConfirmPanel")) << "0.2 s pass before plots answer";
    a.seconds(0.2f);
    click(1);
    EXPECT_TRUE(a.shown("ConfirmPanel"));
    EXPECT_TRUE(ui->_PanelOn);
}

TEST_F(ForestFarm, TheFirstSowingCostsThirtyFiveAndPlantsTheFullGrid) {
    begin();
    sow(1);
    // 50 - 35 = 15, and it is paid at the press, before the trees are up.
    EXPECT_EQ(account->Money, 15);
    EXPECT_EQ(text("MoneyText"), "15");
    EXPECT_FALSE(a.shown("ConfirmPanel"));
    // At 0.1 s a tree about 17 stand by now; the wide bounds only prove that planting is gradual.
    a.seconds(1.75f);
    EXPECT_GT(plot(1)->Trees.size(), 10u);
    EXPECT_LT(plot(1)->Trees.size(), 35u) << "a tree every 0.1 s";
    // Sowing a plot being sown: "Harvest First", and nothing is paid.
    sow(1);
    EXPECT_EQ(account->Money, 15);
    EXPECT_EQ(text("Problem"), "Harvest First");
    EXPECT_TRUE(a.shown("ProbPanel"));
    a.seconds(1.1f);
    EXPECT_FALSE(a.shown("ProbPanel"));
    // With the waits above this makes about 4.85 s, well over the 3.5 s that 35 trees need.
    a.seconds(2.f);
    ASSERT_EQ(plot(1)->Trees.size(), 35u);
    EXPECT_FALSE(plot(1)->_IsHarvested);
    EXPECT_EQ(account->TotalTreeCount, 35);
    EXPECT_FALSE(a.shown("LostPanel"));
    // Growth: 0.01 of the clock per frame, from 1.5 to 2 times the start scale.
    auto* tree = plot(1)->Trees.back()->getComponent<Class8::TreeScript>();
    EXPECT_GE(tree->Growth, 1.5f);
    EXPECT_LE(tree->Growth, 2.f);
    a.frames(120);
    // The start scale is 0.35, so a Growth of 1.5 ends at 0.525 and one of 2 at 0.7.
    EXPECT_NEAR(tree->transform().localScale.x, 0.35f * tree->Growth, 0.02f);
}

TEST_F(ForestFarm, HarvestsGiveWoodThatSellsAndTheEmptiedPlacesAreResown) {
    begin();
    sow(1);
    a.seconds(5.f);
    ASSERT_EQ(plot(1)->Trees.size(), 35u);
    const int before = account->Money;
    harvest(1, 10.f);
    a.seconds(1.05f);  // ten trees, 0.1 s each
    EXPECT_EQ(plot(1)->Trees.size(), 25u);
    // Two pieces of wood a tree: ten trees give 20.
    EXPECT_EQ(account->WoodCount, 20);
    // A partial harvest already clears the sown flag, which is what lets the plot be sown again
    // below.
    EXPECT_FALSE(plot(1)->_IsSown);
    a.seconds(1.9f);
    EXPECT_EQ(account->Money, before) << "nothing sells for 2 s";
    // This passes the 2 s mark by a little, so part of the wood is sold and part is not: the money
    // lies strictly between the two totals.
    a.seconds(0.35f);
    EXPECT_GT(account->Money, before);
    EXPECT_LT(account->Money, before + 20);
    a.seconds(2.5f);
    // Each piece brings 1, so 15 becomes 35 once all 20 are sold.
    EXPECT_EQ(account->Money, before + 20);
    EXPECT_EQ(account->WoodCount, 0);
    // Re-sowing costs 10 and plants exactly the emptied places.
    const engine::Vector3 lastCut = plot(1)->LastPos;
    sow(1);
    EXPECT_EQ(account->Money, before + 10);
    a.seconds(2.5f);
    EXPECT_EQ(plot(1)->Trees.size(), 35u);
    EXPECT_TRUE(plot(1)->Trees[9]->transform().position() == lastCut);
    // The stumps are gone 4 s after they appeared.
    size_t stumps = 0;
    // Stumps are children of the plot, so they are counted there by their component. Over 7 s have
    // passed since the last cut.
    for (size_t i = 0; i < plot(1)->gameObject().childCount(); ++i)
        stumps += plot(1)->gameObject().child(i).getComponent<Class8::Cutree>() ? 1 : 0;
    EXPECT_EQ(stumps, 0u);
}

TEST_F(ForestFarm, HarvestingThirtyFiveLosesThirtyDoesNotAndTheSliderIsTruncated) {
    begin();
    sow(1);
    a.seconds(5.f);
    // The scene's slider takes whole numbers; one that does not is truncated.
    a.object("HarvestSlider")->getComponent<engine::Slider>()->setWholeNumbers(false);
    // 35 - 7 = 28; rounding to the nearest would cut 8 and leave 27.
    harvest(1, 7.9f);
    a.seconds(1.f);
    EXPECT_EQ(plot(1)->Trees.size(), 28u) << "7.9 harvests 7";
    // 28 - 23 = 5. Thirty trees are gone by now, yet the game goes on while some still stand.
    harvest(1, 23.f);
    a.seconds(3.f);
    EXPECT_EQ(account->TotalTreeCount, 5);
    EXPECT_FALSE(a.shown("LostPanel"));
    EXPECT_TRUE(a.journal().empty());
    harvest(1, 5.f);
    a.seconds(1.f);
    EXPECT_EQ(account->TotalTreeCount, 0);
    // The loss comes when harvesting brings the total to zero; the empty farm at the start did not
    // count as one.
    EXPECT_TRUE(a.shown("LostPanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 posts nothing";
    EXPECT_TRUE(plot(1)->_IsHarvested);
    harvest(1, 1.f);
    EXPECT_EQ(text("Problem"), "Sow First");
}

TEST_F(ForestFarm, BuyingNeedsTheMoneyAndUnlocksTheFarm) {
    begin();
    click(4);
    EXPECT_TRUE(a.shown("BuyPanel"));
    EXPECT_EQ(text("Cost"), "40");
    click(1);  // the purchase panel is open: the click on farm 1 is blocked
    EXPECT_FALSE(a.shown("ConfirmPanel"));
    // The blocked click must not change the chosen farm either, or the Buy press below would go to
    // farm 1.
    EXPECT_EQ(ui->Index12, 3);
    a.press("BuyButton");
    EXPECT_TRUE(plot(4)->Bought);
    // 50 - 40 = 10, which is then too little for farm 2 and for a sowing.
    EXPECT_EQ(account->Money, 10);
    EXPECT_EQ(text("Problem"), "Farm 4 is Unlocked");
    EXPECT_FALSE(a.shown("BuyPanel"));
    click(2);
    a.press("BuyButton");
    EXPECT_FALSE(plot(2)->Bought);
    EXPECT_EQ(text("Problem"), "Not Enough Money");
    EXPECT_EQ(account->Money, 10);
    // Too little money to sow: the message, and the action panel stays.
    click(4);
    a.press("SowButton");
    EXPECT_EQ(text("Problem"), "Not Enough Money");
    EXPECT_TRUE(a.shown("ConfirmPanel"));
    a.press("ConfirmCloseButton");
    // This flag is set while a panel is open, so closing must clear it or later clicks would stay
    // blocked.
    EXPECT_FALSE(ui->_PanelOn);
}

TEST_F(ForestFarm, FourFullFarmsWinOneAndAHalfSecondsAfterTheLastSowing) {
    begin();
    // Ownership and money are set directly to skip the purchases; 500 covers four first sowings, 4
    // x 35 = 140.
    for (int n = 2; n <= 4; ++n) plot(n)->Bought = true;
    account->Money = 500;
    for (int n = 1; n <= 4; ++n) sow(n);
    // The farms grow side by side, so all 140 trees stand after about 3.5 s. The win follows 1.5 s
    // later, near 5 s: after this check and before the one at 6 s.
    a.seconds(4.4f);
    EXPECT_EQ(account->TotalTreeCount, 140);
    EXPECT_FALSE(a.shown("WinPanel"));
    a.seconds(1.6f);
    EXPECT_TRUE(a.shown("WinPanel"));
    ASSERT_FALSE(a.journal().empty());
    EXPECT_TRUE(a.journal().back().won);
    a.press("WinRetryButton");
    EXPECT_EQ(account->Money, 50) << "Retry only resets the account";
    // The trees outlive Retry, so the plots are not cleared with the money.
    EXPECT_EQ(plot(1)->Trees.size(), 35u);
}

TEST(ForestLearn, TapsWaitForContinueAndForTheOpenPanel) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class8/conservation_of_plants_and_animals"));
    ASSERT_TRUE(a.open("Conservation_Learn"));
    a.frames(2);
    // Looks the text up anew at each call, so it shows what the panel says at that moment.
    auto mainText = [&] { return a.object("MainText")->getComponent<engine::Text>()->text; };
    a.tapObject("Sanctuary");
    EXPECT_FALSE(a.shown("InfoPanel"));
    a.press("ContinueButton");
    a.tapObject("Sanctuary");
    EXPECT_EQ(mainText(), "Wildlife sanctuary");
    a.tapObject("Flora");
    EXPECT_EQ(mainText(), "Wildlife sanctuary") << "blocked while the panel is open";
    a.press("CloseButton");
    a.tapObject("Endangered");
    EXPECT_EQ(mainText(), "Endangered species");
    EXPECT_EQ(a.errors(), "");
}

}  // namespace

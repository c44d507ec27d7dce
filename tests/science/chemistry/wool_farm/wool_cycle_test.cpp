// The wool cycle as the student plays it: farm, factory and shop, per grade.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "play/navigation/loadscene.h"
#include "science/chemistry/wool_farm/win_loose_checker.h"
#include "tests/science/chemistry/wool_farm/farm_fixture.h"

namespace {

using chem_test::FarmGame;

std::vector<bool> stages(const chemistry::farm::PlacesCore& p) {
    return p.main;
}

// Three units of wool, spun and sold: the stage flags after each step, the factory's wait, the
// taps ignored while a timer runs, and the first coins of a new installation.
template <class G>
void playCycle(FarmGame<G>& f, float factoryWait) {
    auto& a = f.a;
    auto& places = f.places();
    EXPECT_FALSE(engine::prefs().hasKey("Money"));
    EXPECT_EQ(stages(places), (std::vector<bool>{true, true, true}));

    f.walkTo("SheepFarm");
    EXPECT_TRUE(f.atPlace("SheepFarm"));
    EXPECT_TRUE(a.shown("FarmTimerPanel"));
    EXPECT_TRUE(places.blocked);
    // A tap on the shop while the farm works goes nowhere.
    a.tapObject("Shop");
    a.seconds(2.f);
    EXPECT_TRUE(f.atPlace("SheepFarm"));
    a.seconds(8.1f);
    EXPECT_TRUE(a.shown("FarmPopPanel"));
    EXPECT_FALSE(places.blocked);
    EXPECT_EQ(stages(places), (std::vector<bool>{false, true, true}));
    a.press("FarmPopPanelButton");
    EXPECT_EQ(stages(places), (std::vector<bool>{true, true, true}));
    a.seconds(1.1f);
    f.gatherWool(2);
    EXPECT_EQ(f.click().a, 3);

    a.tapObject("Factory");
    for (int i = 0; i < 600 && !a.shown("FactoryTimerPanel"); ++i) a.frames();
    const double started = a.world().time().time;
    while (!a.shown("FactoryPopPanel") && a.world().time().time - started < 40.0) a.frames();
    EXPECT_NEAR(a.world().time().time - started, factoryWait, 0.05);
    EXPECT_TRUE(places.blocked);
    EXPECT_EQ(stages(places), (std::vector<bool>{true, false, true}));
    a.press("FactoryPopPanelButton");
    EXPECT_EQ(f.click().a, 0);
    EXPECT_EQ(f.click().b, 3);
    a.seconds(1.1f);

    f.walkTo("Shop");
    EXPECT_TRUE(a.shown("ShopPopPanel"));
    EXPECT_TRUE(places.blocked);
    a.press("ShopPopPanelButton");
    EXPECT_EQ(engine::prefs().getInt("Money"), 3);
    EXPECT_EQ(f.click().b, 0);
    EXPECT_EQ(stages(places)[2], false);
}

TEST(WoolCycle, Grade7SpinsEachUnitOfWoolInTurn) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    std::vector<int> earned;
    static std::vector<int>* sink = nullptr;
    sink = &earned;
    Class7::PanelClick::eventEarnedCoin.subscribe(+[](int units) { sink->push_back(units); });
    // 3 units at 7 s each.
    playCycle(*f, 21.f);
    EXPECT_EQ(earned, (std::vector<int>{3}));
    Class7::PanelClick::eventEarnedCoin.clear();
}

TEST(WoolCycle, Grade6SpinsAnyAmountOfWoolInTenSeconds) {
    std::unique_ptr<FarmGame<chem_test::Grade6>> f(chem_test::farm6());
    playCycle(*f, 10.f);
}

TEST(WoolCycle, TheFactoryTimerCountsTheWholeRunInGrade7AndTheFarmTimeInGrade6) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f7(chem_test::farm7());
    f7->gatherWool(3);
    f7->a.tapObject("Factory");
    for (int i = 0; i < 600 && !f7->a.shown("FactoryTimerPanel"); ++i) f7->a.frames();
    // At the factory `time` restarts at 7 s; with 3 units the text counts from 21.
    f7->a.seconds(0.5f);
    EXPECT_EQ(f7->a.object("FactoryTimerPanelText")->getComponent<engine::Text>()->text, "20");
    f7.reset();

    std::unique_ptr<FarmGame<chem_test::Grade6>> f6(chem_test::farm6());
    f6->gatherWool(3);
    f6->a.tapObject("Factory");
    for (int i = 0; i < 600 && !f6->a.shown("FactoryTimerPanel"); ++i) f6->a.frames();
    f6->a.seconds(0.5f);
    EXPECT_EQ(f6->a.object("FactoryTimerPanelText")->getComponent<engine::Text>()->text, "9");
}

TEST(WoolCycle, WarningsAtAClosedFactoryOrShopShowForTwoSeconds) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    f->walkTo("Factory");
    EXPECT_TRUE(a.shown("WoolWarn"));
    EXPECT_FALSE(f->places().blocked);
    a.seconds(2.1f);
    EXPECT_FALSE(a.shown("WoolWarn"));
    f->walkTo("Shop");
    EXPECT_TRUE(a.shown("YarnWarn"));
    a.seconds(2.1f);
    EXPECT_FALSE(a.shown("YarnWarn"));
}

TEST(WoolCycle, TheShopPopUpClosedWithNoFreesTheTapsAndSellsNothing) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    f->click().b = 2;
    f->click().GotYarn = true;
    f->walkTo("Shop");
    ASSERT_TRUE(a.shown("ShopPopPanel"));
    ASSERT_TRUE(f->places().blocked);
    a.press("ShopPopPanelClose");
    EXPECT_FALSE(a.shown("ShopPopPanel"));
    EXPECT_FALSE(f->places().blocked);
    EXPECT_EQ(f->click().b, 2);
    EXPECT_FALSE(engine::prefs().hasKey("Money"));
}

TEST(WoolCycle, ATapOnNothingWalksOnToTheEarlierTarget) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    a.tapObject("SheepFarm");
    a.frames(5);
    // Off every collider: the sky above the ground.
    a.harness().tap({5.f, a.world().input().screenHeight() - 5.f});
    a.seconds(3.f);
    EXPECT_TRUE(f->atPlace("SheepFarm"));
    EXPECT_TRUE(a.shown("FarmTimerPanel"));
}

// Sales of 4, 3 and 3 yarn with one coin per yarn: the win goes out at the third and only there.
TEST(WoolCycle, Grade6PostsItsWinOnceAtTenCoinsEarnedAndGrade7AtItsFirstSale) {
    {
        std::unique_ptr<FarmGame<chem_test::Grade6>> f(chem_test::farm6());
        auto& pc = f->click();
        const size_t before = f->a.journal().size();
        for (int yarn : {4, 3, 3, 5}) {
            pc.b = yarn;
            pc.Panel(3);
            f->a.frames();
            if (yarn == 3 && pc.earned == 7) {
                EXPECT_EQ(f->a.journal().size(), before);
            }
        }
        ASSERT_EQ(f->a.journal().size(), before + 1);
        EXPECT_EQ(f->a.journal().back().grade, 6);
        EXPECT_TRUE(f->a.journal().back().won);
        EXPECT_EQ(f->a.count("WIN"), 1u);
        EXPECT_EQ(engine::prefs().getInt("Money"), 15);
    }
    {
        std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
        auto& pc = f->click();
        // A target the two sales do not reach: its verdict stays out of the journal.
        f->a.object("WinLooseChecker")->getComponent<Class7::WinLooseChecker>()->CoinsToCollect = 6;
        const size_t before = f->a.journal().size();
        pc.b = 4;
        pc.multi = 2;
        pc.Panel(3);
        pc.b = 1;
        pc.Panel(3);
        f->a.frames();
        // Selling 4 yarn at 2 coins adds 8; every sale calls the poster, which posts the first.
        EXPECT_EQ(engine::prefs().getInt("Money"), 10);
        ASSERT_EQ(f->a.journal().size(), before + 2);
        EXPECT_TRUE(f->a.journal()[before].posted);
        EXPECT_FALSE(f->a.journal()[before + 1].posted);
    }
}

}  // namespace

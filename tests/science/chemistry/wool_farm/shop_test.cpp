// The upgrade shop: prices, effects at the purchase and at later starts, the frozen game while it
// is open, and the progress recorder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "play/navigation/loadscene.h"
#include "tests/science/chemistry/wool_farm/farm_fixture.h"

namespace {

using chem_test::FarmGame;
using chem_test::Grade7;

Class7::Buy& buyOf(chem_test::ChemHarness& a) {
    return *a.object("Buy")->getComponent<Class7::Buy>();
}

TEST(FarmShop, PricesAndPurchaseEffects) {
    // One purchase from a new game: the money before, the method called, and the state expected
    // after it. `notice` marks a refused purchase.
    struct Case {
        int money;
        void (chemistry::farm::BuyCore::*buy)();
        const char* key;
        int moneyAfter;
        bool notice;
        float farmTime, factoryTime;
        int multi;
    };
    // Prices are 3, 10 and 20 coins. Exactly the price is enough and leaves 0; one coin short (2
    // or 19) changes nothing and brings up the notice. The sheep cut the farm time from 10 to 9,
    // the factory its own from 7 to 5, and the shop doubles the multiplier.
    const Case cases[] = {
        {3, &chemistry::farm::BuyCore::buysheep, "Sheep", 0, false, 9.f, 7.f, 1},
        {2, &chemistry::farm::BuyCore::buysheep, "Sheep", 2, true, 10.f, 7.f, 1},
        {10, &chemistry::farm::BuyCore::buyfactory, "Factory", 0, false, 10.f, 5.f, 1},
        {19, &chemistry::farm::BuyCore::buyshop, "Shop", 19, true, 10.f, 7.f, 1},
        {20, &chemistry::farm::BuyCore::buyshop, "Shop", 0, false, 10.f, 7.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::to_string(c.money));
        // Each case needs a game of its own: the second expects no "Sheep" key although the first
        // has just bought it.
        std::unique_ptr<FarmGame<Grade7>> f(chem_test::farm7());
        engine::prefs().setInt("Money", c.money);
        (buyOf(f->a).*c.buy)();
        f->a.frames();
        EXPECT_EQ(engine::prefs().getInt("Money"), c.moneyAfter);
        EXPECT_EQ(engine::prefs().hasKey(c.key), !c.notice);
        // The shop is not opened here, so the panel's own flag is read and not whether it can be
        // seen.
        EXPECT_EQ(f->a.object("RegPanel")->activeSelf(), c.notice);
        EXPECT_EQ(f->places().setTimeFarm, c.farmTime);
        EXPECT_EQ(f->places().setTimeFactory, c.factoryTime);
        EXPECT_EQ(f->click().multi, c.multi);
        f->a.seconds(2.1f);
        EXPECT_FALSE(f->a.object("RegPanel")->activeSelf());
    }
}

TEST(FarmShop, OwnedUpgradesApplyAtEveryLaterStartAndHideTheirOffers) {
    std::unique_ptr<FarmGame<Grade7>> f(chem_test::farm7());
    engine::prefs().setInt("Money", 3);
    buyOf(f->a).buysheep();
    EXPECT_EQ(f->places().setTimeFarm, 9.f);
    // Written straight into the preferences, without a purchase, so only the scene start can apply
    // these two.
    engine::prefs().setInt("Factory", 1);
    engine::prefs().setInt("Shop", 1);
    ASSERT_TRUE(f->a.open("FTF_Farm"));
    // The purchase gave 9, but a start with the sheep already owned gives 8, so the two checks
    // rightly differ.
    EXPECT_EQ(f->places().setTimeFarm, 8.f);
    EXPECT_EQ(f->places().setTimeFactory, 5.f);
    EXPECT_EQ(f->click().multi, 2);
    for (const char* offer : {"SheepOffer", "FactoryOffer", "ShopOffer"})
        EXPECT_FALSE(f->a.shown(offer)) << offer;
    for (const char* owned : {"SheepOwned", "FactoryOwned", "ShopOwned"}) {
        f->a.press("UpgradeButton");
        EXPECT_TRUE(f->a.shown(owned)) << owned;
        // Closing the shop also lets time run again, which the walk to the farm below depends on.
        f->a.press("ShopBackButton");
    }
    // The farm visit now takes 8 s.
    f->a.tapObject("SheepFarm");
    // Waits for the arrival, so the walk does not count towards the visit. The 600 frames keep the
    // loop from running forever if the player never arrives.
    for (int i = 0; i < 600 && !f->a.shown("FarmTimerPanel"); ++i) f->a.frames();
    // 7.9 seconds and then 0.2 more put the end of the visit between 7.9 and 8.1.
    f->a.seconds(7.9f);
    EXPECT_FALSE(f->a.shown("FarmPopPanel"));
    f->a.seconds(0.2f);
    EXPECT_TRUE(f->a.shown("FarmPopPanel"));
}

TEST(FarmShop, TheNoticeStandsStillWhileTheShopHoldsTheGame) {
    std::unique_ptr<FarmGame<Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    a.press("UpgradeButton");
    EXPECT_TRUE(a.shown("BuyPanel"));
    EXPECT_EQ(a.world().time().timeScale, 0.f);
    a.press("ShopBuyButton");
    EXPECT_TRUE(a.shown("RegPanel"));
    // Longer than the two seconds the notice normally lasts, so it can only survive because its
    // timer stands still.
    a.seconds(5.f);
    EXPECT_TRUE(a.shown("RegPanel"));
    a.press("ShopBackButton");
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    // The notice sits in the shop panel: its own flag tells whether it is still up.
    a.seconds(1.8f);
    // None of the 5 frozen seconds count: the notice is still up after 1.8 seconds of running time
    // and gone after 2.2.
    EXPECT_TRUE(a.object("RegPanel")->activeSelf());
    a.seconds(0.4f);
    EXPECT_FALSE(a.object("RegPanel")->activeSelf());
}

TEST(FarmShop, LeavingWithTheShopOpenDoesNotOpenTheMenuFrozen) {
    std::unique_ptr<FarmGame<Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    a.press("UpgradeButton");
    ASSERT_EQ(a.world().time().timeScale, 0.f);
    a.press("BackButton");
    a.seconds(1.f);
    EXPECT_EQ(a.activeScene(), "Menu_FTF");
    // The time scale belongs to the world and not to the scene, so leaving has to restore it or
    // the menu would stand still.
    EXPECT_EQ(a.world().time().timeScale, 1.f);
}

TEST(FarmShop, TheRecorderMarksTheChapterAtASaleAndAddsTheRunningTimeAtEachExit) {
    std::unique_ptr<FarmGame<Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    // The farm is left before the 100 is written, so the exit from this first visit cannot add to
    // it.
    ASSERT_TRUE(a.open("Menu_FTF"));
    engine::prefs().setInt("fibretofabrictime", 100);
    ASSERT_TRUE(a.open("FTF_Farm"));
    EXPECT_FALSE(engine::prefs().hasKey("fibretofabric"));
    f->click().b = 1;
    f->click().Panel(3);
    EXPECT_EQ(engine::prefs().getInt("fibretofabric"), 1);
    a.seconds(1.f);
    const int running = static_cast<int>(a.world().time().time);
    a.press("BackButton");
    a.seconds(0.5f);
    EXPECT_EQ(a.activeScene(), "Menu_FTF");
    // The exit comes slightly after `running` was read and both are whole seconds, so one second
    // either way is accepted: with 4 running, 103 to 105.
    EXPECT_NEAR(engine::prefs().getInt("fibretofabrictime"), 100 + running, 1);
}

}  // namespace

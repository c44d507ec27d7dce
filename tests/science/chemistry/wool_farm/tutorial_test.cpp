// The guided tour of each grade, driven through the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/science/chemistry/wool_farm/farm_fixture.h"

namespace {

using chem_test::FarmGame;

// Which hints and buttons show after each step of a tour.
struct Seen {
    bool farm, factory, shop, tutButton, stopButton;
};

template <class G>
Seen seen(FarmGame<G>& f) {
    auto& a = f.a;
    return {a.shown("FarmTut"), a.shown("FactoryTut"), a.shown("ShopTut"), a.shown("TUTButton"),
            a.shown("StopButton")};
}

template <class G>
void expectSeen(FarmGame<G>& f, Seen want, const char* step) {
    SCOPED_TRACE(step);
    const Seen got = seen(f);
    EXPECT_EQ(got.farm, want.farm);
    EXPECT_EQ(got.factory, want.factory);
    EXPECT_EQ(got.shop, want.shop);
    EXPECT_EQ(got.tutButton, want.tutButton);
    EXPECT_EQ(got.stopButton, want.stopButton);
}

// Farm, factory and shop, with the hint calls of each step.
template <class G>
void tour(FarmGame<G>& f, void (*check)(FarmGame<G>&, int step)) {
    auto& a = f.a;
    check(f, 0);
    f.walkTo("SheepFarm");
    check(f, 1);
    a.seconds(f.places().setTimeFarm);
    a.press("FarmPopPanelButton");
    check(f, 2);
    a.seconds(1.1f);
    f.walkTo("Factory");
    check(f, 3);
    a.seconds(f.places().setTimeFactory + 0.1f);
    a.press("FactoryPopPanelButton");
    check(f, 4);
    a.seconds(1.1f);
    f.walkTo("Shop");
    check(f, 5);
    a.press("ShopPopPanelButton");
    check(f, 6);
}

TEST(FarmTutorial, Grade7ShowsNoHintWithoutTheStartButton) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    tour<chem_test::Grade7>(*f, [](FarmGame<chem_test::Grade7>& g, int step) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(g.a.shown("FarmTut"));
        EXPECT_FALSE(g.a.shown("FactoryTut"));
        EXPECT_FALSE(g.a.shown("ShopTut"));
        // The banner shows at every sale.
        EXPECT_EQ(g.a.shown("GoodJob"), step == 6);
    });
}

TEST(FarmTutorial, Grade7TourPointsAtEachPlaceInTurn) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    f->a.press("TUTButton");
    tour<chem_test::Grade7>(*f, [](FarmGame<chem_test::Grade7>& g, int step) {
        const Seen want[] = {{true, false, false, false, true},  {false, false, false, false, true},
                             {false, true, false, false, true},  {false, false, false, false, true},
                             {false, false, true, false, true},  {false, false, false, true, true},
                             {false, false, false, false, false}};
        expectSeen(g, want[step], std::to_string(step).c_str());
    });
}

TEST(FarmTutorial, Grade7StopButtonMidTourHidesTheHintAndBringsBackTheStartButton) {
    std::unique_ptr<FarmGame<chem_test::Grade7>> f(chem_test::farm7());
    auto& a = f->a;
    a.press("TUTButton");
    f->gatherWool(1);
    ASSERT_TRUE(a.shown("FactoryTut"));
    a.press("StopButton");
    expectSeen(*f, {false, false, false, true, false}, "stopped");
    EXPECT_FALSE(f->tutorials().startut);
}

TEST(FarmTutorial, Grade6ShopHintEndsTheTourAtOnce) {
    std::unique_ptr<FarmGame<chem_test::Grade6>> f(chem_test::farm6());
    // Before the first frame the grade 6 tour is stopped: start button shown.
    expectSeen(*f, {false, false, false, true, false}, "start");
    f->a.press("TUTButton");
    EXPECT_TRUE(f->tutorials().isTutorial);
    tour<chem_test::Grade6>(*f, [](FarmGame<chem_test::Grade6>& g, int step) {
        // Taking the yarn would show the shop hint; the tour ends in the same call.
        const Seen want[] = {{true, false, false, false, true},  {false, false, false, false, true},
                             {false, true, false, false, true},  {false, false, false, false, true},
                             {false, false, false, true, false}, {false, false, false, true, false},
                             {false, false, false, false, false}};
        expectSeen(g, want[step], std::to_string(step).c_str());
        if (step == 4) {
            EXPECT_FALSE(g.tutorials().isTutorial);
        }
        // No tour running at the sale: no banner in grade 6.
        if (step == 6) {
            EXPECT_FALSE(g.a.shown("GoodJob"));
        }
    });
}

}  // namespace

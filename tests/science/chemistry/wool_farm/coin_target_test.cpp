// The grade 7 coin target: the drawn task, its texts, the verdict and the countdown in AR mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/format.h"
#include "engine/math/random.h"
#include "science/chemistry/wool_farm/win_loose_checker.h"
#include "tests/science/chemistry/wool_farm/farm_fixture.h"

namespace {

using chem_test::FarmGame;
using chem_test::Grade7;

// The named object must exist and carry a Text component; neither is checked here.
std::string textOf(chem_test::ChemHarness& a, const std::string& name) {
    return a.object(name)->getComponent<engine::Text>()->text;
}

// Each test calls open() first, which fills both members. A test may call it repeatedly to start
// over with a new game.
class CoinTarget : public ::testing::Test {
  protected:
    void open(const std::string& scene) {
        // The new game is built before reset() destroys the old one, so both exist for a moment.
        // The checker belongs to the game's scene and has to be fetched again after each open.
        f.reset(new FarmGame<Grade7>("class7/fibre_to_fabric", scene, "Menu_FTF"));
        checker = f->a.object("WinLooseChecker")->getComponent<Class7::WinLooseChecker>();
    }
    // Sets the task after the draw; the texts follow at the next sale.
    void task(int coins, int seconds) {
        checker->CoinsToCollect = coins;
        checker->TimeForCollection = seconds;
        // The countdown runs on its own float, so changing TimeForCollection alone would leave the
        // drawn time running.
        checker->CountDownTime = static_cast<float>(seconds);
    }
    std::unique_ptr<FarmGame<Grade7>> f;
    Class7::WinLooseChecker* checker = nullptr;
};

TEST_F(CoinTarget, TheDrawnTaskStaysInItsBoundsAndIsWrittenIntoTheTexts) {
    // The generator starts from the same state at each run, so the 120 draws repeat and the checks
    // on the extremes below cannot pass by luck one time and fail the next.
    engine::Random rng(7);
    Class7::WinLooseChecker::drawSource = &rng;
    // Starting values lie outside the allowed ranges, so the first run replaces them all.
    int lowCoins = 99, highCoins = 0, lowSpread = 99, highSpread = -99;
    for (int run = 0; run < 120; ++run) {
        open("FTF_Farm");
        const int coins = checker->CoinsToCollect;
        const int minutes = checker->TimeForCollection / 60;
        ASSERT_EQ(checker->TimeForCollection % 60, 0);
        ASSERT_GE(coins, 3);
        ASSERT_LE(coins, 6);
        // The minutes depend on the coins: 3 coins allow 1 to 7 minutes, 6 coins allow 4 to 10. A
        // draw of 5 coins and 180 seconds gives 3 - 5 = -2, the lowest spread.
        ASSERT_GE(minutes - coins, -2);
        ASSERT_LE(minutes - coins, 4);
        lowCoins = std::min(lowCoins, coins);
        highCoins = std::max(highCoins, coins);
        lowSpread = std::min(lowSpread, minutes - coins);
        highSpread = std::max(highSpread, minutes - coins);
        EXPECT_EQ(textOf(f->a, "Instruction"), "Task: Earn " + std::to_string(coins) + " Coins in " +
                                                   std::to_string(minutes) + " Minutes time.");
        EXPECT_EQ(textOf(f->a, "CoinTarget"), "Coin Target: " + std::to_string(coins));
        // Plain mode: no countdown, the two texts stay hidden.
        EXPECT_FALSE(f->a.shown("CountDown"));
        EXPECT_FALSE(f->a.shown("CoinTarget"));
    }
    // drawSource is static and points at the local generator, so it must not outlive this test.
    Class7::WinLooseChecker::drawSource = nullptr;
    // The bounds above would also hold for a narrower draw; these four checks require that both
    // ends of each range really occur.
    EXPECT_EQ(lowCoins, 3);
    EXPECT_EQ(highCoins, 6);
    EXPECT_EQ(lowSpread, -2);
    EXPECT_EQ(highSpread, 4);
}

TEST_F(CoinTarget, TheCountdownStartsFromTheDrawnMinutesAndRunsOnlyWhileTracked) {
    open("FTF_FarmAR");
    auto& a = f->a;
    EXPECT_TRUE(a.shown("CountDown"));
    EXPECT_EQ(textOf(a, "CountDown"),
              "Time Left: " + engine::formatMinutesSeconds(checker->TimeForCollection));
    const float full = checker->CountDownTime;
    a.seconds(3.f);
    // Exact comparison is meant: without the target not even one frame may be taken off.
    EXPECT_EQ(checker->CountDownTime, full);
    a.findTarget("fibre_farm");
    a.seconds(5.f);
    EXPECT_NEAR(checker->CountDownTime, full - 5.f, 0.1f);
    a.loseTarget("fibre_farm");
    a.frames();
    // Read one frame after the loss, so that the loss has been handled before the value is held
    // for comparison.
    const float held = checker->CountDownTime;
    a.seconds(5.f);
    EXPECT_EQ(checker->CountDownTime, held);
    // Losing the target hides nothing.
    EXPECT_TRUE(a.shown("CountDown"));
    EXPECT_TRUE(a.shown("CoinTarget"));
    EXPECT_EQ(textOf(a, "CountDown"), "Time Left: " + engine::formatMinutesSeconds(held));
}

TEST_F(CoinTarget, VerdictsBySalesTimeOutAndLeaving) {
    // `won` is read only when `decided` is true; in the undecided case its value means nothing.
    struct Case {
        const char* what;
        std::vector<int> sales;
        bool timeOut;
        bool leave;
        const char* targetText;
        bool decided;
        bool won;
    };
    // The target is 4 coins. Sales of 2 and 2 hit it exactly and decide at once. Sales of 3 and 2
    // make 5, which passes it: the text shows the distance 1 and the win waits for the time-out.
    const Case cases[] = {
        {"two and two reach four", {2, 2}, false, false, "Coin Target: 0", true, true},
        {"three and two pass four, won at the time-out", {3, 2}, true, false, "Coin Target: 1", true, true},
        {"three and two pass four, nothing yet", {3, 2}, false, false, "Coin Target: 1", false, false},
        {"no sale, lost at the time-out", {}, true, false, "Coin Target: 4", true, false},
        {"left before a sale", {}, false, true, "Coin Target: 4", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("FTF_FarmAR");
        auto& a = f->a;
        task(4, 3);
        // Reporting zero coins rewrites the text for the new task, which is why the cases without
        // a sale read 4 and not the drawn number.
        checker->SetCoinsEarned(0);
        const size_t before = a.journal().size();
        // The event alone, as a sale raises it: the sale's own post is not what is tested here.
        for (int yarn : c.sales) Class7::PanelClick::eventEarnedCoin.raise(yarn);
        EXPECT_EQ(textOf(a, "CoinTarget"), c.targetText);
        if (c.timeOut) {
            // The countdown needs a tracked target; 3.5 seconds then outlast the 3 set above.
            a.findTarget("fibre_farm");
            a.seconds(3.5f);
        }
        if (c.leave) {
            a.press("BackButton");
            a.seconds(0.5f);
        }
        EXPECT_EQ(a.journal().size(), before + (c.decided ? 1 : 0));
        // EXPECT_EQ does not stop the test, so the size is checked again before back() is read.
        if (c.decided && a.journal().size() > before) {
            EXPECT_EQ(a.journal().back().won, c.won);
        }
    }
}

TEST_F(CoinTarget, InPlainModeTheTimeNeverRunsOut) {
    open("FTF_Farm");
    task(4, 1);
    // Three times the 1 second allowed, and still no verdict is sent.
    f->a.seconds(3.f);
    EXPECT_FALSE(checker->ValuesSend);
    EXPECT_FALSE(f->a.shown("CountDown"));
}

}  // namespace

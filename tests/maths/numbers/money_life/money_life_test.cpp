/*
 * Tests a game about money in which time passes by itself: five seconds are a month and sixty a
 * year. enter() loads the scene, which picks up what the preferences hold, and newGame() also
 * chooses to start from nothing, so a test that prepares stored values writes them before
 * entering. The tests then let time run or call the game's methods, and compare the fields of m
 * with the texts on screen and the stored keys, which are meant to agree. Paydays change the
 * balance during any long wait, so several tests move preTime up to the present to hold the next
 * one off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/format.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/money_life/money_life.h"
#include "maths/numbers/money_life/register_money_life.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::MasterScript;
using Class8::TaskControl;
using numbers_test::logCount;
using numbers_test::pressButton;

constexpr const char* kScene = "ComparingQuantities";
// The keys that a new game clears. The test of that rule also stores keys of other origin, which
// must survive.
const std::vector<std::string> kGameKeys = {"StoredTime",    "PlayerAge",   "BankBalance", "LoanStatus",
                                            "MonthlySalary", "CurrentEMI",  "LoanTimer",   "LoanBalance",
                                            "InvestStatus",  "InvestTimer", "HouseBuy"};

// The scene is not opened in SetUp, because some tests first store an age, a balance or a clock
// for it to load.
class MoneyLife : public ::testing::Test {
  protected:
    void SetUp() override {
        registerMoneyLife(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/comparing_quantities"));
        a.stubScenes({"MainHomeMenu"});
    }
    // Opens the scene; the start choice is still on screen.
    void enter() {
        ASSERT_TRUE(a.open(kScene));
        m = a.object("GameManager")->getComponent<MasterScript>();
        t = a.object("PlaceWindows")->getComponent<TaskControl>();
        ASSERT_NE(m, nullptr);
        ASSERT_NE(t, nullptr);
    }
    void newGame() {
        enter();
        pressButton(a, "NewGameButton");
        a.frames(1);
        ASSERT_FALSE(shown("StartOption"));
    }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    engine::Color colour(const char* name) { return a.object(name)->getComponent<engine::Text>()->color; }
    bool shown(const char* name) { return a.object(name)->activeInHierarchy(); }
    bool interactable(const char* name) {
        return a.object(name)->getComponent<engine::Button>()->interactable();
    }
    // Gives the level of the house on show, or -1 if there is none. A second visible house fails
    // the test here, so callers need to compare only the one number.
    int houseShown() {
        int level = -1;
        for (int i = 0; i < 4; ++i)
            if (shown(("House" + std::to_string(i)).c_str())) {
                EXPECT_EQ(level, -1) << "two houses shown";
                level = i;
            }
        return level;
    }
    // Calls the control directly with the entrance object, so a test can open a window without
    // walking there first. The frame afterwards lets the texts and buttons in the window catch up.
    void openWindow(const char* entrance) {
        t->OpenWindow(a.object(entrance));
        a.frames(1);
    }
    // Holds an arrow key until `done` holds (or the bound of simulated seconds passes).
    template <class Done>
    bool walk(engine::KeyCode key, Done done, float bound = 20.f) {
        a.world().input().key(key, true);
        bool ok = false;
        for (float s = 0.f; s < bound && !(ok = done()); s += a.harness().frameTime) a.frames(1);
        a.world().input().key(key, false);
        a.seconds(0.5f);
        return ok;
    }
    engine::Vector3 player() { return a.object("Player")->transform().position(); }

    kit_test::ActivityHarness a;
    MasterScript* m = nullptr;
    TaskControl* t = nullptr;
};

TEST_F(MoneyLife, AFirstStartShowsTheBeginningThenPaysMonthlyAndAgesYearly) {
    enter();
    EXPECT_TRUE(shown("StartOption"));
    EXPECT_EQ(text("AgeText"), "AGE : 20 Years");
    EXPECT_EQ(text("MoneyText"), "Money : 0");
    EXPECT_EQ(text("MonthlySalaryText"), "10000");
    EXPECT_EQ(text("AppliedForLoanText"), "No");
    EXPECT_EQ(text("CurrentEmiText"), "N.A.");
    EXPECT_EQ(houseShown(), 0);
    pressButton(a, "NewGameButton");
    a.frames(1);
    EXPECT_FALSE(shown("StartOption"));

    // Times lie just before or after a payday or birthday. At 59.9 s eleven salaries have come in,
    // 110000; at 60.1 s the twelfth makes 120000 and the age goes from 20 to 21.
    struct Step {
        float until;  // seconds since the new game
        const char* money;
        int age;
    };
    const Step steps[] = {{4.9f, "Money : 0", 20},       {5.1f, "Money : 10000", 20},
                          {10.1f, "Money : 20000", 20},  {59.9f, "Money : 110000", 20},
                          {60.1f, "Money : 120000", 21}, {120.1f, "Money : 240000", 22}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.until);
        // Waits only for what is missing on the game's own clock, so small overruns do not add up
        // from step to step.
        a.seconds(s.until - static_cast<float>(m->Timer));
        EXPECT_EQ(text("MoneyText"), s.money);
        EXPECT_EQ(text("AgeText"), "AGE : " + std::to_string(s.age) + " Years");
        EXPECT_EQ(engine::prefs().getInt("PlayerAge", 20), s.age);
        EXPECT_FLOAT_EQ(engine::prefs().getFloat("BankBalance"), m->currentBankBalance);
        // The stored time is a float and Timer is wider, so the two are compared with a tolerance.
        // It is expected to be stored all along, not just on paydays.
        EXPECT_NEAR(engine::prefs().getFloat("StoredTime"), m->Timer, 1e-3);
    }
    for (const auto& line : a.harness().log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << "the scene sets every field: " << line.text;
}

// Follows one loan through its 120 s. It pays out 50000 but leaves 55000 to repay, and each month
// 2000 is held back from a salary of 10000, so 8000 arrives.
TEST_F(MoneyLife, ALoanPaysInCutsTheSalaryRepaysMonthlyAndEndsAfterItsTime) {
    newGame();
    // Sets the loan half a second off the month's start, so its end does not fall on the same
    // instant as a payday.
    a.seconds(0.5f);
    openWindow("Enter_Bank");
    ASSERT_TRUE(shown("BankWindow"));
    EXPECT_EQ(text("LoanAvailableText"), "Loan Available");
    EXPECT_EQ(colour("LoanAvailableText"), engine::Color(0, 1, 0, 1));
    pressButton(a, "LoanApply1Button");
    a.frames(1);
    ASSERT_TRUE(m->isAppliedForLoan);
    EXPECT_FLOAT_EQ(m->currentBankBalance, 50000.f);
    EXPECT_FLOAT_EQ(engine::prefs().getFloat("BankBalance"), 50000.f) << "stored when taken";
    EXPECT_EQ(text("MonthlySalaryText"), "8000");
    EXPECT_EQ(text("CurrentEmiText"), "2000");
    EXPECT_EQ(text("AppliedForLoanText"), "Yes");
    EXPECT_EQ(text("LoanBalanceText"), "55000");
    EXPECT_EQ(text("LoanTimerText"), "Wait For 120 Seconds to Apply Again");
    EXPECT_EQ(text("LoanAvailableText"), "Loan Not Available");
    EXPECT_EQ(colour("LoanAvailableText"), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(interactable("LoanApply1Button"));
    EXPECT_FALSE(interactable("LoanApply2Button"));

    // The other offer while this one runs changes nothing.
    m->ApplyLoan(1);
    EXPECT_FLOAT_EQ(m->currentBankBalance, 50000.f);
    EXPECT_FLOAT_EQ(m->monthlySalary, 8000.f);

    // Each month pays the reduced salary and takes one instalment off the stored loan balance.
    const double taken = m->Timer;
    for (int month = 1; month <= 3; ++month) {
        // Paydays follow the game clock, not the loan, so the first one comes about 4.5 s after
        // the loan. The check at 5.6 s is past it and well short of the next. The stored loan
        // balance then reads 53000, 51000 and 49000 while the bank holds 58000, 66000 and 74000.
        a.seconds(static_cast<float>(taken + 5.0 * month - m->Timer) + 0.6f);
        SCOPED_TRACE(month);
        EXPECT_FLOAT_EQ(engine::prefs().getFloat("LoanBalance"),
                        55000.f - 2000.f * static_cast<float>(month));
        EXPECT_EQ(text("LoanBalanceText"), engine::formatFixed(55000 - 2000 * month, 0));
        EXPECT_FLOAT_EQ(m->currentBankBalance, 50000.f + 8000.f * static_cast<float>(month));
    }
    // 0.8 s of the loan are left, shown as 1. The next second carries the clock past 120 s.
    a.seconds(static_cast<float>(taken + 119.2 - m->Timer));
    EXPECT_TRUE(m->isAppliedForLoan);
    EXPECT_EQ(text("LoanTimerText"), "Wait For 1 Seconds to Apply Again");
    a.seconds(1.f);
    EXPECT_FALSE(m->isAppliedForLoan);
    EXPECT_EQ(engine::prefs().getInt("LoanStatus"), 0);
    const float kept = engine::prefs().getFloat("LoanBalance");
    // 55000 less 24 instalments of 2000 is 7000, and less 23 it is 9000. Which one it is depends
    // on how the paydays fall at the two ends of the loan, so both are accepted.
    EXPECT_TRUE(kept == 7000.f || kept == 9000.f)
        << "24 or 23 instalments paid, as the months fell: " << kept;
    // More than one month, so at least one payday without an instalment has passed before the full
    // salary is expected on screen.
    a.seconds(6.f);
    EXPECT_EQ(text("MonthlySalaryText"), "10000");
    EXPECT_EQ(text("LoanBalanceText"), "00");
    EXPECT_EQ(text("AppliedForLoanText"), "No");
    EXPECT_EQ(text("LoanTimerText"), "You are eligible to apply for Loan.");
    EXPECT_TRUE(interactable("LoanApply1Button"));
    EXPECT_FLOAT_EQ(engine::prefs().getFloat("LoanBalance"), kept) << "the ended loan's balance is kept";
}

// The values are noted just before leaving and compared after coming back. The loan must have the
// same time left and the balance be unchanged, so the time spent in the menu does not count.
TEST_F(MoneyLife, LeavingDuringALoanAndComingBackRestoresItAndTheClock) {
    newGame();
    a.seconds(1.f);
    m->ApplyLoan(0);
    // Long enough for several instalments, so the loan balance that comes back differs from the
    // 55000 of a fresh loan.
    a.seconds(20.f);
    const float loanBalance = engine::prefs().getFloat("LoanBalance");
    const double left = m->loanTimer;
    const float balance = m->currentBankBalance;
    const int age = m->_Age;
    ASSERT_LT(loanBalance, 55000.f);

    pressButton(a, "SubjectsButton");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), "MainHomeMenu");
    enter();
    EXPECT_TRUE(shown("StartOption"));
    // Continue keeps what was stored, where the other button would clear the loan.
    pressButton(a, "ContinueButton");
    a.frames(1);
    EXPECT_FALSE(shown("StartOption"));
    EXPECT_TRUE(m->isAppliedForLoan);
    EXPECT_FLOAT_EQ(m->monthlySalary, 8000.f);
    EXPECT_EQ(text("MonthlySalaryText"), "8000");
    EXPECT_EQ(text("CurrentEmiText"), "2000");
    EXPECT_EQ(text("AppliedForLoanText"), "Yes");
    EXPECT_NEAR(m->loanTimer, left, 0.1);
    EXPECT_EQ(text("LoanBalanceText"), engine::formatFixed(loanBalance, 0));
    EXPECT_FLOAT_EQ(m->currentBankBalance, balance);
    EXPECT_EQ(m->_Age, age);
    EXPECT_FALSE(interactable("LoanApply1Button"));
}

// The gain is the chosen amount times the rate in percent, booked when investing: 4 % of 5000 adds
// 200 at once. The amount itself is never taken off. What follows is a waiting time in which
// further investing is refused.
TEST_F(MoneyLife, AnInvestmentBooksItsGainAtOnceAndWaitsItsChosenTime) {
    newGame();
    openWindow("Enter_Market");
    ASSERT_TRUE(shown("MarketWindow"));
    auto* amount = a.object("InvestAmountDropdown")->getComponent<engine::Dropdown>();
    auto* length = a.object("InvestTimeDropdown")->getComponent<engine::Dropdown>();
    ASSERT_EQ(amount->options.at(0).text, "1000");
    ASSERT_EQ(length->options.size(), 7u);
    EXPECT_EQ(text("InvestTimerText"), " You are eligible to invest.");

    // The rates cover gain, loss and zero, and the options go through all seven waiting times. The
    // texts differ in more than the word: a loss has a space before the percent sign and a profit
    // has none.
    struct Case {
        float rate;
        int amountOption;
        int lengthOption;
        double wait;
        const char* result;
        float gain;
    };
    const Case cases[] = {
        {-2.5f, 0, 0, 5, "You Have Earned Loss of -2.50 %. That is -25.00", -25.f},
        {4.f, 1, 1, 30, "You Have Earned Profit of 4.00%. That is 200.00", 200.f},
        {0.f, 2, 2, 60, " ", 0.f},
        {-5.f, 3, 3, 120, "You Have Earned Loss of -5.00 %. That is -2500.00", -2500.f},
        {5.f, 0, 4, 180, "You Have Earned Profit of 5.00%. That is 50.00", 50.f},
        {1.25f, 0, 5, 240, "You Have Earned Profit of 1.25%. That is 12.50", 12.5f},
        {-0.5f, 0, 6, 300, "You Have Earned Loss of -0.50 %. That is -5.00", -5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ASSERT_FALSE(m->Invested);
        // Set again for every case, since gains and salaries from the previous one have changed
        // it.
        m->currentBankBalance = 1000.f;
        amount->setValue(c.amountOption);
        length->setValue(c.lengthOption);
        m->InvestAt(0, c.rate);
        EXPECT_TRUE(m->Invested);
        EXPECT_EQ(text("InvestResultText"), c.result);
        EXPECT_FLOAT_EQ(m->currentBankBalance, 1000.f + c.gain) << "the amount itself stays";
        // A rate of 0 stores nothing. The key was deleted at the end of the case before, so
        // reading it gives the default of 0 and not the 1000 held in memory.
        EXPECT_FLOAT_EQ(engine::prefs().getFloat("BankBalance"), c.rate == 0.f ? 0.f : m->currentBankBalance);
        EXPECT_EQ(m->investTimer, c.wait);
        a.frames(1);
        EXPECT_EQ(text("InvestAvailableText"), "Investment Not Available");
        EXPECT_FALSE(interactable("InvestButton"));
        m->InvestAt(0, 5.f);  // ignored while it waits
        EXPECT_FLOAT_EQ(m->currentBankBalance, 1000.f + c.gain);
        // Only the two short waits are run in full; a 300 s wait would take many thousands of
        // frames. Both branches end shortly before the timer runs out, so the same 0.6 s finishes
        // either.
        if (c.wait <= 30) {
            a.seconds(static_cast<float>(c.wait) - 0.5f);
            EXPECT_TRUE(m->Invested);
        } else {
            m->investTimer = 0.4;  // the long cooldowns run out alike
        }
        a.seconds(0.6f);
        EXPECT_FALSE(m->Invested);
        EXPECT_EQ(engine::prefs().getInt("InvestStatus"), 0);
        a.frames(1);
        EXPECT_EQ(text("InvestResultText"), " ");
        // Without this the zero-rate case would find a balance stored by the case before it.
        engine::prefs().deleteKey("BankBalance");
    }

    // The scene's button draws the gain within five percent either way.
    m->currentBankBalance = 0.f;
    // Starts the month over from now, so no salary is added while the result is checked and the
    // balance is the gain alone.
    m->preTime = m->Timer;  // no salary in between
    amount->setValue(3);
    length->setValue(0);
    pressButton(a, "InvestButton");
    a.frames(1);
    ASSERT_TRUE(m->Invested);
    // Option 3 is 50000, and five percent of that is 2500.
    EXPECT_LE(std::fabs(m->currentBankBalance), 2500.f);
    // The random rate may give exactly 0, and the result text then names no sum to look for.
    if (m->currentBankBalance != 0.f) {
        const std::string r = engine::formatFixed(m->currentBankBalance, 2);
        EXPECT_NE(text("InvestResultText").find("That is " + r), std::string::npos)
            << text("InvestResultText");
    }
}

// The balance has to be greater than the price: 500000 does not buy the first house, 500001 does.
// The cases run in order on one game, so the level expected after a refusal is the one left by the
// last purchase.
TEST_F(MoneyLife, AHouseIsBoughtOnlyBelowTheBalanceAndByItsPrice) {
    newGame();
    struct Case {
        float balance;
        const char* button;  // "" calls with `price`
        float price;
        bool bought;
        int level;  // shown afterwards
    };
    // A cheaper house replaces a dearer one, as level 2 after 3 shows. The price of 750000 belongs
    // to none of the three houses: the money is taken and success is reported, but the house on
    // show and the stored level stay as they were.
    const Case cases[] = {
        {500000.f, "BuyHouse1Button", 0, false, 0}, {500001.f, "BuyHouse1Button", 0, true, 1},
        {2000000.f, "BuyHouse3Button", 0, true, 3}, {1000001.f, "BuyHouse2Button", 0, true, 2},
        {800000.f, "", 750000.f, true, 2},          {600000.f, "BuyHouse1Button", 0, true, 1},
        {100.f, "BuyHouse3Button", 0, false, 1},
    };
    openWindow("Enter_Mall");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + engine::formatGeneral(c.balance));
        // Kept for the cases that must leave the stored level untouched.
        const int before = engine::prefs().getInt("HouseBuy", 0);
        m->currentBankBalance = c.balance;
        m->preTime = m->Timer;  // no salary in between
        float price = c.price;
        if (*c.button) {
            pressButton(a, c.button);
            a.frames(1);
            // "BuyHouse" has eight letters, so index 8 is the digit that tells which button, and
            // so which price, it is.
            price = c.button[8] == '1' ? 500000.f : c.button[8] == '2' ? 1000000.f : 1500000.f;
        } else {
            m->BuyHouse(c.price);
        }
        if (c.bought) {
            EXPECT_EQ(text("BuyMesgText"), "Your Purchase is Succesfull");
            EXPECT_EQ(colour("BuyMesgText"), engine::Color(0, 1, 0, 1));
            EXPECT_FLOAT_EQ(m->currentBankBalance, c.balance - price);
            EXPECT_FLOAT_EQ(engine::prefs().getFloat("BankBalance"), m->currentBankBalance);
        } else {
            EXPECT_EQ(text("BuyMesgText"), "You Don't Have Enough Money!");
            EXPECT_EQ(colour("BuyMesgText"), engine::Color(1, 0, 0, 1));
            EXPECT_FLOAT_EQ(m->currentBankBalance, c.balance);
        }
        EXPECT_EQ(houseShown(), c.level);
        EXPECT_EQ(engine::prefs().getInt("HouseBuy", 0), price == 750000.f || !c.bought ? before : c.level);
        // The message lasts 3 s: it is still there at 2.8 s and blank at 3.1 s. A case is
        // therefore shorter than the 5 s to the next payday.
        a.seconds(2.8f);
        EXPECT_NE(text("BuyMesgText"), " ");
        a.seconds(0.3f);
        EXPECT_EQ(text("BuyMesgText"), " ");
    }

    // Each purchase blanks the message three seconds after itself, whatever came since.
    m->preTime = m->Timer;
    m->currentBankBalance = 10.f;
    m->BuyHouse(500000.f);
    a.seconds(1.f);
    m->currentBankBalance = 600000.f;
    m->BuyHouse(500000.f);
    // This is 3.1 s after the refusal but only 2.1 s after the purchase, so it is the first call's
    // timer that blanks the second call's message.
    a.seconds(2.1f);
    EXPECT_EQ(text("BuyMesgText"), " ");

    // The level bought comes back with the scene.
    enter();
    EXPECT_EQ(houseShown(), 1);
}

TEST_F(MoneyLife, ANewGameForgetsOnlyTheGamesOwnKeys) {
    engine::Preferences& p = engine::prefs();
    // Fills every key so that a forgotten one would be noticed. The lines below then overwrite
    // four of them with believable values, so they have to come after the loop.
    for (const auto& key : kGameKeys) p.setInt(key, 1);
    p.setFloat("StoredTime", 500.f);
    p.setInt("PlayerAge", 33);
    p.setFloat("BankBalance", 1234.f);
    p.setInt("HouseBuy", 3);
    const std::vector<std::string> others = {"handcount", "studentId", "chapterName", "menuIndex", "sound"};
    for (const auto& key : others) p.setString(key, "kept " + key);
    enter();
    // Stored values show as soon as the scene loads, before any choice is made. That makes the
    // later return to 20 years and no house the work of the button.
    EXPECT_EQ(text("AgeText"), "AGE : 33 Years");
    EXPECT_EQ(houseShown(), 3);
    pressButton(a, "NewGameButton");
    a.frames(1);
    for (const auto& key : kGameKeys) {
        SCOPED_TRACE(key);
        // The running clock is stored again within the frame that follows, so this key exists once
        // more and is checked by its value instead.
        if (key != "StoredTime") {
            EXPECT_FALSE(p.hasKey(key));
        }
    }
    EXPECT_LT(p.getFloat("StoredTime"), 0.1f) << "the clock restarts at 0 and is stored again";
    for (const auto& key : others) EXPECT_EQ(p.getString(key), "kept " + key);
    EXPECT_EQ(houseShown(), 0);
    EXPECT_EQ(text("AgeText"), "AGE : 20 Years");
    EXPECT_EQ(text("MoneyText"), "Money : 0");
    EXPECT_EQ(text("MonthlySalaryText"), "10000");
    EXPECT_FALSE(m->isAppliedForLoan);
    EXPECT_FALSE(m->Invested);
}

// At 300000 s, about 83 hours, neighbouring float values are 1/32 s apart. A clock kept as a float
// and advanced by 1/60 s would be rounded up to 1/32 s each frame and run almost twice as fast, so
// the salary would come early.
TEST_F(MoneyLife, TheClockKeepsItsPaceAfterHundredsOfHours) {
    engine::prefs().setFloat("StoredTime", 300000.f);
    engine::prefs().setFloat("BankBalance", 0.f);
    enter();
    pressButton(a, "ContinueButton");
    a.seconds(5.1f);
    EXPECT_NEAR(m->Timer, 300005.1, 0.1);
    // Exactly one salary: months are counted from the moment of loading, and the 300000 s already
    // stored are not paid out again.
    EXPECT_EQ(text("MoneyText"), "Money : 10000");
    a.seconds(60.f);
    EXPECT_EQ(m->_Age, 21);
    // The wider tolerance allows for the float spacing of the stored value at this size.
    EXPECT_NEAR(engine::prefs().getFloat("StoredTime"), 300065.1f, 0.1f);
}

TEST_F(MoneyLife, WalkingIntoAPlaceShowsItsEntranceWhoseTapOpensItsWindow) {
    newGame();
    ASSERT_TRUE(shown("Spot_Bank"));
    // Up the road to the back row, then right to the bank's area.
    ASSERT_TRUE(walk(engine::KeyCode::UpArrow, [&] { return player().z >= 2.6f; }));
    EXPECT_FALSE(shown("Enter_Bank"));
    ASSERT_TRUE(walk(engine::KeyCode::RightArrow, [&] { return shown("Enter_Bank"); }));
    EXPECT_FALSE(a.object("Spot_Bank")->getComponent<Class8::SpotCheck>()->Arrow->activeSelf());
    for (const char* other : {"Enter_Home", "Enter_Market", "Enter_Mall"})
        EXPECT_FALSE(shown(other)) << other;

    a.tapObject("Enter_Bank");
    a.frames(1);
    EXPECT_EQ(logCount(a, "Enter_Bank"), 1) << "the tapped object's name is logged";
    EXPECT_TRUE(shown("BankWindow"));
    EXPECT_FALSE(shown("Enter_Bank"));
    EXPECT_TRUE(shown("Enter_Home")) << "the home entrance shows with any window";

    pressButton(a, "BankWindowCloseButton");
    a.frames(1);
    EXPECT_FALSE(shown("BankWindow"));
    EXPECT_TRUE(shown("Enter_Bank"));
    EXPECT_TRUE(shown("Enter_Home")) << "shown with the window, it stays until the character leaves";

    // Out of the area: no entrance, the arrow again.
    ASSERT_TRUE(walk(engine::KeyCode::LeftArrow, [&] { return !shown("Enter_Bank"); }));
    EXPECT_TRUE(a.object("Spot_Bank")->getComponent<Class8::SpotCheck>()->Arrow->activeSelf());
}

TEST_F(MoneyLife, APressOnAPanelNeverReachesAnEntranceBehindIt) {
    enter();
    ASSERT_TRUE(shown("StartOption"));
    // Shown by hand, as the character has not walked home. The entrance is then a valid target
    // with only the start choice in front of it.
    a.object("Enter_Home")->setActive(true);
    a.frames(1);
    a.tapObject("Enter_Home");
    a.frames(1);
    EXPECT_FALSE(shown("HomeWindow")) << "the start choice covers the town";
    EXPECT_EQ(logCount(a, "Enter_Home"), 0);
    pressButton(a, "ContinueButton");
    a.frames(1);
    // The same tap works once the panel is gone, which shows that it was the panel, and nothing
    // about the entrance, that stopped the first one.
    a.tapObject("Enter_Home");
    a.frames(1);
    EXPECT_TRUE(shown("HomeWindow"));
    EXPECT_EQ(logCount(a, "Enter_Home"), 1);
}

// Each window goes with one entrance. Opening hides that entrance and shows the one of the home as
// well, unless the home is what was opened; closing brings the window's own entrance back.
TEST_F(MoneyLife, WindowsOpenByEntranceNameAndCloseToTheirEntrance) {
    newGame();
    struct Case {
        const char* entrance;
        const char* window;
    };
    const Case cases[] = {{"Enter_Home", "HomeWindow"},
                          {"Enter_Bank", "BankWindow"},
                          {"Enter_Market", "MarketWindow"},
                          {"Enter_Mall", "MallWindow"}};
    const char* windows[] = {"HomeWindow", "BankWindow", "MarketWindow", "MallWindow"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].entrance);
        openWindow(cases[i].entrance);
        for (const char* w : windows) EXPECT_EQ(shown(w), w == cases[i].window) << w;
        EXPECT_EQ(shown("Enter_Home"), i != 0);
        EXPECT_FALSE(shown(cases[i].entrance));
        pressButton(a, std::string(cases[i].window) + "CloseButton");
        a.frames(1);
        for (const char* w : windows) EXPECT_FALSE(shown(w)) << w;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(shown(cases[j].entrance), i == j || j == 0) << cases[j].entrance;
        // Closing leaves entrances on show, and without clearing them the next round would count
        // them as its own.
        t->HideEntrances();
    }
    openWindow("Spot_Bank");
    for (const char* w : windows) EXPECT_FALSE(shown(w)) << "another name opens nothing";
    // There are four windows, so this index matches none; the call must do nothing, not even show
    // the home entrance.
    t->CloseWindow(7);
    for (const Case& c : cases) EXPECT_FALSE(shown(c.entrance)) << "another index shows no entrance";
}

}  // namespace

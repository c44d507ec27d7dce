// Grade 8's Comparing Quantities through the real program in an offscreen window: the grade 8
// student opens the chapter from the chapter list and starts a new money life; the first month's
// salary arrives. The character walks with the on-screen stick to the bank and takes the first
// loan, to the home to read what is owed, to the market to invest, and to the mall, where the
// house is too dear. Then the student leaves for the subjects, comes back and continues: the
// reduced salary, the instalment, the remaining loan time and the loan balance are back. Nothing is
// journaled and nothing reaches the stand-in. Photographed at both sizes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/format.h"
#include "engine/store/preferences.h"
#include "engine/ui/screen_rect.h"
#include "grade_chapter_road.h"
#include "maths/numbers/money_life/money_life.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::MasterScript;

class MoneyLifeRoad : public apptest::GradeChapterRoad {
  protected:
    MasterScript* game() { return component<MasterScript>("GameManager"); }
    engine::Vector3 player() { return world().find("Player")->transform().position(); }
    // Pushes the stick towards (dx, dy) on screen in short holds until `done` holds.
    bool walk(float dx, float dy, const std::function<bool()>& done) {
        engine::GameObject* stick = world().find("Joystick");
        if (!stick) return false;
        const engine::Vector2 c = engine::screenRect(*stick).center();
        const std::string at = std::to_string(c.x + 55.f * dx) + ", " + std::to_string(c.y + 55.f * dy);
        for (int i = 0; i < 120; ++i) {
            if (done()) return true;
            play("[{\"hold\": {\"at\": [" + at + "], \"frames\": 8}}]");
        }
        return done();
    }
    // Walks into a place's area: its entrance shows; then a tap on the entrance opens its window.
    void enterPlace(const std::string& place, float dx, float dy, const std::string& shot = "") {
        ASSERT_TRUE(walk(dx, dy, [&] { return shown("Enter_" + place); })) << "no way into " << place;
        play(R"js([{"wait": 10}])js");
        if (!shot.empty()) photograph(shot);
        tapObject("Enter_" + place, 3);
        ASSERT_TRUE(shown(place + "Window")) << place;
    }
    void closeWindow(const std::string& place) {
        play("[{\"tap\": \"" + place + "WindowCloseButton\"}, {\"wait\": 3}]");
        ASSERT_FALSE(shown(place + "Window"));
    }
};

TEST_P(MoneyLifeRoad, ALoanTakenIsThereAfterLeavingAndComingBack) {
    start(8, "comparing_quantities", "Comparing Quantities", "tara8", "Tara@123", "NewGameButton", "Maths",
          80418);
    EXPECT_EQ(world().scenes().activeSceneName(), "ComparingQuantities");
    ASSERT_TRUE(shown("StartOption"));
    photograph("money_start");

    // A new life: the first month's salary after five seconds.
    play(R"js([{"tap": "NewGameButton"}, {"wait": 3}])js");
    MasterScript* m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(shown("StartOption"));
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return m->Timer >= 5.1; }));
    ASSERT_LT(m->Timer, 10.0) << "checked at every frame";
    EXPECT_FLOAT_EQ(m->currentBankBalance, 10000.f);
    EXPECT_EQ(apptest::textOf(world(), "AgeText"), "AGE : 20 Years");
    photograph("money_town");

    // Up the road, then right into the bank's area: the first loan.
    ASSERT_TRUE(walk(0, 1, [&] { return player().z >= 2.5f; }));
    enterPlace("Bank", 1, 0, "money_bank_entrance");
    photograph("money_bank");
    const float before = m->currentBankBalance;
    play(R"js([{"tap": "LoanApply1Button"}, {"wait": 3}])js");
    ASSERT_TRUE(m->isAppliedForLoan);
    EXPECT_GE(m->currentBankBalance, before + 50000.f);
    EXPECT_EQ(apptest::textOf(world(), "LoanAvailableText"), "Loan Not Available");
    EXPECT_EQ(m->monthlySalText->text, "8000");
    EXPECT_EQ(m->loanBaltxt->text, "55000");
    photograph("money_bank_loan");
    closeWindow("Bank");

    // Along the road to the home: what is owed.
    enterPlace("Home", -1, 0);
    EXPECT_EQ(m->AppliedForLoanTxt->text, "Yes");
    EXPECT_EQ(m->currentEmiTxt->text, "2000");
    photograph("money_home");
    closeWindow("Home");

    // Down the middle road to the market: an investment of the first amount.
    ASSERT_TRUE(walk(1, 0, [&] { return player().x >= -0.5f; }));
    ASSERT_TRUE(walk(0, -1, [&] { return player().z <= -2.5f; }));
    enterPlace("Market", -1, 0);
    play(R"js([{"tap": "InvestButton"}, {"wait": 3}])js");
    EXPECT_TRUE(m->Invested);
    EXPECT_EQ(apptest::textOf(world(), "InvestAvailableText"), "Investment Not Available");
    photograph("money_market");
    closeWindow("Market");

    // The mall: the smallest house is beyond the balance.
    enterPlace("Mall", 1, 0);
    play(R"js([{"tap": "BuyHouse1Button"}, {"wait": 3}])js");
    EXPECT_EQ(apptest::textOf(world(), "BuyMesgText"), "You Don't Have Enough Money!");
    photograph("money_mall");
    closeWindow("Mall");

    // Away to the subjects and back: continue.
    const double loanLeft = m->loanTimer;
    play(R"js([{"tap": "SubjectsButton"}, {"waitForText": "Maths", "timeout": 60}, {"wait": 3},
        {"tapText": "Maths"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tapText": "Comparing Quantities"}, {"waitFor": "NewGameButton", "timeout": 120}, {"wait": 5}])js");
    const float owed = engine::prefs().getFloat("LoanBalance");
    m = game();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(shown("StartOption"));
    play(R"js([{"tap": "ContinueButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("StartOption"));
    EXPECT_TRUE(m->isAppliedForLoan);
    EXPECT_FLOAT_EQ(m->monthlySalary, 8000.f);
    EXPECT_EQ(m->monthlySalText->text, "8000");
    EXPECT_EQ(m->currentEmiTxt->text, "2000");
    EXPECT_EQ(m->AppliedForLoanTxt->text, "Yes");
    EXPECT_LT(m->loanTimer, loanLeft);
    EXPECT_GT(m->loanTimer, loanLeft - 30.0) << "only the frames since the return have counted";
    EXPECT_LE(engine::prefs().getFloat("LoanBalance"), owed);
    EXPECT_EQ(m->loanBaltxt->text, engine::formatFixed(engine::prefs().getFloat("LoanBalance"), 0));
    photograph("money_continued");
    // The home window tells the same.
    ASSERT_TRUE(walk(0, 1, [&] { return player().z >= 2.5f; }));
    enterPlace("Home", -1, 0);
    EXPECT_TRUE(shown("HomeWindow"));
    EXPECT_EQ(apptest::textOf(world(), "MonthlySalaryText"), "8000");
    EXPECT_EQ(apptest::textOf(world(), "CurrentEmiText"), "2000");
    photograph("money_continued_home");

    // The money life posts nothing.
    for (const auto& e : shell::sentDataJournal()) EXPECT_NE(e.gameId, "80418");
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, MoneyLifeRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

// Grade 6's word problem of counted steps through the real program in an offscreen window: the
// grade 6 student opens Knowing Our Numbers from the chapter list, reads a problem, goes back to
// the chapter menu and comes back to a new one. The problem takes no answer, so nothing is posted
// or journaled. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "grade_chapter_road.h"
#include "maths/numbers/word_problem/word_problem.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

constexpr const char* kTotalLine = "total steps he has walked ";

class KnowingOurNumbersWordRoad : public apptest::GradeChapterRoad {
  protected:
    WordProblem5* problem() { return component<WordProblem5>("WordProblem"); }
    // The totals the log gave so far, in order.
    std::vector<std::string> loggedTotals() {
        std::vector<std::string> totals;
        for (const auto& line : log_.sink->lines())
            if (line.text.rfind(kTotalLine, 0) == 0) totals.push_back(line.text);
        return totals;
    }
    void openProblem() {
        play(R"js([{"tap": "WordProblemButton"}, {"waitFor": "Questext", "timeout": 60}, {"wait": 3}])js");
        EXPECT_EQ(world().scenes().activeSceneName(), "WordProblem");
    }
    void backToMenu() {
        play(R"js([{"tap": "MenuButton"}, {"waitFor": "WordProblemButton", "timeout": 60}, {"wait": 3}])js");
        EXPECT_EQ(world().scenes().activeSceneName(), "KnowingOurNumbers");
    }
    // The problem as shown, checked against its own draw and the log's last total.
    std::string checkedProblem() {
        WordProblem5* p = problem();
        EXPECT_NE(p, nullptr);
        if (!p) return {};
        const std::string shown = apptest::textOf(world(), "Questext");
        EXPECT_EQ(shown, WordProblem5::question(p->firstran, p->secondran, p->thirdran));
        EXPECT_EQ(p->totalsteps, p->firstran + p->secondran + p->thirdran);
        EXPECT_GE(p->totalsteps, 3500);
        EXPECT_LE(p->totalsteps, 6697);
        const std::vector<std::string> totals = loggedTotals();
        if (totals.empty()) {
            ADD_FAILURE() << "no total in the log";
        } else {
            EXPECT_EQ(totals.back(), kTotalLine + std::to_string(p->totalsteps));
        }
        return shown;
    }
};

TEST_P(KnowingOurNumbersWordRoad, AProblemToReadThenBackToTheMenuAndANewProblem) {
    start(6, "knowing_our_numbers", "Knowing Our Numbers", "kabir6", "Kabir@123", "WordProblemButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "KnowingOurNumbers");

    openProblem();
    const std::string first = checkedProblem();
    EXPECT_NE(first.find("Captain is counting his steps.In the first hour he walks "), std::string::npos);
    photograph("word_problem");
    EXPECT_EQ(loggedTotals().size(), 1u);

    // Leaving and coming back: a fresh draw, its own total in the log.
    backToMenu();
    openProblem();
    const std::string second = checkedProblem();
    EXPECT_NE(second, first) << "two visits draw the same numbers about once in a thousand million";
    EXPECT_EQ(loggedTotals().size(), 2u);
    photograph("word_problem_again");
    backToMenu();

    // No answer is taken, so no result leaves or is journaled.
    for (const auto& e : shell::sentDataJournal()) EXPECT_NE(e.gameId, "60411");
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, KnowingOurNumbersWordRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace

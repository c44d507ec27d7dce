// Each grade's bank played through by touch, and what the stand-in receives.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store/preferences.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

using engine::Vector2;
using Answers = std::vector<std::vector<Vector2>>;

const std::vector<Vector2> kAngle60 = {{1, -2}, {3, -2}, {2, -0.2679492f}};
const std::vector<Vector2> kTriangle68 = {{-3.5f, 0}, {3.5f, 0}, {0.5f, 5.8f}};

// The outer index is the task, and the size doubles as the number of tasks in the grade. In the
// angle answers the middle point is the vertex: from (3, -2), the arms to (1, -2) and (4.7320508,
// -1) point at 180 and 30 degrees, which makes 150. Any grade other than 6 or 8 gets the grade 9
// answers.
Answers answersOf(int grade) {
    switch (grade) {
        case 6:
            return {{{-3, 0}, {3, 0}}, {{1.5f, 0}, {-2.5f, -2}}, kAngle60, kTriangle68};
        case 8:
            return {{{0, 0}},
                    {{1.5f, 0}, {-2.5f, -2}},
                    kAngle60,
                    kTriangle68,
                    {{-3, -3}, {3, 3}, {-3, 3}, {3, -3}},
                    {{5, 3}, {-5, -3}, {5, -3}, {-5, 3}}};
        default:
            return {{{0, 0}},
                    {{-2.5f, -2}, {1.5f, 0}},
                    kAngle60,
                    {{1, -2}, {3, -2}, {3, 0}},
                    {{1, -2}, {3, -2}, {4.7320508f, -1}},
                    {{-2, 2}, {-2, -2}, {1, -2}},
                    {{4, -4}, {4, 2}, {-4, -4}},
                    {{0, 2}, {3, -2}, {-3, -2}}};
    }
}

class WholeGame : public BankFixture {
  protected:
    // Solves tasks from the current one to the last: closes its question panel, makes the answer
    // points snappable, marks them by touch and presses check.
    void solve(Bank& bank, int first, int end = 99) {
        const Answers answers = answersOf(bank.grade);
        // `end` is exclusive, and its default of 99 lies beyond the longest list, so the answers'
        // size ends the loop. solve(bank, 0, 1) plays the first task alone.
        for (size_t i = static_cast<size_t>(first); i < answers.size() && static_cast<int>(i) < end; ++i) {
            SCOPED_TRACE("task " + std::to_string(i));
            // Catches a task change that was missed or happened twice before the wrong answers are
            // fed to the check.
            ASSERT_EQ(bank.index(), static_cast<int>(i));
            if (shown("QuestionPanel")) press("QuestionCloseButton");
            for (Vector2 p : answers[i]) bank.points(0).push_back(p);
            selectByTouch(bank, answers[i]);
            // A touch that selects nothing would otherwise surface later as a puzzling LessPanel.
            ASSERT_EQ(bank.points(1).size(), answers[i].size());
            press("CheckButton");
            ASSERT_TRUE(shown("WellDonePanel"));
            // Outlasts the panel, so the index has moved before the next round asserts it.
            h().advance(2.1f);
        }
    }

    // With exceptions turned off, parse returns a discarded value for malformed text; the
    // expectation then reports the raw body.
    nlohmann::json body(const standin::RecordedRequest& r) {
        auto j = nlohmann::json::parse(r.body, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.body;
        return j.is_discarded() ? nlohmann::json() : j["data"];
    }

    // Null until startLoggedInSession fills it.
    userDetails* session = nullptr;
};

struct Road {
    int grade;
    const char* path;  // "" when nothing is posted
    const char* gameId;
    const char* chapterName;
};

TEST_F(WholeGame, EveryGradeToItsWin) {
    for (Road r : {Road{6, "/beta/api/Vemtora_game/", "60401", "Practical Geometry"},
                   Road{8, "", "80401", "Constructions"},
                   Road{9, "/beta/game/Vemtora_game/", "90403", "Constructions"}}) {
        SCOPED_TRACE(r.grade);
        // The three grades share one server and one log, so both are emptied here to keep the
        // counts below per grade.
        server().clearRequests();
        h().log().clear();
        if (r.grade == 6) {
            // As the PIN step leaves them.
            Class6::resultsToken() = "six";
            engine::prefs().setInt("studentId", 6);
        }
        // Logs in at most once per test, however many rows need the session.
        if (r.grade == 9 && !session) {
            ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
        }
        Bank bank = openBank(r.grade);
        ASSERT_TRUE(bank.object);
        // An ASSERT inside solve returns from solve alone; this wrapper stops the test as well.
        ASSERT_NO_FATAL_FAILURE(solve(bank, 0));
        const int tasks = static_cast<int>(answersOf(r.grade).size());
        EXPECT_EQ(bank.index(), tasks);
        EXPECT_TRUE(shown("YouWonPanel"));
        EXPECT_EQ(logCount("Game Won."), 1);
        EXPECT_TRUE(shown("MidpointTools"));
        EXPECT_TRUE(shown("BisectorTools"));
        std::vector<std::string> expected;
        // One line for the opening task and one after each solved task, so the bound is inclusive:
        // four tasks give Step 0 to Step 4.
        for (int i = 0; i <= tasks; ++i) expected.push_back("Step " + std::to_string(i) + " in process");
        EXPECT_EQ(stepLines(), expected);
        if (*r.path) {
            // The request arrives some time after the win, so the test polls for it rather than
            // looking once.
            ASSERT_TRUE(waitFor([&] { return !posts().empty(); }));
            const auto p = posts();
            ASSERT_EQ(p.size(), 1u);
            EXPECT_EQ(p[0].path, r.path);
            const auto data = body(p[0]);
            EXPECT_EQ(data["status"], true);
            EXPECT_EQ(data["gameId"], r.gameId);
            EXPECT_EQ(data["chapterName"], r.chapterName);
        } else {
            // An absence cannot be waited for: the condition never holds, so this lets the full
            // 0.3 s pass, and its result is ignored on purpose.
            waitFor([] { return false; }, 0.3);
            EXPECT_TRUE(posts().empty());
        }
        // A check after the win is wrong.
        bank.points(1) = answersOf(r.grade).back();
        // These points were right for the last task, but the index now stands past it, so there is
        // no task left for them to match.
        bank.check();
        EXPECT_TRUE(shown("CheckAgainPanel"));
    }
}

// A loss posts once; a later win still shows its panel but posts nothing more.
TEST_F(WholeGame, WinAfterALossPostsNothingMore) {
    ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
    Bank bank = openBank(9);
    ASSERT_TRUE(bank.object);
    // The first grade 9 task allows 9060 s; solving it leads to a 60 s task that the 61 s below
    // can run out.
    ASSERT_NO_FATAL_FAILURE(solve(bank, 0, 1));
    press("QuestionCloseButton");
    h().advance(61.f);
    ASSERT_TRUE(shown("YouLoosePanel"));
    ASSERT_TRUE(waitFor([&] { return !posts().empty(); }));
    // Play goes on: the rest of the tasks are solved after the loss.
    ASSERT_NO_FATAL_FAILURE(solve(bank, 1));
    EXPECT_TRUE(shown("YouWonPanel"));
    EXPECT_EQ(logCount("Game Won."), 1);
    // Gives a second post time to show up before the requests are counted.
    waitFor([] { return false; }, 0.3);
    const auto p = posts();
    ASSERT_EQ(p.size(), 1u);
    // The one request is the loss, so the later win has not replaced its status.
    EXPECT_EQ(body(p[0])["status"], false);
    EXPECT_EQ(body(p[0])["gameId"], "90403");
}

// Check pressed again while the right answer's panel shows: the task changes once, the next task
// is the one after, and the game still ends in its one post.
TEST_F(WholeGame, ACheckPressedAgainOnARightAnswerChangesTheTaskOnce) {
    ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
    Bank bank = openBank(9);
    ASSERT_TRUE(bank.object);
    const Answers answers = answersOf(9);
    press("QuestionCloseButton");
    for (Vector2 p : answers[0]) bank.points(0).push_back(p);
    selectByTouch(bank, answers[0]);
    press("CheckButton");
    ASSERT_TRUE(shown("WellDonePanel"));
    // Well short of the panel's time, so the task change is still pending when the check comes
    // again.
    h().advance(0.5f);
    // Repeats the check both through the button and by a direct call, so the guard cannot rest on
    // the button alone.
    press("CheckButton");
    bank.check();
    h().advance(2.1f);
    EXPECT_EQ(bank.index(), 1);
    // A change scheduled by either repeated check would have come due by now.
    h().advance(2.f);
    EXPECT_EQ(bank.index(), 1) << "no second task change";
    EXPECT_EQ(stepLines(), (std::vector<std::string>{"Step 0 in process", "Step 1 in process"}));
    // Playing on to the end shows that the repeats left no task skipped and did not use up or
    // double the final post.
    ASSERT_NO_FATAL_FAILURE(solve(bank, 1));
    EXPECT_EQ(bank.index(), static_cast<int>(answers.size()));
    EXPECT_TRUE(shown("YouWonPanel"));
    ASSERT_TRUE(waitFor([&] { return !posts().empty(); }));
    waitFor([] { return false; }, 0.3);
    const auto p = posts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(body(p[0])["status"], true);
}

}  // namespace
}  // namespace bank_test

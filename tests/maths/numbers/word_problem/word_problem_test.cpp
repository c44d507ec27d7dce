/*
 * Checks the step-counting word problem: its wording, the ranges and order of its three random
 * numbers, and the total it logs. The fixture opens the scene and keeps its component in m, while
 * loggedTotals() reads the totals back out of the log. Every draw adds one log line, so the length
 * of that list also tells how many draws were made, across scene visits too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/word_problem/register_word_problem.h"
#include "maths/numbers/word_problem/word_problem.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

constexpr const char* kScene = "WordProblem";
constexpr const char* kMenu = "KnowingOurNumbers";
// The trailing space belongs to the prefix; what follows it is parsed as the number.
constexpr const char* kTotalLine = "total steps he has walked ";

class WordProblem : public ::testing::Test {
  protected:
    void SetUp() override {
        registerWordProblem(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/knowing_our_numbers"));
        a.stubScenes({kMenu});
        open();
    }
    // Used for the first visit and again for a return. Each visit has its own component, so m is
    // fetched anew, after two frames in which the problem makes its draw.
    void open() {
        ASSERT_TRUE(a.open(kScene));
        a.frames(2);
        m = a.object("WordProblem")->getComponent<WordProblem5>();
        ASSERT_NE(m, nullptr);
    }
    std::string shown() { return a.object("Questext")->getComponent<engine::Text>()->text; }
    // The totals the log gave, in order.
    std::vector<int> loggedTotals() {
        std::vector<int> totals;
        const std::string prefix = kTotalLine;
        for (const auto& l : a.harness().log().lines())
            if (l.text.rfind(prefix, 0) == 0) {
                // A total logged at another level still enters the list, but fails the test here.
                EXPECT_EQ(l.level, engine::LogLevel::Info) << l.text;
                totals.push_back(std::stoi(l.text.substr(prefix.size())));
            }
        return totals;
    }

    kit_test::ActivityHarness a;
    WordProblem5* m = nullptr;
};

// Needs no scene, as the wording comes from a static function. The two cases take the lowest and
// highest number of each hour, and the uneven spacing around the punctuation is part of the
// expected text.
TEST(WordProblemText, ReadsWordForWordAtTheExtremes) {
    struct Case {
        int first, second, third;
        const char* text;
    };
    const Case cases[] = {
        {1000, 1200, 1300,
         "Captain is counting his steps.In the first hour he walks 1000 steps , in the second hour he walks "
         "1200 "
         "steps and in the third hour he walks 1300 steps.How many steps has he walked so far?"},
        {1999, 2199, 2499,
         "Captain is counting his steps.In the first hour he walks 1999 steps , in the second hour he walks "
         "2199 "
         "steps and in the third hour he walks 2499 steps.How many steps has he walked so far?"},
    };
    for (const Case& c : cases) EXPECT_EQ(WordProblem5::question(c.first, c.second, c.third), c.text);
}

TEST_F(WordProblem, TheOpenedSceneShowsItsDrawAndLogsTheTotalOnce) {
    EXPECT_GE(m->firstran, 1000);
    // The upper bounds are exclusive: 1999 is the largest first number.
    EXPECT_LT(m->firstran, 2000);
    EXPECT_GE(m->secondran, 1200);
    EXPECT_LT(m->secondran, 2200);
    EXPECT_GE(m->thirdran, 1300);
    EXPECT_LT(m->thirdran, 2500);
    EXPECT_EQ(m->totalsteps, m->firstran + m->secondran + m->thirdran);
    EXPECT_EQ(shown(), WordProblem5::question(m->firstran, m->secondran, m->thirdran));
    // Exactly one entry, so opening the scene draws once and logs once.
    EXPECT_EQ(loggedTotals(), std::vector<int>{m->totalsteps});
    EXPECT_EQ(a.harness().log().count(engine::LogLevel::Error), 0u);
}

TEST_F(WordProblem, DrawsFollowTheirOrderReachEveryBoundAndMayRepeat) {
    // A copy of the generator in its present state. It yields the same sequence as the original as
    // long as both are asked for the same ranges in the same order, so a swapped or additional
    // draw in AddFunction shows up as a mismatch.
    engine::Random replay = engine::random();
    // The starting values lie outside every range, so the first draw replaces them.
    int lo[3] = {1 << 30, 1 << 30, 1 << 30}, hi[3] = {0, 0, 0};
    int equalPairs = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        m->AddFunction();
        const int first = replay.range(1000, 2000);
        const int second = replay.range(1200, 2200);
        const int third = replay.range(1300, 2500);
        ASSERT_EQ(m->firstran, first) << "draw " << i;
        ASSERT_EQ(m->secondran, second) << "draw " << i;
        ASSERT_EQ(m->thirdran, third) << "draw " << i;
        ASSERT_EQ(m->totalsteps, first + second + third);
        const int drawn[3] = {first, second, third};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], drawn[k]);
            hi[k] = std::max(hi[k], drawn[k]);
        }
        if (first == second || second == third || first == third) ++equalPairs;
    }
    // Over this many draws each bound turns up for every seed but about one in ten million.
    EXPECT_EQ(lo[0], 1000);
    EXPECT_EQ(hi[0], 1999);
    EXPECT_EQ(lo[1], 1200);
    EXPECT_EQ(hi[1], 2199);
    EXPECT_EQ(lo[2], 1300);
    EXPECT_EQ(hi[2], 2499);
    EXPECT_GT(equalPairs, 0) << "equal hours are not drawn again";
    EXPECT_EQ(shown(), WordProblem5::question(m->firstran, m->secondran, m->thirdran));
    const std::vector<int> totals = loggedTotals();
    // One total for each call above and one from opening the scene.
    ASSERT_EQ(totals.size(), static_cast<size_t>(kDraws) + 1);
    EXPECT_EQ(totals.back(), m->totalsteps);
    for (int t : totals) {
        // The limits are the sums of the extremes: 1000 + 1200 + 1300 = 3500 and 1999 + 2199 +
        // 2499 = 6697.
        EXPECT_GE(t, 3500);
        EXPECT_LE(t, 6697);
    }
}

TEST_F(WordProblem, MenuLeadsBackAndEachVisitDrawsAnew) {
    const std::string before = shown();
    numbers_test::pressButton(a, "MenuButton");
    // Waits frame by frame until the menu is active, giving up after 300 frames so that a dead
    // button fails the test instead of hanging it.
    for (int i = 0; i < 300 && a.activeScene() != kMenu; ++i) a.frames();
    ASSERT_EQ(a.activeScene(), kMenu);

    open();
    // Two visits meet the same three numbers about once in a thousand million.
    EXPECT_NE(shown(), before);
    EXPECT_EQ(shown(), WordProblem5::question(m->firstran, m->secondran, m->thirdran));
    const std::vector<int> totals = loggedTotals();
    // The log runs on across the scene change and holds one total for each visit.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals.back(), m->totalsteps);
}

TEST_F(WordProblem, AProblemWithoutItsTextNamesTheFieldAndStillLogsTheTotal) {
    engine::GameObject& bare = a.world().createObject("BareProblem");
    // Added by hand, so its text field is never assigned. The error must name both the object and
    // the field.
    WordProblem5* p = bare.addComponent<WordProblem5>();
    a.frames(2);
    EXPECT_EQ(p->totalsteps, p->firstran + p->secondran + p->thirdran);
    EXPECT_TRUE(a.harness().log().contains(engine::LogLevel::Error, "BareProblem"));
    EXPECT_TRUE(a.harness().log().contains(engine::LogLevel::Error, "Questext"));
    // The scene's own problem logged first, so the bare one's total is the last.
    EXPECT_EQ(loggedTotals().back(), p->totalsteps);
}

}  // namespace

/*
 * Checks the progress report from the request it sends to the charts it draws. A test usually
 * posts results first, then openReport stores the chapter in the preferences and loads the scene,
 * whose poster asks the server for the history. The reply arrives some frames later and starts two
 * animations, so tests wait on a condition before reading heights, labels or fills. The report and
 * its poster are reached through static instance pointers, so they can be read only while a Class9
 * report is open.
 */
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "play/results/analytics.h"
#include "play/results/results_token.h"
#include "shell/report/get_analytics.h"
#include "shell/report/graphmaking.h"
#include "standin/fault.h"
#include "tests/shell/report/report_fixture.h"

namespace {

// Compared as a whole string with the body of the GET request, so key order and spacing matter.
constexpr const char* kEmptyHistory =
    R"({"data":{"totalWin":0,"totalLoss":0,"totalPlayed":0,"games":[],"totalTimeTakenInMinute":0}})";

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, or the loop would never end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

class ReportTest : public ReportFixture {
  protected:
    // Opens the report of `grade` ("Class9"...) for a stored chapter; the scene is the project's
    // report scene with its report and poster taken from that grade.
    void openReport(const std::string& chapterName, const std::string& grade = "Class9") {
        // Both preferences must be set before the scene loads: Chapter is the title shown,
        // chapterName the key sent in the query.
        engine::prefs().setString("Chapter", "Motion");
        engine::prefs().setString("chapterName", chapterName);
        // The dot belongs to the pattern, so only type prefixes such as "Class9.graphmaking"
        // change, for example to "Class7.graphmaking".
        if (grade != "Class9")
            h().addScene(kReport, replaceAll(readContent("content/scenes/progress_report.json"), "Class9.",
                                             grade + "."));
        ASSERT_TRUE(h().loadScene(kReport));
        h().step();
    }

    // These need the Class9 types in the scene. The tests that open another grade look only at the
    // requests.
    Class9::graphmaking& report() { return *Class9::graphmaking::instance; }
    Class9::Analytics& poster() { return *Class9::Analytics::_analytics; }

    std::vector<std::string> texts(const std::vector<engine::Ref<engine::Text>>& list) {
        std::vector<std::string> out;
        for (const auto& t : list) out.push_back(t->text);
        return out;
    }
    std::vector<float> barHeights() {
        std::vector<float> out;
        // A bar's height is the y of its sizeDelta, while its value label is placed by
        // anchoredPosition; the two are compared to see that labels follow their bars.
        for (const auto& b : report()._bar) out.push_back(b->gameObject().rectTransform()->sizeDelta.y);
        return out;
    }
    std::string valueLabel(size_t i) { return report()._rect[i]->getComponent<engine::Text>()->text; }
    float valueLabelHeight(size_t i) { return report()._rect[i]->rectTransform()->anchoredPosition.y; }

    // Both animations have run to their end.
    bool chartsDone() { return report().bartime > 1.f && report().ti > 1.f; }
};

TEST_F(ReportTest, AsksTheHistoryOfTheStoredChapterWithTheSessionsTokenAndAnEmptyRecord) {
    openReport("motion-history");
    EXPECT_EQ(report().chapter->text, "Motion");
    // The request reaches the server in real time, so its arrival is waited for instead of being
    // expected after a fixed frame.
    ASSERT_TRUE(waitFor([&] { return historyRequests().size() == 1; }));
    const standin::RecordedRequest r = historyRequests()[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/beta/game/Vemtora_game/find_games");
    const standin::KeyValues query{{"student_id", std::to_string(session->studentId)},
                                   {"chapter_name", "motion-history"}};
    EXPECT_EQ(r.query, query);
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("Authorization"), session->AccessToken) << "the token itself, no scheme word";
    EXPECT_EQ(r.body, kEmptyHistory);
}

TEST_F(ReportTest, DrawsTheRecordedGamesAsBarsAndTheTotalsAsAPie) {
    // 30 s won, 60 s won, 120 s lost, 90 s won.
    ASSERT_NO_FATAL_FAILURE(postResult("charts", 30, true));
    ASSERT_NO_FATAL_FAILURE(postResult("charts", 60, true));
    ASSERT_NO_FATAL_FAILURE(postResult("charts", 120, false));
    ASSERT_NO_FATAL_FAILURE(postResult("charts", 90, true));
    openReport("charts");
    // Taken before the charts have run, so it holds the heights from the scene; bars without a
    // game must keep them.
    const std::vector<float> before = barHeights();
    ASSERT_TRUE(waitFor([&] { return chartsDone(); }));

    // The times keep the order in which the games were posted, and the bars follow that order.
    EXPECT_EQ(poster().timeTaken, (std::vector<int>{30, 60, 120, 90}));
    EXPECT_EQ(poster().totalWin, 3);
    EXPECT_EQ(poster().TotalLoss, 1);
    ASSERT_EQ(report()._yval.size(), 5u);
    // The axis is split into fifths of the longest game: 120 / 5 = 24, so the labels are the
    // multiples of 24 up to 120.
    EXPECT_EQ(texts(report()._yval), (std::vector<std::string>{"24", "48", "72", "96", "120"}));
    const std::vector<float> heights = barHeights();
    // Stops the test before the fixed indices below could run past the end of the list.
    ASSERT_GE(heights.size(), 5u);
    // 250 for the longest game, truncated for the others (62.5 -> 62, 187.5 -> 187).
    EXPECT_EQ(heights[0], 62.f);
    EXPECT_EQ(heights[1], 125.f);
    EXPECT_EQ(heights[2], 250.f);
    EXPECT_EQ(heights[3], 187.f);
    for (size_t i = 4; i < heights.size(); ++i)
        EXPECT_EQ(heights[i], before[i]) << "bar " << i << " has no game";
    const std::vector<std::string> values{"30", "60", "120", "90"};
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(valueLabel(i), values[i]);
        EXPECT_EQ(valueLabelHeight(i), heights[i]) << "label " << i << " sits on its bar";
    }
    EXPECT_EQ(report().totalWin->text, "Total Win (3)");
    EXPECT_EQ(report().totalLoss->text, "Total Loss (1)");
    // Three wins out of four games fill 0.75 of the circle. The loss image fills the whole circle,
    // not the remaining 0.25.
    EXPECT_FLOAT_EQ(report().winImg->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(report().lossImg->fillAmount(), 1.f);
    EXPECT_EQ(report().winImg->type, engine::ImageType::Filled);
    EXPECT_EQ(report().winImg->fillMethod, engine::FillMethod::Radial360);
}

TEST_F(ReportTest, GrowsTheChartsOverTimeRatherThanAtOnce) {
    ASSERT_NO_FATAL_FAILURE(postResult("growth", 40, true));
    ASSERT_NO_FATAL_FAILURE(postResult("growth", 80, false));
    openReport("growth");
    // Catches the charts part way: both timers have started, but neither bar nor pie may have
    // reached its final size.
    ASSERT_TRUE(waitFor([&] { return report().bartime > 0.f && report().ti > 0.f; }));
    // Bar 1 is the longest game (80 s), so it ends at exactly 250 and anything below that means it
    // is still growing.
    EXPECT_LT(barHeights()[1], 250.f);
    EXPECT_LT(report().lossImg->fillAmount(), 1.f);
    ASSERT_TRUE(waitFor([&] { return chartsDone(); }));
    EXPECT_EQ(barHeights()[1], 250.f);
    EXPECT_FLOAT_EQ(report().winImg->fillAmount(), 0.5f);
}

TEST_F(ReportTest, NoGamesLeavesTheBarsFlatTheAxisAtZeroAndThePieEmpty) {
    openReport("never-played");
    const std::vector<float> before = barHeights();
    // The animations run to their end even with nothing to draw, so the same wait works here.
    ASSERT_TRUE(waitFor([&] { return chartsDone(); }));
    EXPECT_TRUE(poster().timeTaken.empty());
    // With no longest game all five axis labels read "0", which tells an empty history from a
    // failed one, where they stay blank.
    EXPECT_EQ(texts(report()._yval), std::vector<std::string>(5, "0"));
    EXPECT_EQ(barHeights(), before);
    EXPECT_EQ(valueLabel(0), "");
    EXPECT_EQ(report().totalWin->text, "Total Win (0)");
    EXPECT_EQ(report().totalLoss->text, "Total Loss (0)");
    EXPECT_EQ(report().winImg->fillAmount(), 0.f);
    // The loss image fills the circle only when there are games; here it stays at 0 as well.
    EXPECT_EQ(report().lossImg->fillAmount(), 0.f);
}

TEST_F(ReportTest, ASecondReplyRedrawsTheSameHistoryWithoutAddingItTwice) {
    ASSERT_NO_FATAL_FAILURE(postResult("twice", 50, true));
    ASSERT_NO_FATAL_FAILURE(postResult("twice", 100, false));
    openReport("twice");
    ASSERT_TRUE(waitFor([&] { return chartsDone(); }));
    const std::vector<float> first = barHeights();

    // Sends a second request for the same chapter straight from the poster, without reloading the
    // scene.
    Class9::graphmaking::getData(poster(), session->studentId, "twice");
    // The timers still stand at their end from the first reply. Without this wait the next one
    // would pass at once and the checks would read the old charts.
    ASSERT_TRUE(waitFor([&] { return report().ti <= 1.f; })) << "the second reply restarts the charts";
    ASSERT_TRUE(waitFor([&] { return chartsDone(); }));
    EXPECT_EQ(historyRequests().size(), 2u);
    // The second reply replaces the list; appending would give 50, 100, 50, 100.
    EXPECT_EQ(poster().timeTaken, (std::vector<int>{50, 100}));
    EXPECT_EQ(barHeights(), first);
    EXPECT_EQ(valueLabel(1), "100");
    EXPECT_EQ(report().totalWin->text, "Total Win (1)");
    EXPECT_FLOAT_EQ(report().winImg->fillAmount(), 0.5f);
}

TEST_F(ReportTest, AFailedHistoryLeavesOnlyTheTitle) {
    ASSERT_NO_FATAL_FAILURE(postResult("failing", 70, true));
    // Set after the result was posted, and only for the history route. TearDown removes it again.
    server().setFault(standin::Route::History, standin::Fault{standin::FaultKind::Http500});
    openReport("failing");
    ASSERT_TRUE(waitFor([&] { return historyRequests().size() == 1; }));
    // A failed reply changes nothing that could be waited for, so a fixed number of frames is run
    // before checking that the charts stayed untouched.
    h().step(200);
    EXPECT_EQ(report().chapter->text, "Motion");
    EXPECT_TRUE(poster().timeTaken.empty());
    // The bar timer has not moved, so the animation never started.
    EXPECT_EQ(report().bartime, 0.f);
    EXPECT_EQ(report().totalWin->text, "");
    EXPECT_EQ(texts(report()._yval), std::vector<std::string>(5, ""));
    EXPECT_EQ(report().winImg->fillAmount(), 0.f);
}

// One combination of grade and token, with the request path it should lead to.
struct GradeCase {
    // The namespace of the component types, put in place of "Class9" in the report scene.
    const char* grade;
    const char* path;  // empty: no request at all
    bool withToken;
};

// Adds the parameter to ReportTest, so each case gets the same login and a fresh world.
class ReportGrades : public ReportTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(ReportGrades, AskUnderTheGradesPathWithTheStoredStudentOrNotAtAll) {
    const GradeCase c = GetParam();
    // All three tokens are set alike, so a case without a token can't pick one up from another
    // grade.
    Class6::resultsToken() = c.withToken ? session->AccessToken : "";
    Class7::resultsToken() = c.withToken ? session->AccessToken : "";
    Class8::resultsToken() = c.withToken ? session->AccessToken : "";
    // Written after the login, so this value is the one in the preferences when the report opens.
    engine::prefs().setInt("studentId", 4711);
    openReport("grades", c.grade);
    h().step(30);
    if (std::string(c.path).empty()) {
        // Absence can be shown only by waiting: the short limit has to run out without a request.
        // This covers Class7 without a token and Class8 even with one.
        EXPECT_FALSE(waitFor([&] { return !historyRequests().empty(); }, 0.5));
        EXPECT_TRUE(historyRequests().empty());
    } else {
        ASSERT_TRUE(waitFor([&] { return historyRequests().size() == 1; }));
        const standin::RecordedRequest r = historyRequests()[0];
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.queryValue("student_id"), "4711") << "grades 6 to 8 send the stored student";
        EXPECT_EQ(r.queryValue("chapter_name"), "grades");
        EXPECT_EQ(r.header("Authorization"), session->AccessToken);
    }
    // The tokens are reached by reference and outlive the test's world, so they are emptied for
    // the tests that follow.
    Class6::resultsToken().clear();
    Class7::resultsToken().clear();
    Class8::resultsToken().clear();
}

INSTANTIATE_TEST_SUITE_P(All, ReportGrades,
                         ::testing::Values(GradeCase{"Class6", "/beta/api/Vemtora_game/find_games", true},
                                           GradeCase{"Class7", "/beta/game/Vemtora_game/find_games", true},
                                           GradeCase{"Class7", "", false}, GradeCase{"Class8", "", true}),
                         [](const ::testing::TestParamInfo<GradeCase>& p) {
                             // Test names have to be unique within the suite. Class7 occurs twice,
                             // and the suffix turns it into Class7Token and Class7NoToken.
                             return std::string(p.param.grade) + (p.param.withToken ? "Token" : "NoToken");
                         });

TEST_F(ReportTest, AChapterMenuRemembersItselfAndTheBackButtonReturnsToIt) {
    addMenu("Class9.GetAnalytics", "motion", "Motion and Time");
    ASSERT_TRUE(h().loadScene(kMenu));
    // The menu's component stores its title, key and build index during this frame; the report
    // opened below depends on all three.
    h().step();
    EXPECT_EQ(engine::prefs().getString("Chapter"), "Motion and Time");
    EXPECT_EQ(engine::prefs().getString("chapterName"), "motion");
    // The default of -5 makes a missing preference fail the comparison. The index exists because
    // SetUp put kMenu into the build list.
    EXPECT_EQ(engine::prefs().getInt("MainMenu", -5), world().scenes().buildIndexOf(kMenu));

    ASSERT_TRUE(h().loadScene(kReport));
    h().step();
    EXPECT_EQ(report().chapter->text, "Motion and Time");
    ASSERT_TRUE(waitFor([&] { return historyRequests().size() == 1; }));
    EXPECT_EQ(historyRequests()[0].queryValue("chapter_name"), "motion");
    h().step(5);
    // The button reads the stored index, so landing on the menu shows that storing and returning
    // agree.
    tapOn(*findAny("BackButton"));
    EXPECT_TRUE(stepUntilScene(kMenu));
}

TEST_F(ReportTest, OnlyTheGrade9MenuPutsTheGameBackToNormalSpeed) {
    for (const std::string grade : {"Class6", "Class7", "Class8", "Class9"}) {
        // Time is stopped anew in each round, so one grade's result can't carry over to the next.
        world().time().timeScale = 0.f;
        addMenu(grade + ".GetAnalytics", "k", "t");
        ASSERT_TRUE(h().loadScene(kMenu));
        h().step();
        // Only Class9 sets the scale back to 1; the other three leave it at 0 but still store
        // their chapter.
        EXPECT_EQ(world().time().timeScale, grade == "Class9" ? 1.f : 0.f) << grade;
        EXPECT_EQ(engine::prefs().getString("chapterName"), "k") << grade;
    }
}

}  // namespace

/*
 * Plays a pie-chart scene through its sliders and buttons and checks the shares, pie layers,
 * labels, verdicts and journal entries that come out. The fixture loads the scene and reopens it
 * until the wanted question is drawn, so a test starts with openOn and then works through m, which
 * each reopening replaces. Slider values are percentages, while a layer's fill is normally a
 * running total of its own share and those before it, so the expected fills climb towards 1. Some
 * moves set a slider's value directly and others send touch and mouse positions frame by frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "maths/numbers/pie_chart/pie_chart.h"
#include "maths/numbers/pie_chart/register_pie_chart.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class8::PIELearn;
using Class8::PIEManager;
using numbers_test::logCount;
using numbers_test::pressButton;

constexpr const char* kScene = "DataHandlingPieChart";

// The scene's bank, by the first work item of each question.
constexpr int kRavi = 0;   // 6, 8, 4, 6 hours
// The three-item case: 100 / 3 in whole numbers gives start shares of 33, while the layers are
// filled in exact thirds.
constexpr int kMeena = 1;  // 5, 3, 2 hours
// The times add up to 60 minutes, so the exact percentages (33.3, 25, 25, 16.7) are not whole and
// the cut to whole percent matters.
constexpr int kArjun = 2;  // 20, 15, 15, 10 minutes

class PieChart : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPieChart(engine::registry());
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a scene that
        // did not load.
        ASSERT_TRUE(a.addContentScene("chapters/class8/data_handling_8/scenes/DataHandlingPieChart.json"));
        // BackButton leads to this scene at the end of the restart test; only its name is checked
        // there, so a stub is enough.
        a.stubScenes({"DataHandling8"});
    }
    // Opens the scene until it draws question `index` (each draw is uniform over the bank).
    void openOn(int index) {
        // The question is random, so it is picked by reopening. With three questions drawn evenly,
        // 200 misses in a row have a chance of (2/3)^200, about 1e-35.
        for (int tries = 0; tries < 200; ++tries) {
            ASSERT_TRUE(a.open(kScene));
            m = a.object("PIEManager")->getComponent<PIEManager>();
            ASSERT_NE(m, nullptr);
            if (m->randQues == index) return;
        }
        FAIL() << "question " << index << " never drawn";
    }
    // A wrong index throws from at() instead of reading past the list; a negative k turns into a
    // huge size_t and is caught as well.
    engine::Slider& slider(int k) { return *m->slider.at(static_cast<size_t>(k)); }
    std::array<float, 4> values() {
        return {slider(0).value(), slider(1).value(), slider(2).value(), slider(3).value()};
    }
    // Fractions of a full circle in layer order: with slider 0 at 40 the first entry is 0.4.
    std::array<float, 4> fills() {
        std::array<float, 4> f{};
        for (size_t k = 0; k < 4; ++k) f[k] = m->pieImage[k]->fillAmount();
        return f;
    }
    std::string uiText(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    // Presses the slider's handle and drags it to where `value` lies along its track, as a finger
    // would: past it first, so that a move of a few pixels still clears the drag threshold.
    void dragTo(int k, float value) {
        engine::GameObject* handle = a.object("Handle" + std::to_string(k));
        // The handle's parent is taken as the track, so x maps linearly to 0..100: on a track
        // starting at x = 200 and 400 wide, value 25 lies at 300.
        const engine::Rect r = engine::screenRect(*handle->parent());
        const engine::Vector2 from = engine::screenRect(*handle).center();
        const engine::Vector2 to{r.x + r.width * value / 100.f, r.y + r.height / 2.f};
        const engine::Vector2 past{to.x + (to.x < from.x ? -30.f : 30.f), to.y};
        auto& h = a.harness();
        // Mouse and touch are kept at the same point during the whole drag, so code reading either
        // one sees the same pointer.
        a.world().input().mouseMove(from);
        h.touchDown(0, from);
        h.step();
        for (const auto& [start, end] : {std::pair{from, past}, std::pair{past, to}}) {
            // i runs from 1 to 10, so the last move of each leg lands exactly on its end and the
            // second leg finishes on the target.
            for (int i = 1; i <= 10; ++i) {
                const engine::Vector2 p = start + (end - start) * (static_cast<float>(i) / 10.f);
                a.world().input().mouseMove(p);
                h.touchMove(0, p);
                h.step();
            }
        }
        h.touchUp(0, to);
        // The release needs a frame to be handled before the caller reads the slider.
        h.step();
    }
    kit_test::ActivityHarness a;
    // Belongs to the scene that is open now; it has to be fetched again after every reload.
    PIEManager* m = nullptr;
};

TEST_F(PieChart, StartShowsTheQuestionInEqualSharesAndHidesAnUnusedFourthRow) {
    struct Case {
        int question;
        std::vector<std::string> works, times;
        float share;
        std::array<float, 4> fills;
        std::string label;
    };
    const std::vector<Case> cases = {
        {kRavi,
         {"School", "Sleep", "Play", "Homework"},
         {"6 hours", "8 hours", "4 hours", "6 hours"},
         25.f,
         {0.25f, 0.5f, 0.75f, 1.f},
         "25%"},
        {kMeena,
         {"Teaching", "Marking", "Meetings"},
         {"5 hours", "3 hours", "2 hours"},
         33.f,
         {1.f / 3.f, 2.f / 3.f, 1.f, 1.f},
         "33%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        openOn(c.question);
        EXPECT_EQ(uiText("QuestionText"), m->Ques[static_cast<size_t>(c.question)].question);
        const size_t n = c.works.size();
        // Stops at the number of work items, so the fourth fill listed for the three-item question
        // is not compared.
        for (size_t k = 0; k < n; ++k) {
            EXPECT_EQ(m->Work[k]->text, c.works[k]);
            EXPECT_EQ(m->Time[k]->text, c.times[k]);
            EXPECT_EQ(slider(static_cast<int>(k)).value(), c.share);
            EXPECT_EQ(m->sliderName[k]->text, c.label);
            EXPECT_NEAR(fills()[k], c.fills[k], 1e-5f);
            EXPECT_EQ(slider(static_cast<int>(k)).maxValue(), 100.f);
        }
        const bool fourth = n == 4;
        for (const char* o : {"Row3", "Slider3", "SliderName3", "Swatch3", "PieLayer3"})
            EXPECT_EQ(shown(o), fourth) << o;
        EXPECT_TRUE(shown("Row2"));
        EXPECT_TRUE(m->control);
        EXPECT_TRUE(shown("TutorialPanel"));
        EXPECT_FALSE(shown("ResultPanel"));
    }
}

// A move is accepted while the moved slider and those before it total at most 100, and the rest is
// split evenly over the later ones. Slider 1 at 45 after 25 leaves 30, so 15 and 15.
TEST_F(PieChart, AMoveSharesWhatIsLeftAmongTheSlidersAfterIt) {
    struct Step {
        int slider;
        float value;
    };
    struct Case {
        const char* what;
        int question;
        std::vector<Step> steps;
        std::array<float, 4> values, fills;
    };
    const std::vector<Case> cases = {
        {"first slider", kRavi, {{0, 40}}, {40, 20, 20, 20}, {0.4f, 0.6f, 0.8f, 1.f}},
        {"third slider", kRavi, {{0, 40}, {1, 20}, {2, 30}}, {40, 20, 30, 10}, {0.4f, 0.6f, 0.9f, 1.f}},
        {"second slider", kRavi, {{1, 45}}, {25, 45, 15, 15}, {0.25f, 0.7f, 0.85f, 1.f}},
        // Sliders 0 and 1 above 100 together: slider 1 goes back and the rest is shared again.
        {"refused second", kRavi, {{0, 40}, {2, 30}, {1, 70}}, {40, 20, 20, 20}, {0.4f, 0.6f, 0.8f, 1.f}},
        // Back to its last accepted value, which shares again: the fourth, unchanged, keeps its 10 but
        // its layer follows the third's total.
        {"refused third", kRavi, {{0, 50}, {1, 30}, {2, 40}}, {50, 30, 10, 10}, {0.5f, 0.8f, 0.9f, 0.9f}},
        // The start-up's values only relabelled, so none of them was accepted: back to 0.
        {"refused fourth", kRavi, {{3, 80}}, {25, 25, 25, 0}, {0.25f, 0.5f, 0.75f, 0.75f}},
        // The hidden fourth slider takes what the third leaves.
        {"three items", kMeena, {{0, 50}, {1, 20}}, {50, 20, 30, 0}, {0.5f, 0.7f, 1.f, 1.f}},
        {"three items, third lowered",
         kMeena,
         {{0, 50}, {1, 20}, {2, 10}},
         {50, 20, 10, 20},
         {0.5f, 0.7f, 0.8f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOn(c.question);
        // Steps build on each other. In "refused second", 40 and then 30 give 40, 20, 30, 10;
        // asking for 70 would make 110, so slider 1 returns to 20 and the remaining 40 is split
        // into 20 and 20.
        for (const Step& s : c.steps) slider(s.slider).setValue(s.value);
        EXPECT_EQ(values(), c.values);
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(fills()[k], c.fills[k], 1e-5f) << "layer " << k;
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(m->sliderName[k]->text, std::to_string(static_cast<int>(c.values[k])) + "%");
    }
}

// Times of 6, 8, 4 and 6 out of 24 hours are 25, 33.3, 16.7 and 25 percent, cut to 25, 33, 16 and
// 25.
TEST_F(PieChart, TheCheckComparesEveryShareWithTheTimesInWholePercent) {
    openOn(kRavi);
    pressButton(a, "TutorialCloseButton");
    a.frames(2);
    EXPECT_FALSE(shown("TutorialPanel"));
    // Shares 25, 33, 16, 25 sum to 99: the sharing leaves the last at 26.
    for (auto [k, v] : std::vector<std::pair<int, float>>{{0, 25}, {1, 33}, {2, 16}}) dragTo(k, v);
    // 25 leaves 75, or 25 each; 33 leaves 42, or 21 each; 16 leaves 26 for the last, one more than
    // the answer allows.
    EXPECT_EQ(values(), (std::array<float, 4>{25, 33, 16, 26}));
    pressButton(a, "CheckButton");
    a.frames(2);
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(uiText("ResultText"), "OOps!! Try Again");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 sends nothing";
    EXPECT_EQ(a.journal()[0].gameId, "80415");
    EXPECT_EQ(a.journal()[0].chapterName, "Data Handling");

    // No slider follows the fourth, so lowering it shares nothing out: the total stays at 99 and
    // is still accepted.
    dragTo(3, 25);
    EXPECT_EQ(slider(3).value(), 25.f);
    EXPECT_EQ(m->sliderName[3]->text, "25%");
    pressButton(a, "CheckButton");
    a.frames(2);
    EXPECT_EQ(uiText("ResultText"), "Nice Job !");
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_TRUE(a.journal()[1].won);

    // A move after the win is judged again at the next check.
    slider(0).setValue(30);
    pressButton(a, "CheckButton");
    a.frames(2);
    EXPECT_EQ(uiText("ResultText"), "OOps!! Try Again");
}

TEST_F(PieChart, SharesJudgedPerQuestion) {
    struct Case {
        int question;
        std::vector<float> shares;
    };
    // Whole-number shares: 20*100/60 = 33, 15*100/60 = 25, 10*100/60 = 16.
    for (const Case& c : std::vector<Case>{{kMeena, {50, 30, 20}}, {kArjun, {33, 25, 25, 16}}}) {
        SCOPED_TRACE(c.question);
        openOn(c.question);
        // The journal keeps its entries when the scene is reopened, so the two checks of each case
        // are counted from here.
        const size_t before = a.journal().size();
        pressButton(a, "TutorialCloseButton");
        m->Check();
        EXPECT_EQ(uiText("ResultText"), "OOps!! Try Again") << "equal shares at start";
        // Left to right is necessary, because each move overwrites the sliders after it. For 33,
        // 25, 25 the last is left with 17, which the final step lowers to 16.
        for (size_t k = 0; k < c.shares.size(); ++k) slider(static_cast<int>(k)).setValue(c.shares[k]);
        m->Check();
        EXPECT_EQ(uiText("ResultText"), "Nice Job !");
        ASSERT_EQ(a.journal().size(), before + 2);
        EXPECT_TRUE(a.journal().back().won);
    }
}

TEST_F(PieChart, RestartDrawsAgainAndBackLeavesForTheMenu) {
    openOn(kRavi);
    pressButton(a, "CheckButton");
    a.frames(2);
    EXPECT_FALSE(shown("ResultPanel")) << "the tutorial covers the board until it is closed";
    pressButton(a, "TutorialCloseButton");
    slider(0).setValue(60);
    pressButton(a, "CheckButton");
    a.frames(2);
    pressButton(a, "RestartButton");
    a.seconds(0.5f);
    EXPECT_EQ(a.activeScene(), kScene);
    // The restart has built a new scene, so the manager found before it must not be used any more.
    m = a.object("PIEManager")->getComponent<PIEManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_TRUE(shown("TutorialPanel"));
    // The restart may draw a different question, so the expected share comes from the new item
    // count: 100 / 4 = 25 or 100 / 3 = 33.
    const int n = static_cast<int>(m->Ques[static_cast<size_t>(m->randQues)].worktime.size());
    for (int k = 0; k < n; ++k) EXPECT_EQ(slider(k).value(), static_cast<float>(100 / n));

    pressButton(a, "BackButton");
    a.seconds(0.5f);
    EXPECT_EQ(a.activeScene(), "DataHandling8");
}

TEST_F(PieChart, ALearnSliceShowsItsPercentWhileThePointerRestsOnIt) {
    openOn(kRavi);
    pressButton(a, "TutorialCloseButton");
    pressButton(a, "LearnButton");
    a.frames(2);
    ASSERT_TRUE(shown("FormulaPanel"));
    EXPECT_FALSE(shown("SliceResultPanel"));
    // The four amounts 10, 15, 20 and 5 add up to 50, the divisor in each formula.
    const std::vector<std::pair<std::string, std::string>> slices = {{"Slice0", "10*100/50=20%"},
                                                                     {"Slice1", "15*100/50=30%"},
                                                                     {"Slice2", "20*100/50=40%"},
                                                                     {"Slice3", "5*100/50=10%"}};
    for (const auto& [slice, formula] : slices) {
        a.world().input().mouseMove(engine::screenRect(*a.object(slice)).center());
        a.frames(2);
        EXPECT_TRUE(shown("SliceResultPanel")) << slice;
        EXPECT_EQ(uiText("SliceResultText"), formula);
    }
    // The title lies outside the slices, so moving there ends the hover and must hide the result.
    a.world().input().mouseMove(engine::screenRect(*a.object("FormulaTitle")).center());
    a.frames(2);
    EXPECT_FALSE(shown("SliceResultPanel"));
    pressButton(a, "FormulaCloseButton");
    a.frames(2);
    EXPECT_FALSE(shown("FormulaPanel"));

    auto* learn = a.object("PIELearn")->getComponent<PIELearn>();
    // There are slices 0 to 3 here; an index without an entry is reported once in the log.
    learn->MouseOver(7);
    EXPECT_EQ(logCount(a, learn->describe() + ": field value has no entry 7"), 1);
}

}  // namespace

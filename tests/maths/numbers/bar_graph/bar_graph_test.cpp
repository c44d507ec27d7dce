/*
 * Tests the bar graph exercises of two classes, where a student selects a bar, sets its height
 * with a slider and submits the graph. Each fixture opens its scene and turns bar numbers and
 * slider values into screen or world points, so that selection and dragging go through real input.
 * The drawn row and the selected bar are static and outlast a scene, while component pointers do
 * not and are fetched again after every load. Verdicts are read from the panels and posts from the
 * journal, where only the first judgement counts. Further tests cover the AR scene, the learning
 * scene and a row with too few values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/bar_graph/bar_graph.h"
#include "maths/numbers/bar_graph/register_bar_graph.h"
#include "maths/numbers/common/panels.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers_test::postsOf;
using numbers_test::pressButton;

constexpr const char* kMenu = "DataHandling6";
constexpr const char* kAR = "DataHandling6AR";
constexpr const char* kPlain = "DataHandling6Game";

class BarGraph6 : public ::testing::Test {
  protected:
    // Registration, chapter, stub and shell all come before any scene is opened, so that loading
    // finds its components and the scenes its buttons may lead to.
    void SetUp() override {
        registerBarGraph(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/data_handling_6"));
        a.stubScenes({"MainHomeMenu"});
        a.world().scenes().setBundleScenes({kMenu, kAR, kPlain, "DataHandling6Learn"});
        a.addShell(6, "60419", "Data Handling");
    }
    void open(const char* scene) {
        ASSERT_TRUE(a.open(scene));
        a.frames(2);
        take();
    }
    // The scene opened and its tutorial closed.
    void play(const char* scene = kPlain) {
        open(scene);
        pressButton(a, "StartButton");
        a.frames(1);
        ASSERT_FALSE(a.object("TutorialPanel")->activeSelf());
    }
    // Called after every load, restarts included, because both raw pointers refer to objects of
    // the scene that was open at the time.
    void take() {
        m = a.object("GraphManager")->getComponent<Class6::graphmanager>();
        clamp = a.object("Slider")->getComponent<Class6::barclamp>();
        ASSERT_TRUE(m && clamp);
    }
    const auto& bars() { return m->pillars(); }
    engine::Vector2 screenOf(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A press on bar k's body, as a finger would.
    void select(size_t k) {
        // A bar's position is its foot, so half its height is added to hit the middle: a bar 6
        // high is pressed 3 above its foot. The mouse is moved there first so that the pointer and
        // the tap agree.
        engine::GameObject& bar = *bars().at(k);
        const engine::Vector2 at = screenOf(bar.transform().position() +
                                            engine::Vector3(0.f, bar.transform().localScale.y / 2, 0.f));
        a.world().input().mouseMove(at);
        a.harness().tap(at);
        a.frames(1);
    }
    // The slider's handle dragged to where value v lies on its track.
    void slide(int v) {
        // The track spans 50 values and the aim is 0.4 past the wanted one: for 30 it is 30.4 / 50
        // = 0.608 of the length. That point gives 30 whether the slider cuts or rounds. For 50 the
        // aim falls just beyond the end of the track.
        engine::GameObject* track = a.object("SliderTrack");
        const float length = track->transform().localScale.x;
        const engine::Vector3 left = track->transform().position() - engine::Vector3(length / 2, 0.f, 0.f);
        const float x = length * (static_cast<float>(v) + 0.4f) / 50.f;
        a.dragObjectTo("SliderHandle", left + engine::Vector3(x, 0.f, 0.f), 6);
        a.frames(1);
    }
    void setBar(size_t k, int v) {
        select(k);
        slide(v);
    }
    // Sets each bar to the row's own value, whatever it held before, so it can follow earlier
    // changes in the same test.
    void solve() {
        for (size_t k = 0; k < bars().size(); ++k) setBar(k, m->_graphsval.at(k));
    }
    std::string verdict() { return numbers::panelText(a.object("ResultPanel")); }
    std::string shownValue() { return a.object("SliderValue")->getComponent<engine::TextMesh>()->text; }

    kit_test::ActivityHarness a;
    Class6::graphmanager* m = nullptr;
    Class6::barclamp* clamp = nullptr;
};

TEST_F(BarGraph6, AQuestionShowsItsRowAndBuildsOneEmptyBarPerValue) {
    open(kPlain);
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    pressButton(a, "StartButton");
    a.frames(1);
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    // Static, so it can be read without the manager; it holds the index of the row now in play.
    const int row = Class6::graphmanager::previouslevel;
    ASSERT_GE(row, 0);
    const auto& r = m->_makeval.at(static_cast<size_t>(row));
    EXPECT_EQ(a.object("QuestionText")->getComponent<engine::Text>()->text, r.input);
    ASSERT_EQ(bars().size(), static_cast<size_t>(r.noofbar));
    EXPECT_EQ(m->_graphsval, r.mathsval);
    // Every row has its own panel, axis and bar object in the scene, and just those of the drawn
    // row may be active. One left on would overlap the current question.
    for (size_t i = 0; i < m->_makeval.size(); ++i) {
        SCOPED_TRACE(i);
        const bool mine = static_cast<int>(i) == row;
        EXPECT_EQ(m->_makeval[i].panel->activeSelf(), mine);
        EXPECT_EQ(m->_makeval[i].axis->activeSelf(), mine);
        EXPECT_EQ(m->_makeval[i].bar->activeSelf(), mine);
    }
    // Bars one gap apart from the builder's start, the axis line sized for them.
    for (size_t k = 0; k < bars().size(); ++k)
        EXPECT_FLOAT_EQ(bars()[k]->transform().position().x, 1.5f * static_cast<float>(k + 1));
    const float n = static_cast<float>(r.noofbar);
    // One unit per bar, half a unit of gap per bar and 1 extra: four bars give 4 + 1 + 2 = 7.
    EXPECT_FLOAT_EQ(a.object("XAxis")->transform().localScale.y, n + 1.f + 0.5f * n);
    // The ratio turns values into heights, so at 5 a value of 30 stands 6 units high.
    EXPECT_FLOAT_EQ(m->ratio, 5.f);
}

TEST_F(BarGraph6, TheSliderSetsOnlyTheSelectedBarAndARightGraphWins) {
    play();
    // No bar selected: only the number moves.
    const float before = bars().at(0)->transform().localScale.y;
    slide(30);
    EXPECT_EQ(shownValue(), "30");
    EXPECT_FLOAT_EQ(bars().at(0)->transform().localScale.y, before);

    setBar(0, 30);
    EXPECT_FLOAT_EQ(bars().at(0)->transform().localScale.y, 6.f);
    EXPECT_EQ(shownValue(), "30");
    // A second bar: the first keeps its height, the slider drives the second.
    setBar(1, 10);
    EXPECT_FLOAT_EQ(bars().at(0)->transform().localScale.y, 6.f);
    EXPECT_FLOAT_EQ(bars().at(1)->transform().localScale.y, 2.f);
    // The selection is a single static reference, so choosing the second bar releases the first,
    // which keeps its height of 6.
    EXPECT_EQ(Class6::sliderobj::_sliderobj.get(), bars().at(1)->getComponent<Class6::sliderobj>());

    solve();
    pressButton(a, "SubmitButton");
    a.frames(1);
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    EXPECT_EQ(verdict(), "You Win !");
    EXPECT_EQ(postsOf(a, true), 1);
    EXPECT_EQ(postsOf(a, false), 0);
}

TEST_F(BarGraph6, OneWrongBarLosesAndTheFirstJudgementIsTheOnePosted) {
    play();
    solve();
    const int right = m->_graphsval.back();
    // Picks a neighbouring value that the slider can still reach: 50 is the top of the track, so
    // there the wrong value is 49 and not 51.
    setBar(bars().size() - 1, right == 50 ? 49 : right + 1);
    pressButton(a, "SubmitButton");
    a.frames(1);
    EXPECT_EQ(verdict(), "You Lose !!");
    // Mended and judged again: the verdict changes, the post stays the first.
    m->ResultPanel->setActive(false);
    a.frames(1);
    setBar(bars().size() - 1, right);
    pressButton(a, "SubmitButton");
    a.frames(1);
    EXPECT_EQ(verdict(), "You Win !");
    EXPECT_EQ(postsOf(a, false), 1);
    EXPECT_EQ(postsOf(a, true), 0);
}

// Whole-number judging where single precision would call right graphs wrong.
TEST_F(BarGraph6, HeightsTheSliderSetAreJudgedInWholeNumbers) {
    open(kPlain);
    struct Case {
        int maxx, ratio, value;
        bool right;
    };
    // A value of 31 at a ratio of 7 gives a height of 4.428571..., which has no exact binary form,
    // so multiplying it back may miss 31. The two false cases check that whole-number judging does
    // not forgive a real difference of 1.
    const Case cases[] = {{50, 5, 30, true}, {70, 7, 31, true},  {70, 7, 57, true},
                          {70, 7, 62, true}, {70, 7, 61, false}, {50, 5, 29, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        clamp->maxx = c.maxx;
        m->ratio = static_cast<float>(c.ratio);
        for (size_t k = 0; k < bars().size(); ++k) {
            // In a wrong case the first bar still matches and the others are asked for one more
            // than the slider gives. The judgement must therefore look past the first bar.
            m->_graphsval.at(k) = c.right ? c.value : c.value + (k == 0 ? 0 : 1);
            // Makes the bar the selected one without a press, so showval() writes to it. The
            // pointer is left out because the changed maxx would shift where values lie on the
            // track.
            Class6::sliderobj::_sliderobj.offer(bars()[k]->getComponent<Class6::sliderobj>());
            clamp->showval(c.value);
        }
        EXPECT_EQ(m->judge(), c.right);
    }
    // A bar the slider never set compares its own height.
    open(kPlain);
    bars().at(0)->transform().localScale = engine::Vector3(1.f, 6.f, 1.f);
    m->_graphsval.assign(bars().size(), 30);
    for (size_t k = 1; k < bars().size(); ++k)
        bars()[k]->transform().localScale = engine::Vector3(1.f, 6.f, 1.f);
    EXPECT_TRUE(m->judge());
}

TEST_F(BarGraph6, ARestartNeverRepeatsTheLastRowAndLeavesNoSelection) {
    play();
    std::set<int> seen;
    int last = Class6::graphmanager::previouslevel;
    seen.insert(last);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // Leaves a bar selected on purpose; without it the later check for an empty selection
        // would have nothing to clear.
        setBar(0, 10);
        pressButton(a, "RestartButton");
        a.frames(3);
        // The restart replaced the scene, so the pointers must be taken again before bars() is
        // used.
        take();
        pressButton(a, "StartButton");
        a.frames(1);
        const int now = Class6::graphmanager::previouslevel;
        EXPECT_NE(now, last);
        EXPECT_FALSE(Class6::sliderobj::_sliderobj) << "the selected bar went with its scene";
        EXPECT_EQ(bars().size(), m->_makeval.at(static_cast<size_t>(now)).mathsval.size());
        seen.insert(now);
        last = now;
    }
    // Two rows taking turns would also never repeat the last one, so at least three different rows
    // are required.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(BarGraph6, NoBarsJudgesNothing) {
    play();
    for (const auto& bar : bars()) a.world().destroy(*bar);
    // The list is emptied along with the objects, so the judgement finds no bars and not
    // references to destroyed ones.
    m->_graph->_pillars.clear();
    a.frames(1);
    pressButton(a, "SubmitButton");
    a.frames(1);
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    // With nothing to compare, the panel opens without a verdict and no result is posted; an empty
    // graph counts neither as right nor as wrong.
    EXPECT_EQ(verdict(), "");
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(BarGraph6, InARTheQuestionShowsAtOnceAndTheBarsAfterThePrint) {
    open(kAR);
    EXPECT_FALSE(m->_graph->trackFound);
    const int row = Class6::graphmanager::previouslevel;
    EXPECT_EQ(a.object("QuestionText")->getComponent<engine::Text>()->text,
              m->_makeval.at(static_cast<size_t>(row)).input);
    EXPECT_TRUE(m->_makeval.at(static_cast<size_t>(row)).panel->activeSelf());
    // Waits a full second with no print in view, to show that the bars depend on finding the
    // target and not on time.
    a.seconds(1.f);
    EXPECT_TRUE(bars().empty());
    // The slider stands off the print: with no print in view it does not show.
    EXPECT_FALSE(a.object("Slider")->activeInHierarchy());
    a.findTarget("data_handling_6");
    a.frames(3);
    EXPECT_TRUE(m->_graph->trackFound);
    EXPECT_TRUE(a.object("Slider")->activeInHierarchy());
    EXPECT_EQ(bars().size(), m->_makeval.at(static_cast<size_t>(row)).mathsval.size());
    // As children of the graph the bars move along with it. The class 9 scene differs here, as its
    // bars have no parent.
    for (const auto& bar : bars()) EXPECT_TRUE(bar->isChildOf(m->_graph->gameObject()));
}

TEST_F(BarGraph6, LearnPartsExplainThemselvesWhileThePointerRestsOnThem) {
    ASSERT_TRUE(a.open("DataHandling6Learn"));
    a.frames(2);
    engine::GameObject* slice = a.object("Slice1");
    auto* pie = slice->getComponent<Class6::pielarn>();
    engine::TextMesh* info = a.object("PieText")->getComponent<engine::TextMesh>();
    const engine::Vector3 scale = slice->transform().localScale;
    // The pie stands maxXForPieChart from the screen's right edge.
    engine::Camera* camera = engine::Camera::main();
    // The depth passed is minus the camera's z, so the screen's top right corner is taken on the
    // plane z = 0, where the pie is measured.
    const engine::Vector3 corner = camera->screenToWorldPoint(
        engine::Vector3(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()),
                        -camera->transform().position().z));
    EXPECT_NEAR(a.object("PieChart")->transform().position().x, pie->maxXForPieChart - corner.x, 1e-4f);

    // Inside the first slice, which starts at the top and runs clockwise.
    const engine::Vector3 inSlice =
        a.object("PieChart")->transform().position() + engine::Vector3(0.5f, 1.2f, 0.f);
    a.world().input().mouseMove(screenOf(inSlice));
    a.frames(2);
    EXPECT_EQ(info->text, pie->istring);
    EXPECT_EQ(info->color, pie->stringColor);
    EXPECT_FLOAT_EQ(slice->transform().localScale.x, scale.x + 0.1f);
    // Moving to the screen's corner ends the hover. Text and size must both go back, or the slice
    // would grow by 0.1 with every visit.
    a.world().input().mouseMove(engine::Vector2(2.f, 2.f));
    a.frames(2);
    EXPECT_EQ(info->text, "");
    EXPECT_FLOAT_EQ(slice->transform().localScale.x, scale.x);

    engine::GameObject* axis = a.object("ValueAxisLearn");
    auto* learn = axis->getComponent<Class6::learngraph>();
    auto* look = axis->child(0).getComponent<engine::Renderer>();
    // Taken before the pointer arrives, so that the last check can tell whether the very same
    // material was put back.
    const auto normal = look->sharedMaterial();
    a.world().input().mouseMove(screenOf(axis->transform().position()));
    a.frames(2);
    EXPECT_TRUE(a.object("PartPanel")->activeSelf());
    EXPECT_EQ(a.object("PartText")->getComponent<engine::Text>()->text, learn->istring);
    EXPECT_EQ(look->sharedMaterial(), learn->HighLightMat);
    a.world().input().mouseMove(engine::Vector2(2.f, 2.f));
    a.frames(2);
    EXPECT_FALSE(a.object("PartPanel")->activeSelf());
    EXPECT_EQ(look->sharedMaterial(), normal);
}

}  // namespace

namespace {

// The class 9 counterpart of the fixture above, with its own manager type. There is no tutorial to
// close, so the scene is opened in SetUp and a test can act at once.
class BarGraph9 : public ::testing::Test {
  protected:
    void SetUp() override {
        registerBarGraph(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/statistics"));
        a.stubScenes({"MainHomeMenu"});
        a.world().scenes().setBundleScenes({"Statistics"});
        a.addShell(9, "90424", "Statistics");
        open();
    }
    void open() {
        ASSERT_TRUE(a.open("Statistics"));
        a.frames(2);
        m = a.object("GraphManager")->getComponent<Class9::graphmanager8>();
        ASSERT_TRUE(m);
    }
    const std::vector<engine::Ref<engine::GameObject>>& bars() { return m->pillars(); }
    engine::Vector2 screenOf(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    void select(size_t k) {
        engine::GameObject& bar = *bars().at(k);
        const engine::Vector2 at = screenOf(bar.transform().position() +
                                            engine::Vector3(0.f, bar.transform().localScale.y / 2, 0.f));
        a.world().input().mouseMove(at);
        a.harness().tap(at);
        a.frames(1);
    }
    // Selects and drags in one step, with the same aim of 0.4 past the value on a track of 50.
    void setBar(size_t k, int v) {
        select(k);
        engine::GameObject* track = a.object("SliderTrack");
        const float length = track->transform().localScale.x;
        const engine::Vector3 left = track->transform().position() - engine::Vector3(length / 2, 0.f, 0.f);
        a.dragObjectTo("SliderHandle",
                       left + engine::Vector3(length * (static_cast<float>(v) + 0.4f) / 50.f, 0.f, 0.f), 6);
        a.frames(1);
    }
    // The paint is on the renderer of the bar's first child, not on the bar object that is scaled.
    engine::Color colourOf(size_t k) {
        return bars().at(k)->child(0).getComponent<engine::Renderer>()->material().color;
    }

    kit_test::ActivityHarness a;
    Class9::graphmanager8* m = nullptr;
};

TEST_F(BarGraph9, BarsStandFromOneWithoutAParentAndBothAxesOfTheRowShow) {
    const int row = Class9::graphmanager8::previouslevel;
    const auto& r = m->_makeval.at(static_cast<size_t>(row));
    ASSERT_EQ(bars().size(), r.mathsval.size());
    for (size_t k = 0; k < bars().size(); ++k) {
        // Bars are 1.5 apart and shifted by 1, so they stand at 2.5, 4, 5.5 and so on; the axis
        // line for four bars is 4 + 1.5 + 2 = 7.5 long.
        EXPECT_FLOAT_EQ(bars()[k]->transform().position().x, 1.f + 1.5f * static_cast<float>(k + 1));
        EXPECT_EQ(bars()[k]->parent(), nullptr);
    }
    const float n = static_cast<float>(r.noofbar);
    EXPECT_FLOAT_EQ(a.object("XAxis")->transform().localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(a.object("XAxis")->transform().localScale.y, n + 1.5f + 0.5f * n);
    for (size_t i = 0; i < m->_makeval.size(); ++i) {
        EXPECT_EQ(m->_makeval[i].axis->activeSelf(), static_cast<int>(i) == row);
        EXPECT_EQ(m->_makeval[i].xaxis->activeSelf(), static_cast<int>(i) == row);
    }
    EXPECT_EQ(numbers_test::logCount(a, std::to_string(row)), 1);
    EXPECT_EQ(numbers_test::logCount(a, "Graph"), 1);
}

TEST_F(BarGraph9, APressPaintsTheBarRedAndTheSliderKeepsItsWidth) {
    // An unusual width, set so that a slider resetting the whole scale would show. Only the height
    // may change: 25 / 5 = 5 and 10 / 5 = 2.
    bars().at(0)->transform().localScale.x = 0.8f;
    select(0);
    EXPECT_EQ(Class9::pillars::_pillars.get(), bars().at(0)->getComponent<Class9::pillars>());
    EXPECT_EQ(colourOf(0), engine::Color(1.f, 0.f, 0.f, 1.f));
    setBar(1, 25);
    // The first bar gets the colour back, the second is red and 5 high.
    EXPECT_NE(colourOf(0), engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(colourOf(1), engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(bars().at(1)->transform().localScale.y, 5.f);
    setBar(0, 10);
    EXPECT_FLOAT_EQ(bars().at(0)->transform().localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(bars().at(0)->transform().localScale.y, 2.f);
    // A press beside the graph selects nothing new.
    a.harness().tap(engine::Vector2(5.f, 5.f));
    a.frames(1);
    EXPECT_EQ(Class9::pillars::_pillars.get(), bars().at(0)->getComponent<Class9::pillars>());
}

TEST_F(BarGraph9, VerdictsShowTheirPanelAndOnlyTheFirstIsPosted) {
    // Submitted with the bars untouched, which loses. The graph corrected afterwards opens the
    // other panel, but the journal keeps the loss.
    pressButton(a, "SubmitButton");
    a.frames(1);
    EXPECT_TRUE(a.object("wrongPanel")->activeSelf());
    EXPECT_FALSE(a.object("correctPanel")->activeSelf());
    pressButton(a, "wrongPanelClose");
    a.frames(1);
    for (size_t k = 0; k < bars().size(); ++k) setBar(k, m->_graphsval.at(k));
    pressButton(a, "SubmitButton");
    a.frames(1);
    EXPECT_TRUE(a.object("correctPanel")->activeSelf());
    EXPECT_EQ(postsOf(a, false), 1);
    EXPECT_EQ(postsOf(a, true), 0);
}

TEST_F(BarGraph9, RestartsDrawAnotherRowLoggingEachRepeat) {
    int last = Class9::graphmanager8::previouslevel;
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        pressButton(a, "RestartButton");
        a.frames(3);
        // Fetched again because the restart rebuilt the scene; the static row is what carries over
        // and lets the new draw avoid the last one.
        m = a.object("GraphManager")->getComponent<Class9::graphmanager8>();
        EXPECT_NE(Class9::graphmanager8::previouslevel, last);
        last = Class9::graphmanager8::previouslevel;
    }
    // Four rows: some draw over fifteen restarts met the last row again, and said so.
    int repeats = 0;
    // Usually the restarts have already logged a repeat and one round is enough. Otherwise it
    // draws again until one appears, and the limit of 1000 keeps a failure from looping forever.
    for (int i = 0; i < 1000 && repeats == 0; ++i) {
        m->graphicrepresentation();
        repeats = numbers_test::logCount(a, "galat");
    }
    EXPECT_GT(repeats, 0);
}

// A row with fewer values than bars cannot be judged: it is named at load and never drawn, and the one
// row left is used at every build.
TEST(BarGraphRows, ARowShortOfValuesIsReportedAndSkipped) {
    kit_test::ActivityHarness a;
    registerBarGraph(engine::registry());
    ASSERT_TRUE(a.addFixture("maths/numbers/bar_graph/short_row.json"));
    ASSERT_TRUE(a.open("ShortRow"));
    auto* m = a.object("GraphManager")->getComponent<Class9::graphmanager8>();
    ASSERT_NE(m, nullptr);
    int reported = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.text.find("row 0 has 2 values for 3 bars") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Row 1 is the only usable row, so it must be returned even though it was also the last
        // one. Insisting on a different row would never end, and the missing "galat" line shows
        // that no redraw was tried.
        EXPECT_EQ(m->spawnlevel(), 1);
    }
    EXPECT_EQ(Class9::graphmanager8::previouslevel, 1);
    EXPECT_EQ(m->_graphsval, (std::vector<std::int32_t>{30, 40}));
    EXPECT_EQ(numbers_test::logCount(a, "galat"), 0);
}

}  // namespace

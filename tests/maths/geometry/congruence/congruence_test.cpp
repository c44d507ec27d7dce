/*
 * Plays the congruence game and its learn scene through the activity harness, mostly by tapping
 * the buttons on screen, and reads the results from the manager's fields, the panel, the journal
 * and the captured log. The fixture adds the chapter, and openGame then loads the scene and finds
 * its manager. Several tests depend on timing: a message hides itself after about a second, while
 * the end panel has to stay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/congruence/congruence.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

const std::string kEnd20 = "Score: 20\n\n-Replay-";

class Congruence : public ::testing::Test {
  protected:
    // The sink goes in before the chapter is added, so messages from loading are captured as well.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class7/congruence_of_triangles"));
    }
    // The log outlives a single test, so the sink is taken out again before the next one adds its
    // own.
    void TearDown() override { engine::log::removeSink(capture); }
    // Must run again after each load, since a newly loaded scene has a new manager and the old
    // pointer is of no further use.
    void openGame() {
        ASSERT_TRUE(a.open("CongruenceOfTriangles"));
        m = a.object("TriangleManager")->getComponent<Class7::TriangleManager>();
        ASSERT_NE(m, nullptr);
    }
    // Gives a rule that is sure to be wrong: SSS, or RHS when SSS is the answer.
    std::string wrongRule() { return m->ActiveTriangle == "SSS" ? "RHS" : "SSS"; }
    // Presses a rule button on screen, as the student does.
    void press(const std::string& rule) { geometry_test::tapUi(a, rule + "Button"); }
    // Passing true lets the search reach the text while the panel is hidden; the tests read it
    // then too.
    std::string panelText() { return m->LostPanel->getComponentInChildren<engine::Text>(true)->text; }
    engine::Button* replay() { return m->LostPanel->getComponentInChildren<engine::Button>(true); }
    bool rulesEnabled() {
        bool all = true;
        for (auto& b : m->ButtonList) all = all && b->enabled();
        return all;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> capture;
    Class7::TriangleManager* m = nullptr;
};

TEST_F(Congruence, APairIsOneTemplateTurnedInItsPlaneFacingTheCamera) {
    openGame();
    std::set<std::string> rules;
    for (int i = 0; i < 40; ++i) {
        m->CreateRandomTriangle();
        // The children are counted after a frame, when only the new pair may be left in the
        // container.
        a.frames();
        rules.insert(m->ActiveTriangle);
        engine::GameObject& box = *m->TriangleContainer;
        ASSERT_EQ(box.childCount(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            engine::GameObject& copy = box.child(k);
            EXPECT_EQ(copy.getComponent<Class7::Triangle>()->congurancy, m->ActiveTriangle);
            const engine::Vector3 e = copy.transform().rotation() * engine::Vector3::right();
            EXPECT_NEAR(e.z, -1.f, 1e-4f) << "the template's plane faces the camera";
            const engine::Vector3 up = copy.transform().rotation() * engine::Vector3::up();
            // Recovers the turn from where the copy's up axis points: an up of (-1, 0) means 90
            // degrees.
            const float turn = std::atan2(-up.x, up.y) * 180.f / 3.14159265f;
            const float step = k == 0 ? 90.f : 45.f;
            // The remainder is the distance to the nearest multiple of the step. A turn of 135
            // degrees suits the second copy, but would leave the first one 45 off.
            EXPECT_NEAR(std::remainder(turn, step), 0.f, 0.01f) << turn;
        }
        EXPECT_FLOAT_EQ(box.child(0).transform().position().x, -m->position.x);
        EXPECT_FLOAT_EQ(box.child(1).transform().position().x, m->position.x);
    }
    // Equality asks for two things: each of the four rules came up within the 40 pairs, and no
    // other did.
    EXPECT_EQ(rules, (std::set<std::string>{"SSS", "SAS", "ASA", "RHS"}));
}

TEST_F(Congruence, TwentyRightAnswersShowTheEndPanelAndPostTheWinOnce) {
    openGame();
    EXPECT_EQ(m->HealthTxt->text, "3");
    EXPECT_EQ(m->ScoreTxt->text, "0");
    EXPECT_FALSE(m->LostPanel->activeSelf());
    // The answer is read anew for each press, because the active rule can change after every one.
    for (int i = 0; i < 19; ++i) press(m->ActiveTriangle);
    EXPECT_FALSE(m->LostPanel->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    press(m->ActiveTriangle);
    EXPECT_EQ(m->ScoreTxt->text, "20");
    EXPECT_TRUE(m->LostPanel->activeSelf());
    EXPECT_EQ(panelText(), kEnd20);
    EXPECT_TRUE(replay()->interactable());
    EXPECT_TRUE(rulesEnabled()) << "the rule buttons stay";
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "70453");
    // Presses still count; a wrong one costs its life without a message over the end panel.
    press(wrongRule());
    EXPECT_EQ(m->HealthTxt->text, "2");
    // Longer than a message lasts, so one started by the wrong press would have hidden the panel
    // by now.
    a.seconds(1.2f);
    EXPECT_TRUE(m->LostPanel->activeSelf());
    EXPECT_EQ(panelText(), kEnd20);
    // The panel replays: the scene loads anew.
    capture->clear();
    geometry_test::tapUi(a, "LostPanel");
    // Gives the scene time to load before the new manager is looked up.
    a.frames(2);
    EXPECT_TRUE(capture->contains("ChangedScene"));
    auto* fresh = a.object("TriangleManager")->getComponent<Class7::TriangleManager>();
    EXPECT_NE(fresh, m);
    EXPECT_EQ(fresh->Score, 0);
}

TEST_F(Congruence, AWrongAnswerShowsAMessageForASecondAndAnswersStillCount) {
    openGame();
    press(wrongRule());
    EXPECT_EQ(m->HealthTxt->text, "2");
    EXPECT_TRUE(m->LostPanel->activeSelf());
    EXPECT_EQ(panelText(), "You lost a health");
    EXPECT_FALSE(replay()->interactable());
    press(m->ActiveTriangle);
    EXPECT_EQ(m->Score, 1) << "counted under the message";
    // Just past the second that the message stays. The text is then a single space, not an empty
    // string.
    a.seconds(1.1f);
    EXPECT_FALSE(m->LostPanel->activeSelf());
    EXPECT_EQ(panelText(), " ");
    EXPECT_TRUE(replay()->interactable());
}

TEST_F(Congruence, TheEndStopsARunningMessage) {
    struct Case {
        const char* end;
        bool byWin;
    };
    for (const Case& c : {Case{"the 20th right answer", true}, Case{"the last life", false}}) {
        SCOPED_TRACE(c.end);
        openGame();
        if (c.byWin) {
            // Calls the handler directly instead of tapping, so no frames pass between answers and
            // the seconds below alone set the timing.
            for (int i = 0; i < 19; ++i) m->ButtonClick(m->ActiveTriangle);
        } else {
            // Two messages under way when the last life goes.
            m->ButtonClick(wrongRule());
            a.seconds(0.3f);
        }
        m->ButtonClick(wrongRule());
        a.seconds(0.5f);
        m->ButtonClick(c.byWin ? m->ActiveTriangle : wrongRule());
        // Waits past the end of every message still running. In the losing case they began at 0
        // and 0.3 seconds and the end came at 0.8, so both would run out before 1.8. In the
        // winning case one began at 0 and the wait ends at 1.5.
        a.seconds(1.0f);
        EXPECT_TRUE(m->LostPanel->activeSelf());
        EXPECT_EQ(panelText(), "Score: " + std::to_string(m->Score) + "\n\n-Replay-");
        EXPECT_TRUE(replay()->interactable());
        // Only a loss switches the rule buttons off.
        EXPECT_EQ(rulesEnabled(), c.byWin);
        if (!c.byWin) {
            EXPECT_EQ(m->HealthTxt->text, "0");
            ASSERT_FALSE(a.journal().empty());
            EXPECT_FALSE(a.journal().back().won);
        }
    }
}

TEST_F(Congruence, LearnShowsTheChosenPairUntiltedWithItsName) {
    ASSERT_TRUE(a.open("CongruenceOfTrianglesLearn"));
    auto* learn = a.object("LearnCongurancy")->getComponent<Class7::LearnCongurancy>();
    const char* names[] = {"Side - Side - Side", "Side - Angle - Side", "Angle - Side - Angle",
                           "Right angle - Hypotenuse - Side"};
    const char* rules[] = {"SSS", "SAS", "ASA", "RHS"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rules[i]);
        geometry_test::tapUi(a, std::string("Learn") + rules[i] + "Button");
        a.frames();
        EXPECT_EQ(learn->showtxt->text, names[i]);
        ASSERT_EQ(learn->TriangleContainer->childCount(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            engine::GameObject& copy = learn->TriangleContainer->child(k);
            EXPECT_EQ(copy.getComponent<Class7::Triangle>()->congurancy, rules[i]);
            const engine::Vector3 up = copy.transform().rotation() * engine::Vector3::up();
            // An up axis with y = 1 means no turn at all, unlike the pairs in the game.
            EXPECT_NEAR(up.y, 1.f, 1e-4f);
        }
    }
    // A choice past the templates: reported, the last pair and name stay.
    capture->clear();
    // The four templates have indices 0 to 3, so 4 is the first one past the end.
    learn->ButtonClick(4);
    a.frames();
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "TriangleList"));
    EXPECT_EQ(learn->showtxt->text, names[3]);
    EXPECT_EQ(learn->TriangleContainer->childCount(), 2u);
}

}  // namespace

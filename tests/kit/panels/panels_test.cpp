/*
 * Tests the simple panel components and the question, slide and fact panels against one shared
 * scene read from panels.json. SetUp loads that scene, runs a frame and stops on a logged error,
 * so a test starts from the state the components leave after their first frame. The tests then
 * call component methods or feed touches, and check which objects are active and what their texts
 * say. The helpers look objects up by name and also reach inactive ones, since most checks are
 * about hidden panels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"
#include "kit/panels/learning.h"
#include "kit/panels/register_panels.h"
#include "kit/panels/simple_panels.h"

namespace {

class PanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerUiComponents(engine::registry());
        registerPanelComponents(engine::registry());
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/panels/panels.json");
        // A file that can't be read ends SetUp here, before the result is dereferenced.
        ASSERT_TRUE(text);
        h.addScene("Panels", *text);
        ASSERT_TRUE(h.loadScene("Panels"));
        h.step();
        for (const auto& line : h.log().lines()) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    // find() skips inactive objects: look among the roots and their children.
    engine::GameObject* object(const std::string& name) {
        for (engine::GameObject* r : h.world().roots()) {
            if (r->name == name) return r;
            if (engine::GameObject* c = r->findChild(name)) return c;
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // A missing name records a failure in object() and counts as not shown, so the test can go on.
    bool shown(const std::string& name) {
        engine::GameObject* o = object(name);
        return o && o->activeSelf();
    }
    std::string text(const std::string& name) { return object(name)->getComponent<engine::Text>()->text; }
    // The object must exist and carry a T, as both pointers are dereferenced unchecked.
    template <class T>
    T& on(const std::string& name) {
        return *object(name)->getComponent<T>();
    }
    engine::testing::Harness h;
};

TEST_F(PanelsTest, ActivePanelFollowsItsOwnFlag) {
    auto& toggle = on<Class6::activepanel>("Toggle6");
    ASSERT_TRUE(shown("Panel"));
    // The flag does not start from the panel's real state: the first call shows a panel that is
    // already visible, and the second one hides it.
    toggle.changeui();
    EXPECT_TRUE(shown("Panel"));
    toggle.changeui();
    EXPECT_FALSE(shown("Panel"));
}

TEST_F(PanelsTest, InstructionShowsFirstThenGivesWayToTheControls) {
    EXPECT_TRUE(shown("Instruction"));
    EXPECT_FALSE(shown("MainControl"));
    on<Class8::instructionHide>("Intro").HideIns();
    EXPECT_FALSE(shown("Instruction"));
    EXPECT_TRUE(shown("MainControl"));
}

TEST_F(PanelsTest, OnlyASingleNewTouchHidesTheIcons) {
    // Two fingers landing in the same frame do not count as a single touch, and neither does
    // lifting them. The later touch hides the icons though its finger id is 2, so the number of
    // touches decides, not the id.
    h.touchDown(0, {100.f, 100.f});
    h.touchDown(1, {300.f, 100.f});
    h.step();
    EXPECT_TRUE(shown("Icons6"));
    h.touchUp(0, {100.f, 100.f});
    h.touchUp(1, {300.f, 100.f});
    h.step(2);
    EXPECT_TRUE(shown("Icons6"));
    h.touchDown(2, {10.f, 10.f});
    h.step();
    EXPECT_FALSE(shown("Icons6"));
}

TEST_F(PanelsTest, StartTutorialPerGrade) {
    on<Class6::removepanel>("Remove6").removebanner();
    EXPECT_FALSE(shown("Banner"));
    // Hidden first, so that the check after starttut() proves the call brought the icons back.
    object("Icons6")->setActive(false);
    on<Class6::removepanel>("Remove6").starttut();
    EXPECT_TRUE(shown("Icons6"));
    on<Class7::removepanel>("Remove7").starttut();
    EXPECT_FALSE(shown("Icons7")) << "grade 7 shows its win panel instead";
    EXPECT_TRUE(shown("Win7"));
    EXPECT_EQ(text("Win7"), "You have successfully completed ");
}

TEST_F(PanelsTest, QuestionPanelRunsNextNextEndAndStartsOver) {
    auto& quiz = on<Class9::Learning>("Quiz");
    // One round per row: NextQues shows the question and hides the next button, then CheckAns
    // gives the verdict and brings the button back. The label already reads END while the third
    // and last question is on show.
    struct Step {
        const char* question;
        int answer;
        const char* verdict;
        const char* label;
    };
    const Step steps[] = {
        {"Q1", 1, "Correct Answer", "NEXT"},
        {"Q2", 1, "Wrong Answer", "NEXT"},
        {"Q3", 3, "Correct Answer", "END"},
    };
    for (const Step& s : steps) {
        quiz.NextQues();
        EXPECT_EQ(text("NextLabel"), s.label) << s.question;
        EXPECT_TRUE(shown("QuesPanel"));
        EXPECT_EQ(text("Ques"), s.question);
        EXPECT_EQ(text("Result"), "");
        EXPECT_FALSE(shown("NextBtn"));
        quiz.CheckAns(s.answer);
        EXPECT_EQ(text("Result"), s.verdict);
        EXPECT_TRUE(shown("NextBtn")) << "the panel moves on whatever the verdict";
    }
    // The call after the last question closes the panel and sets qn back to 0, so the one after
    // that starts again at Q1.
    quiz.NextQues();
    EXPECT_FALSE(shown("QuesPanel"));
    EXPECT_EQ(quiz.qn, 0);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "All Questions Completed"));
    quiz.NextQues();
    EXPECT_EQ(text("Ques"), "Q1");
}

TEST_F(PanelsTest, SlidesAndFacts) {
    auto& slides = on<Class8::Learning>("Slides8");
    // The slides run from 0 to 4, so 5 and -1 lie just outside either end and leave Slide0
    // showing.
    slides.NextSlide(5);
    slides.NextSlide(-1);
    EXPECT_TRUE(shown("Slide0"));
    EXPECT_FALSE(shown("Slide3"));
    slides.NextSlide(3);
    // Looks at all five, so a slide left on beside number 3 would be caught.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(shown("Slide" + std::to_string(j)), j == 3) << j;

    on<Class7::ContentPanel>("Facts").ShowContentPanel();
    EXPECT_TRUE(shown("FactPanel"));
    EXPECT_EQ(text("FactText"), "Plants make food");
}

}  // namespace

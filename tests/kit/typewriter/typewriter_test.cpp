/*
 * Drives dialogue components through small scenes on a simulated clock and checks which text,
 * boxes and buttons are visible at chosen moments. The fixture registers the components and resets
 * the shared typing flags; each test then loads a scene from a fixture file or inline JSON,
 * advances time and looks objects up by name, inactive ones included. The clock values sit just
 * before or just after an expected change, at 0.05 s per typed character plus the waits between
 * boxes or lines, so a change of pace in the typing code moves these numbers too. Page tests build
 * on the same fixture and also count a static event.
 */
#include "kit/typewriter/typewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ar/ar_driver.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/math/text.h"
#include "engine/ui/scroll_rect.h"
#include "kit/ar_gate/register_ar_gate.h"
#include "kit/pages/register_pages.h"
#include "kit/typewriter/register_typewriter.h"
#include "play/navigation/register_navigation.h"
#include "play/switcher/register_switcher.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Class9::ModelofAtom::c_textanim;

class TypewriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        auto& r = engine::registry();
        registerArGateComponents(r);
        registerTypewriterComponents(r);
        registerPageComponents(r);
        registerSwitcherComponents(r);
        registerNavigationComponents(r);
        // Both flags are static, so they outlive a scene and a harness. Without this reset, a test
        // that set isNormal would let the next one type with no target found.
        c_textanim::isNormal = false;
        c_textanim::tracking = false;
    }
    void loadFixture(const std::string& file) {
        kit_test::addFixture(h, "Scene", "typewriter/" + file);
        // A failed assertion here returns from this helper only, and the test body runs on. The
        // last log line goes into the message because it usually tells why the load failed.
        ASSERT_TRUE(h.loadScene("Scene")) << (h.log().lines().empty() ? "" : h.log().lines().back().text);
        h.step();
    }
    void loadText(const std::string& json) {
        h.addScene("Scene", json);
        ASSERT_TRUE(h.loadScene("Scene"));
        h.step();
    }
    // find() skips inactive objects: walk the whole tree.
    engine::GameObject* any(const std::string& name) {
        engine::GameObject* found = nullptr;
        // The loop goes on to the remaining roots after a match, so the !found test in the visitor
        // is what keeps the first object of that name when names repeat.
        for (engine::GameObject* r : h.world().roots())
            r->visit([&](engine::GameObject& o) {
                if (!found && o.name == name) found = &o;
                return !found;
            });
        if (!found) ADD_FAILURE() << "no object " << name;
        return found;
    }
    // Counts parents too: an active object under an inactive one is not shown. Tests that care
    // about the object's own switch read activeSelf() instead.
    bool shown(const std::string& name) { return any(name)->activeInHierarchy(); }
    std::string text(const std::string& name) { return any(name)->getComponent<engine::Text>()->text; }
    engine::testing::Harness h;
};

TEST_F(TypewriterTest, ArTypingWaitsForTheTargetCharacterByCharacter) {
    loadFixture("atom.json");
    EXPECT_TRUE(shown("BoxA"));
    h.advance(1.f);
    EXPECT_EQ(text("TextA"), "") << "nothing is typed before the target is found";

    // The return value is the number of targets that matched, so this also proves that the fixture
    // holds exactly one "atom" target.
    ASSERT_EQ(engine::ArDriver::found("atom"), 1);
    h.step();
    EXPECT_EQ(text("TextA"), "a");
    // 0.06 s passes one 0.05 s character interval but not two, so exactly one more letter may
    // appear.
    h.advance(0.06f);
    EXPECT_EQ(text("TextA"), "ab");
    engine::ArDriver::lost("atom");
    h.advance(1.f);
    EXPECT_EQ(text("TextA"), "ab") << "a lost target stops the typing before the next character";

    engine::ArDriver::found("atom");
    // The interval after "b" ran out while the target was lost, so "c" is typed on the first frame
    // after the find, with no further delay.
    h.step();
    EXPECT_EQ(text("TextA"), "abc");
    h.advance(0.06f);
    EXPECT_EQ(text("TextA"), "abcd");
    // The wait after a box does not wait for tracking; the next box's first character does.
    engine::ArDriver::lost("atom");
    // Covers the 0.05 s after "d" and the 1 s box wait, both of which run although the target is
    // lost.
    h.advance(1.05f);
    EXPECT_FALSE(shown("BoxA"));
    EXPECT_TRUE(shown("BoxB"));
    EXPECT_EQ(text("TextB"), "");
    EXPECT_EQ(text("Result"), "Story running...");

    engine::ArDriver::found("atom");
    // "x" comes at once and "y" 0.05 s later; the typing ends at 0.10 s and the box wait at 1.10
    // s. The checks below fall at 1.05 s, still running, and at 1.20 s, done.
    h.advance(0.15f);
    EXPECT_EQ(text("TextB"), "xy");
    h.advance(0.9f);
    EXPECT_EQ(text("Result"), "Story running...");
    h.advance(0.15f);
    EXPECT_EQ(text("Result"), "Story done: demo(true)");
    EXPECT_FALSE(any("Dialogue")->activeSelf());
    EXPECT_FALSE(any("BoxB")->activeSelf());
}

TEST_F(TypewriterTest, PlainModeIgnoresTracking) {
    auto json = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/typewriter/atom.json");
    ASSERT_TRUE(json);
    // Reuses the AR fixture with only its mode switched, so a difference in behaviour can come
    // from nothing else. Were the text not found in the file, the story would keep waiting for a
    // target and the next check would fail.
    loadText(engine::replaceAll(*json, R"("ar": true)", R"("ar": false)"));
    h.advance(0.2f);
    EXPECT_EQ(text("TextA"), "abcd");
    // 4 + 2 characters at 0.05 s and two 1 s waits, never found.
    h.advance(2.2f);
    // 2.4 s have passed, against the 2.3 s that six characters and two waits need.
    EXPECT_EQ(text("Result"), "Story done: demo(true)");
    EXPECT_FALSE(any("Dialogue")->activeSelf());
}

// A dialogue object of `rows` boxes, with no caller.
std::string directScene(const std::string& rows) {
    // Dialogue is the first root and Box the second; a test below reaches Box by that index. Box
    // starts inactive, so the component has to show it. Empty `rows` gives a valid scene with an
    // empty dialogList.
    return R"({"scene": "Direct", "objects": [
      {"id": 1, "name": "Dialogue", "rect": {}, "components": [{"type": "Class9.ModelofAtom.c_textanim",
        "fields": {"dialogList": [)" +
           rows + R"(]}}]},
      {"id": 2, "name": "Box", "rect": {}, "active": false,
       "children": [{"id": 3, "name": "Label", "rect": {}, "components": [{"type": "Text"}]}]}]})";
}

TEST_F(TypewriterTest, TheCallbackRunsOnceWithTheNegatedFlag) {
    struct Case {
        const char* rows;
        bool flag;
        float endsAfter;  // seconds
    };
    // Two characters at 0.05 s and the 1 s wait after the box make 1.1 s.
    const std::vector<Case> cases = {
        {R"({"dialogue": "ab", "itext": {"ref": 3}, "box": {"ref": 2}})", false, 1.1f},
        {R"({"dialogue": "ab", "itext": {"ref": 3}, "box": {"ref": 2}})", true, 1.1f},
        {"", false, 0.f},  // no rows: still called back, so the caller never waits for good
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // A harness for each case: the previous run leaves its Dialogue object switched off, so
        // the scene can't simply be played again.
        engine::testing::Harness local;
        local.addScene("Direct", directScene(c.rows));
        ASSERT_TRUE(local.loadScene("Direct"));
        c_textanim::isNormal = true;
        auto* anim = local.find("Dialogue")->getComponent<c_textanim>();
        std::vector<bool> calls;
        anim->startStep(anim->reviewtext(c.flag, [&calls](bool v) { calls.push_back(v); }));
        if (c.endsAfter > 0.f) {
            // Looks at 1.05 s, when no call may have come, and then at 1.15 s, which brackets the
            // expected 1.1 s.
            local.advance(c.endsAfter - 0.05f);
            EXPECT_TRUE(calls.empty()) << "called before the last box's wait ended";
            local.advance(0.1f);
        } else {
            local.step();
        }
        // Two idle seconds give a second call time to show up before the count is checked.
        local.advance(2.f);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], !c.flag);
        EXPECT_FALSE(anim->gameObject().activeSelf());
        // Reached by index because find() skips inactive objects. With no rows the box was never
        // shown, so the check holds there as well.
        EXPECT_FALSE(local.world().roots()[1]->activeSelf()) << "the last box is hidden";
    }
}

// The emoji is a surrogate pair in UTF-16, and typing is paced by those units. "a" appears at 0 s,
// the whole emoji at 0.05 s and "b" only at 0.15 s; the checks at 0.06, 0.12 and 0.17 s fall
// between these moments. A half pair must not reach the label, since it is not valid text.
TEST_F(TypewriterTest, ACharacterOutsideTheBasicPlaneShowsWholeAndTakesTwoUnits) {
    loadText(directScene(R"({"dialogue": "a😀b", "itext": {"ref": 3}, "box": {"ref": 2}})"));
    c_textanim::isNormal = true;
    auto* anim = h.find("Dialogue")->getComponent<c_textanim>();
    anim->startStep(anim->reviewtext(false, [](bool) {}));
    // No time has passed yet: startStep runs the step up to its first wait, which already types
    // one letter.
    EXPECT_EQ(text("Label"), "a");
    h.advance(0.06f);
    EXPECT_EQ(text("Label"), "a😀");
    h.advance(0.06f);
    EXPECT_EQ(text("Label"), "a😀") << "two units wait twice";
    h.advance(0.05f);
    EXPECT_EQ(text("Label"), "a😀b");
}

class PagesTest : public TypewriterTest {
  protected:
    static void counted() { ++raised; }
    void SetUp() override {
        TypewriterTest::SetUp();
        raised = 0;
        // Subscribed before the scene loads, so that an event raised during its first frame would
        // be counted too. StartLevel is static, hence the matching unsubscribe in TearDown;
        // otherwise handlers would pile up and one raise would count several times.
        Class9::TextAnim::StartLevel.subscribe(&PagesTest::counted);
        loadFixture("pages.json");
    }
    void TearDown() override { Class9::TextAnim::StartLevel.unsubscribe(&PagesTest::counted); }
    void scrollTo(float x) {
        any("View")->getComponent<engine::ScrollRect>()->setHorizontalNormalizedPosition(x);
    }
    Class9::TextAnim& anim() { return *any("Dialogue")->getComponent<Class9::TextAnim>(); }
    static inline int raised = 0;
};

// The box opens at 1 s and the five letters take 0.25 s, so "Hello" is complete well before the
// look at 1.7 s. The prompt has to appear between 1.7 s and 1.9 s.
TEST_F(PagesTest, TheFirstPagePlaysItsRowThenPromptsToSwipe) {
    EXPECT_FALSE(shown("Tut"));
    h.advance(0.9f);
    EXPECT_FALSE(shown("Box0")) << "a review waits 1 s first";
    h.advance(0.2f);
    EXPECT_TRUE(shown("Box0"));
    h.advance(0.6f);
    EXPECT_EQ(text("Text0"), "Hello");
    EXPECT_FALSE(shown("Tut")) << "the row's own wait comes first";
    h.advance(0.2f);
    EXPECT_TRUE(shown("Tut"));
    EXPECT_EQ(text("TutText"), "Swipe Left...");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(shown("Box0")) << "the last box stays shown";
    EXPECT_FALSE(shown("Box1"));
}

TEST_F(PagesTest, SwitchingPagesRestartsTheReviewAndThePromptButtonLeavesSecondTime) {
    // Stops about 0.1 s into the typing, so the label holds only part of "Hello". The two
    // assertions below make sure of that, as the later comparison would prove nothing with an
    // empty or finished text.
    h.advance(1.1f);
    const std::string partial = text("Text0");
    ASSERT_FALSE(partial.empty());
    ASSERT_NE(partial, "Hello");
    scrollTo(1.f);
    EXPECT_FALSE(anim().isInPanel);
    // Half a second is twice what all of "Hello" needs, so an unchanged label means the old review
    // is dead and not merely slow.
    h.advance(0.5f);
    EXPECT_EQ(text("Text0"), partial) << "the first page's typing stopped";
    // 1.1 s after the switch: the new review has served its own 1 s wait and opened its first box.
    h.advance(0.6f);
    EXPECT_FALSE(shown("Box0"));
    EXPECT_TRUE(shown("Box1"));
    EXPECT_TRUE(shown("Arrow"));
    h.advance(1.2f);
    EXPECT_EQ(text("Text1"), "Two");
    EXPECT_TRUE(shown("Box2"));
    EXPECT_FALSE(shown("Box1"));
    h.advance(0.9f);
    ASSERT_TRUE(shown("Tut"));
    EXPECT_EQ(text("TutText"), "Swipe Left...");
    EXPECT_EQ(raised, 1) << "the stopped review never raised";

    // Called by its registered name. The first press only hides the prompt; ck then stands at 2,
    // which turns the next prompt into "Back to Home..." and makes the second press open Menu.
    engine::registry().call(anim(), "buttonnext");
    EXPECT_EQ(anim().ck, 2);
    EXPECT_FALSE(shown("Tut"));
    EXPECT_FALSE(shown("Menu"));

    scrollTo(0.f);
    EXPECT_TRUE(anim().isInPanel);
    h.advance(2.f);
    EXPECT_TRUE(shown("Box0"));
    EXPECT_FALSE(shown("Box2"));
    EXPECT_TRUE(shown("Arrow")) << "objects shown by a row stay shown";
    EXPECT_EQ(text("TutText"), "Back to Home...");
    EXPECT_EQ(raised, 2);

    engine::registry().call(anim(), "buttonnext");
    EXPECT_FALSE(shown("Tut"));
    EXPECT_TRUE(shown("Menu"));
    EXPECT_TRUE(h.log().contains("MainMenu Menu"));
}

// A restart at 1.1 s would open its box only at 2.1 s, the very moment of the checks. A finished
// "Hello" and a visible prompt therefore mean that the first review ran on undisturbed.
TEST_F(PagesTest, ScrollingWithinAPageKeepsTheReview) {
    h.advance(1.1f);
    scrollTo(0.3f);
    h.advance(1.f);
    EXPECT_EQ(text("Text0"), "Hello");
    EXPECT_TRUE(shown("Tut"));
}

// A two-line dialogue panel that gives way to the next panel.
const char* kAnimtext = R"({"scene": "Lines", "objects": [
  {"id": 1, "name": "Lines", "components": [{"type": "Class9.Animtext", "fields": {
     "itext": {"ref": 3}, "dialog": ["ab", "cd"], "panel": {"ref": 4}, "dialogpanel": {"ref": 2}}}]},
  {"id": 2, "name": "DialogPanel", "rect": {}, "children": [
     {"id": 3, "name": "Line", "rect": {}, "components": [{"type": "Text"}]}]},
  {"id": 4, "name": "NextPanel", "rect": {}, "active": false}]})";

// The panel change is due at about 3.2 s; the checks at 3.15 s and 3.3 s bracket it.
TEST_F(TypewriterTest, AnimtextClearsPerLineThenOpensThePanel) {
    loadText(kAnimtext);
    h.advance(1.2f);
    EXPECT_EQ(text("Line"), "ab");
    h.advance(1.05f);
    EXPECT_EQ(text("Line"), "cd") << "each line starts on a cleared label";
    h.advance(0.9f);
    EXPECT_FALSE(shown("NextPanel"));
    h.advance(0.15f);
    EXPECT_TRUE(shown("NextPanel"));
    EXPECT_FALSE(shown("DialogPanel"));
}

TEST_F(TypewriterTest, AnimtextSkipStopsTheKeptReviewOnly) {
    loadText(kAnimtext);
    auto& lines = *any("Lines")->getComponent<Class9::Animtext>();
    h.advance(1.03f);
    engine::registry().call(lines, "Skip");
    EXPECT_TRUE(shown("NextPanel"));
    EXPECT_FALSE(shown("DialogPanel"));
    const std::string at = text("Line");
    // Longer than the rest of the review would have taken, so a step still alive would have
    // changed the label.
    h.advance(3.f);
    EXPECT_EQ(text("Line"), at) << "a skipped review types no more";

    // ok() mid-review starts a second review; Skip() stops that one and leaves the first running.
    engine::testing::Harness other;
    other.addScene("Lines", kAnimtext);
    ASSERT_TRUE(other.loadScene("Lines"));
    other.step();
    engine::GameObject* root = other.find("Lines");
    auto& again = *root->getComponent<Class9::Animtext>();
    // The first review is due to end near 3.2 s. After 1.5 s and a further 1.6 s the clock shows
    // 3.1 s, too early; another 0.2 s takes it past the end.
    other.advance(1.5f);
    engine::registry().call(again, "ok");
    engine::registry().call(again, "Skip");
    engine::GameObject* next = other.world().roots()[2];
    ASSERT_TRUE(next->activeSelf());
    // Skip has just opened the panel itself. Closing it by hand lets the test see the first review
    // open it once more.
    next->setActive(false);
    other.advance(1.6f);
    EXPECT_FALSE(next->activeSelf());
    other.advance(0.2f);
    EXPECT_TRUE(next->activeSelf()) << "the first review ended and opened the panel again";
}

// Two characters; the first has lines "hi" and "yo" revealing Star then nothing.
std::string stagesScene(const std::string& firstSpawn) {
    // `says` and `spawn` are paired by index, and a null entry reveals nothing for its line. The
    // caller supplies the first character's spawn list so that it can also be made too short.
    return R"({"scene": "Stages", "objects": [
      {"id": 1, "name": "Stages", "components": [{"type": "Class9.otherstages", "fields": {
         "allcharacter": [{"ref": 10}, {"ref": 20}]}}]},
      {"id": 10, "name": "First", "components": [{"type": "Class9.singlecharacter", "fields": {
         "says": ["hi", "yo"], "spawn": )" +
           firstSpawn + R"(, "_itext": {"ref": 11}, "_button": {"ref": 12}}}]},
      {"id": 11, "name": "FirstText", "rect": {}, "components": [{"type": "Text", "fields": {"text": "> "}}]},
      {"id": 12, "name": "FirstButton", "rect": {}},
      {"id": 13, "name": "Star", "active": false},
      {"id": 20, "name": "Second", "components": [{"type": "Class9.singlecharacter", "fields": {
         "says": ["ok"], "spawn": [{"ref": 23}], "_itext": {"ref": 21}, "_button": {"ref": 22}}}]},
      {"id": 21, "name": "SecondText", "rect": {}, "components": [{"type": "Text"}]},
      {"id": 22, "name": "SecondButton", "rect": {}},
      {"id": 23, "name": "Moon", "active": false}]})";
}

TEST_F(TypewriterTest, CharactersSpeakInTurnAndEachButtonStartsTheNext) {
    loadText(stagesScene(R"([{"ref": 13}, null])"));
    auto& stages = *any("Stages")->getComponent<Class9::otherstages>();
    // x is the index of the character that starts next: Submitt resets character x - 1 and then
    // starts character x.
    EXPECT_EQ(stages.x, 1);
    EXPECT_FALSE(shown("FirstButton"));
    // Each line takes 0.05 s per letter, gets its newline, then waits 1 s. "hi" ends at 0.10 s,
    // "yo" starts at 1.10 s, and the button follows the second wait at about 2.2 s, before the
    // look at 2.25 s.
    h.advance(0.15f);
    EXPECT_EQ(text("FirstText"), "> hi\n") << "lines are added to what the label holds";
    EXPECT_TRUE(shown("Star"));
    h.advance(1.f);
    EXPECT_EQ(text("FirstText"), "> hi\nyo");
    EXPECT_FALSE(shown("FirstButton"));
    h.advance(1.1f);
    EXPECT_EQ(text("FirstText"), "> hi\nyo\n");
    EXPECT_TRUE(shown("FirstButton"));

    engine::registry().call(stages, "Submitt");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "X: 1"));
    // The reset empties the label completely, the "> " it held at the start included.
    EXPECT_EQ(text("FirstText"), "");
    EXPECT_FALSE(shown("Star"));
    EXPECT_FALSE(shown("SecondButton"));
    h.advance(1.2f);
    EXPECT_EQ(text("SecondText"), "ok\n");
    EXPECT_TRUE(shown("Moon"));
    EXPECT_TRUE(shown("SecondButton"));

    // Past the last character: the last one is reset, then an error instead of a crash.
    engine::registry().call(stages, "Submitt");
    EXPECT_TRUE(h.log().contains("X: 2"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "allcharacter has no character 2"));
    EXPECT_EQ(text("SecondText"), "");
    // x stays at 2, one past the last index, since no character was started.
    EXPECT_EQ(stages.x, 2);
}

TEST_F(TypewriterTest, TooFewSpawnEntriesStopTheDialogueWithAnError) {
    loadText(stagesScene(R"([{"ref": 13}])"));
    // Both lines would take 2.2 s, so after 3 s "yo" and the button are missing because the
    // dialogue stopped, not because it is slow.
    h.advance(3.f);
    EXPECT_EQ(text("FirstText"), "> hi\n");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "spawn has no entry for line 1"));
    EXPECT_FALSE(shown("FirstButton"));
}

}  // namespace

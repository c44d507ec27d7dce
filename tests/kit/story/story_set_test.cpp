/*
 * Runs story components that type lines of dialogue into text boxes, on a simulated clock in a
 * headless harness. The scene() helper builds a small JSON scene around one component type, load()
 * opens it and runs its first frame, and the tests then advance time and read the boxes, the error
 * log or the start panel. Several timing checks sit just before and just after the moment a change
 * is due, so a small drift in the pacing makes them fail.
 */
#include "kit/story/story_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"
#include "kit/story/register_story.h"

namespace {

// A story scene: `type` with the given fields, boxes A and B, a start panel.
std::string scene(const std::string& type, const std::string& fields) {
    // Both strings go into the JSON unescaped, so fields must be a list of members without outer
    // braces. References in it use the ids given here: 2 for box A, 3 for box B, 4 for the start
    // panel.
    return R"({"scene": "Story", "objects": [
      {"id": 1, "name": "Story", "components": [{"type": ")" +
           type + R"(", "fields": {)" + fields + R"(}}]},
      {"id": 2, "name": "A", "rect": {}, "components": [{"type": "Text"}]},
      {"id": 3, "name": "B", "rect": {}, "components": [{"type": "Text"}]},
      {"id": 4, "name": "StartPanel", "rect": {}}]})";
}

// find() skips inactive objects; the start panel is looked up among the roots.
bool panelShown(engine::testing::Harness& h) {
    for (engine::GameObject* r : h.world().roots())
        if (r->name == "StartPanel") return r->activeSelf();
    // A missing panel has to fail here, since the plain false would satisfy the tests that expect
    // a closed panel.
    ADD_FAILURE() << "no StartPanel";
    return false;
}

// The order counts: A gets the first line, B the second, and A again the third.
const char* kTwoBoxes = R"("Box": [{"ref": 2}, {"ref": 3}])";

class StoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerUiComponents(engine::registry());
        registerStoryComponents(engine::registry());
    }
    // A fatal assertion in a helper leaves just the helper, so the test body still runs on after a
    // failed load.
    void load(const std::string& json) {
        h.addScene("Story", json);
        ASSERT_TRUE(h.loadScene("Story"));
        h.step();
    }
    // Needs an active object that carries a Text, as neither lookup is checked for null.
    std::string box(const char* name) { return h.find(name)->getComponent<engine::Text>()->text; }
    engine::testing::Harness h;
};

TEST_F(StoryTest, LinesTakeTurnsOverTheBoxes) {
    load(scene("Class9.Parallel.StorySet", std::string(kTwoBoxes) + R"(, "Dialogues": ["one", "two", "three"],
        "TimeBetweenDialogues": 0.5, "DialogueSpeed": 100)"));
    // At 100 characters a second "one" takes about 0.03 s, so it is whole by now, while B waits
    // for the 0.5 s gap to end at about 0.53 s.
    h.advance(0.3f);
    EXPECT_EQ(box("A"), "one");
    EXPECT_EQ(box("B"), "");
    h.advance(0.5f);
    EXPECT_EQ(box("B"), "two");
    // The third line wraps round to the first of the two boxes and replaces its text; B keeps its
    // own.
    h.advance(3.f);
    EXPECT_EQ(box("A"), "three");
    EXPECT_EQ(box("B"), "two");
    EXPECT_FALSE(h.find("Story")->getComponent<Class9::Parallel::StorySet>()->block);
}

TEST_F(StoryTest, TypingKeepsItsPaceAndTheGapFollowsTheLastCharacter) {
    load(scene("Class9.Food.StorySet", std::string(kTwoBoxes) + R"(, "Dialogues": ["abcdefghij", "next"],
        "TimeBetweenDialogues": 2, "DialogueSpeed": 20)"));
    // The first character shows at once, within the scene's first frame.
    EXPECT_EQ(box("A").substr(0, 1), "a");
    // At 20 characters a second the first shows at 0 s and the tenth at 9 * 0.05 = 0.45 s, so the
    // line is unfinished at 0.38 s and whole at 0.48 s.
    h.advance(0.38f);
    EXPECT_NE(box("A"), "abcdefghij");
    h.advance(0.1f);
    EXPECT_EQ(box("A"), "abcdefghij");
    // The last character has its own 0.05 s wait, so the 2 s gap runs from 0.5 s to 2.5 s. The
    // clock stands at 2.38 s here and at 2.58 s after the next advance.
    h.advance(1.9f);
    EXPECT_EQ(box("B"), "");
    h.advance(0.2f);
    EXPECT_EQ(box("B").substr(0, 1), "n");
}

TEST_F(StoryTest, AnEmptyLineStillWaitsItsGap) {
    load(scene("Class9.triangle.StorySet", R"("Box": [{"ref": 2}], "Dialogues": ["", "x"],
        "TimeBetweenDialogues": 1, "DialogueSpeed": 50)"));
    // The flag is already down after the first frame, although "x" is still to come.
    EXPECT_FALSE(h.find("Story")->getComponent<Class9::triangle::StorySet>()->block);
    h.advance(0.9f);
    EXPECT_EQ(box("A"), "");
    h.advance(0.2f);
    EXPECT_EQ(box("A"), "x");
}

TEST_F(StoryTest, TheGameUiClosesItsStartPanelAfterTheLastGap) {
    load(scene("Class9.GRM.UI", R"("Box": [{"ref": 2}], "Dialogues": ["go"], "TimeBetweenDialogues": 1,
        "DialogueSpeed": 10, "StartPanel": {"ref": 4})"));
    // Typing "go" takes 2 * 0.1 = 0.2 s and the gap ends at 1.2 s, so the panel is still open at
    // 1.1 s and closed at 1.3 s.
    h.advance(1.1f);
    EXPECT_EQ(box("A"), "go");
    EXPECT_TRUE(panelShown(h));
    h.advance(0.2f);
    EXPECT_FALSE(panelShown(h));
}

TEST_F(StoryTest, BadSetupIsReportedAndNeverHangs) {
    struct Case {
        const char* fields;
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {R"("Dialogues": ["a"], "TimeBetweenDialogues": 0.1, "DialogueSpeed": 10)", "Box is empty", ""},
        {R"("Box": [{"ref": 2}], "Dialogues": ["whole"], "TimeBetweenDialogues": 0.1, "DialogueSpeed": 0)",
         "DialogueSpeed is not above 0", "whole"},
    };
    for (const Case& c : cases) {
        // A fresh harness for each case keeps the log and panel of one out of the next.
        engine::testing::Harness local;
        engine::registerUiComponents(engine::registry());
        registerStoryComponents(engine::registry());
        local.addScene("Story",
                       scene("Class9.GRM.UI", std::string(c.fields) + R"(, "StartPanel": {"ref": 4})"));
        ASSERT_TRUE(local.loadScene("Story"));
        local.step();
        EXPECT_EQ(local.find("A")->getComponent<engine::Text>()->text, c.shown) << c.line;
        // Long enough for the 0.1 s gap: the story must reach its end and close the panel despite
        // the error.
        local.advance(0.3f);
        EXPECT_TRUE(local.log().contains(engine::LogLevel::Error, c.line));
        EXPECT_FALSE(panelShown(local)) << c.line;
    }
}

TEST_F(StoryTest, ACharacterOfTwoUnitsIsNeverShownByHalves) {
    // U+1F600 is two 16-bit units: shown whole, then two waits of 0.5 s.
    load(scene("Class9.Sound9th.StorySet", R"("Box": [{"ref": 2}], "Dialogues": ["\ud83d\ude00b"],
        "TimeBetweenDialogues": 1, "DialogueSpeed": 2)"));
    EXPECT_EQ(box("A"), "\xF0\x9F\x98\x80");
    h.advance(0.9f);
    EXPECT_EQ(box("A"), "\xF0\x9F\x98\x80");
    h.advance(0.2f);
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    EXPECT_EQ(box("A"),
              "\xF0\x9F\x98\x80"
              "b");
}

}  // namespace

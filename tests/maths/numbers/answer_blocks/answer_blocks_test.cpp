/*
 * Plays the answer-block exercise, in which a student drags one of four numbered blocks onto a
 * blank and presses done, over a series of five panels. The fixture clears the stored preferences,
 * opens a scene by name and finds objects by names built from the panel number. Drops and presses
 * go through the harness, and the outcome is read from block state, visible panels, stored values
 * and exact log lines. Since many checks count log lines, tests that reload a scene clear the log
 * first wherever earlier lines would spoil the count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/text_mesh.h"
#include "engine/store/preferences.h"
#include "maths/numbers/answer_blocks/answer_blocks.h"
#include "maths/numbers/answer_blocks/register_answer_blocks.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

// Builds the form in which the blocks show a number, with a space before every digit and one at
// the end: 519 becomes " 5 1 9 ".
std::string spaced(const std::string& digits) {
    std::string s;
    for (char c : digits) s += std::string(" ") + c;
    return s + " ";
}

// A placeholder is returned when there is no text component, so the comparison fails with a
// readable message. The object itself must exist, as it is dereferenced at once.
std::string textOf(engine::GameObject* o) {
    engine::TextMesh* t = o->getComponentInChildren<engine::TextMesh>(true);
    return t ? t->text : std::string("<no text>");
}

// rfind with position 0 can only match at the very start, which makes it a prefix test. Lines
// gathered since the log was last cleared are counted.
int linesStartingWith(kit_test::ActivityHarness& a, const std::string& prefix) {
    int n = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.text.rfind(prefix, 0) == 0) ++n;
    return n;
}

class AnswerBlocks : public ::testing::Test {
  protected:
    // Preferences outlive a scene, so they are wiped before each test; a press stored by another
    // test would otherwise change the handcount seen here.
    void SetUp() override {
        registerAnswerBlocks(engine::registry());
        engine::prefs().deleteAll();
        ASSERT_TRUE(a.addChapter("class6/knowing_our_numbers"));
        a.stubScenes({"KnowingOurNumbers", "MainHomeMenu"});
    }
    // Fetches the series component again at each opening, since the earlier one belonged to the
    // scene just left. The three frames give the blocks time to receive their numbers.
    void open(const std::string& scene) {
        ASSERT_TRUE(a.open(scene));
        a.frames(3);
        series = a.object("PatternActive")->getComponent<PatternActive>();
        ASSERT_NE(series, nullptr);
    }
    // Joins the panel number and a part name, so q(1, "Blank") is "Q1Blank" and the blocks run
    // from "Q1Block1" to "Q1Block4".
    std::string q(int panel, const std::string& what) { return "Q" + std::to_string(panel) + what; }
    // Object names count from 1 but the vector from 0, so Block3 is element 2. The comparison with
    // ranoption uses the vector's index.
    std::vector<DragClass3*> blocks(int panel) {
        std::vector<DragClass3*> b;
        for (int i = 1; i <= 4; ++i)
            b.push_back(a.object(q(panel, "Block" + std::to_string(i)))->getComponent<DragClass3>());
        return b;
    }
    DragCheck* check(int panel) {
        return a.object("Question" + std::to_string(panel))->getComponent<DragCheck>();
    }
    // The place of the right block is drawn anew at each opening, so it has to be looked up.
    // ADD_FAILURE is used because a function that returns a value cannot use ASSERT; the test goes
    // on with an empty name.
    std::string blockName(int panel, bool right) {
        const std::vector<DragClass3*> b = blocks(panel);
        for (DragClass3* block : b)
            if (block->isright == right) return block->gameObject().name;
        ADD_FAILURE() << "panel " << panel << " has no " << (right ? "right" : "wrong") << " block";
        return "";
    }
    // Drags a block to the slot drawn 2 units left of the blank's centre, as a student would.
    void dropOnBlank(int panel, const std::string& block) {
        const engine::Vector3 blank = a.object(q(panel, "Blank"))->transform().position();
        a.dragObjectTo(block, blank - engine::Vector3(2.f, 0.f, 0.f));
        a.frames(3);
    }
    void pressDone() { numbers_test::pressButton(a, "DoneButton"); }
    // Done is judged after a delay of 0.1 s. Waiting 0.3 s passes it with room to spare, and the
    // frames let the panels change.
    void judged() {
        a.seconds(0.3f);
        a.frames(2);
    }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    // Compares with the home the block itself keeps in its position field; only x and y matter for
    // lying in place.
    void expectHome(DragClass3* b) {
        const engine::Vector3 p = b->transform().position();
        EXPECT_FLOAT_EQ(p.x, b->position.x) << b->gameObject().name;
        EXPECT_FLOAT_EQ(p.y, b->position.y) << b->gameObject().name;
    }

    kit_test::ActivityHarness a;
    PatternActive* series = nullptr;
};

TEST_F(AnswerBlocks, EachSceneWritesItsAnswerOnOneBlockAndDistinctPoolNumbersOnTheOthers) {
    struct Case {
        const char* scene;
        const char* operation;
        const char* answer;  // of the first panel
        int first, last;
        bool namesScene;
    };
    // The range applies to the three wrong numbers, and each answer lies inside its own range, so
    // only an explicit exclusion keeps it off the wrong blocks. SubClass4 is the one scene that
    // does not log its name.
    const Case cases[] = {
        {"AddClass3", "Addition", "1518", 1000, 1999, true},
        {"AddClass4", "Addition", "10245", 10000, 19999, true},
        {"SubClass3", "Subtraction", "519", 100, 999, true},
        {"SubClass4", "Subtraction", "1615", 1000, 1999, false},
    };
    for (const Case& c : cases) {
        std::set<int> rightPlaces;
        for (int run = 0; run < 8; ++run) {
            SCOPED_TRACE(std::string(c.scene) + " run " + std::to_string(run));
            // Must come before open(), because the lines counted below are written while the scene
            // loads.
            a.harness().log().clear();
            open(c.scene);
            EXPECT_EQ(numbers_test::logCount(a, c.operation), 1);
            EXPECT_EQ(numbers_test::logCount(a, std::string("scene name ") + c.scene), c.namesScene ? 1 : 0);
            EXPECT_EQ(linesStartingWith(a, "false optyion "), 3);
            DragCheck* k = check(1);
            EXPECT_EQ(numbers_test::logCount(a, "ranoption " + std::to_string(k->ranoption)), 1);
            EXPECT_EQ(a.object(q(1, "Blank"))->getComponent<NullSpaceBtn>()->countForMatchingQueString,
                      c.answer);
            std::set<std::string> wrong;
            int rights = 0;
            const std::vector<DragClass3*> b = blocks(1);
            for (size_t i = 0; i < b.size(); ++i) {
                DragClass3* block = b[i];
                EXPECT_EQ(textOf(&block->gameObject()), spaced(block->countForMatchingAnsString));
                if (block->isright) {
                    ++rights;
                    EXPECT_EQ(static_cast<int>(i), k->ranoption);
                    EXPECT_EQ(block->countForMatchingAnsString, c.answer);
                    rightPlaces.insert(static_cast<int>(i));
                    continue;
                }
                const int n = std::stoi(block->countForMatchingAnsString);
                EXPECT_GE(n, c.first);
                EXPECT_LE(n, c.last);
                EXPECT_NE(block->countForMatchingAnsString, c.answer)
                    << "the answer is never on a wrong block";
                // A set drops repeats, so a size of 3 after the loop proves that the three wrong
                // blocks carry different numbers.
                wrong.insert(block->countForMatchingAnsString);
            }
            EXPECT_EQ(rights, 1);
            EXPECT_EQ(wrong.size(), 3u) << "wrong numbers are distinct";
        }
        // With four equally likely places, eight runs would all agree about once in 16384 tries,
        // so a single place means the position is not being drawn.
        EXPECT_GT(rightPlaces.size(), 1u) << c.scene << ": the answer's block is drawn";
    }
}

TEST_F(AnswerBlocks, SubtractionSeriesRejectsWrongAndEmptyAnswersAndEndsOnTheResultAfterTheFifth) {
    open("SubClass3");
    EXPECT_EQ(textOf(a.object(blockName(1, true))), " 5 1 9 ");
    // Every panel goes through the same three attempts in order: nothing on the blank, a wrong
    // block, then the right one. Only the last may raise PatternInt, which counts from 1.
    for (int panel = 1; panel <= 5; ++panel) {
        SCOPED_TRACE("panel " + std::to_string(panel));
        ASSERT_TRUE(shown("Question" + std::to_string(panel)));
        EXPECT_EQ(series->PatternInt, panel);

        // Done with nothing on the blank: every block stays home and so does the panel.
        pressDone();
        judged();
        EXPECT_EQ(series->PatternInt, panel);
        for (DragClass3* b : blocks(panel)) expectHome(b);

        // A wrong block lies on the blank until done sends it back; the blank is free again.
        const std::string wrong = blockName(panel, false);
        dropOnBlank(panel, wrong);
        DragClass3* w = a.object(wrong)->getComponent<DragClass3>();
        EXPECT_EQ(w->matchBlocks, MatchingBlockClass3::WrongBlock);
        EXPECT_TRUE(a.object(q(panel, "Blank"))->getComponent<NullSpaceBtn>()->isFix);
        pressDone();
        judged();
        EXPECT_EQ(series->PatternInt, panel);
        expectHome(w);
        // If the blank stayed marked as taken, the right block dropped next would be refused and
        // the series could not go on.
        EXPECT_FALSE(a.object(q(panel, "Blank"))->getComponent<NullSpaceBtn>()->isFix);

        // The right block rests 2 units left of the blank's centre and still holds it.
        const std::string right = blockName(panel, true);
        dropOnBlank(panel, right);
        DragClass3* r = a.object(right)->getComponent<DragClass3>();
        const engine::Vector3 blank = a.object(q(panel, "Blank"))->transform().position();
        EXPECT_NEAR(r->transform().position().x, blank.x - 2.f, 1e-4f);
        EXPECT_NEAR(r->transform().position().y, blank.y, 1e-4f);
        // The block rests away from the blank's centre, so a few more frames make sure that it
        // does not lose its hold once it has settled.
        a.frames(5);
        EXPECT_TRUE(r->isFix);
        EXPECT_EQ(r->matchBlocks, MatchingBlockClass3::RightBlock);
        // Two presses within the check's 0.1 s move on once.
        pressDone();
        a.frames(1);
        pressDone();
        judged();
        // The fifth panel has no successor, so its outcome is checked after the loop through the
        // result panel.
        if (panel < 5) {
            EXPECT_EQ(series->PatternInt, panel + 1);
            EXPECT_FALSE(shown("Question" + std::to_string(panel)));
            EXPECT_FALSE(shown("ResultPanel"));
        }
    }
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(numbers_test::logCount(a, "complete pattern"), 1);
    // One for each panel's wrong block; the presses with an empty blank and with the right block
    // add none.
    EXPECT_EQ(numbers_test::logCount(a, "Wrong Matchs"), 5);
    EXPECT_TRUE(a.journal().empty()) << "nothing is posted";

    numbers_test::pressButton(a, "ResultRetryButton");
    a.frames(3);
    // Retry reloads the scene, so the old pointer can no longer be used to read the series.
    series = a.object("PatternActive")->getComponent<PatternActive>();
    EXPECT_EQ(series->PatternInt, 1);
    EXPECT_TRUE(shown("Question1"));
    EXPECT_FALSE(shown("ResultPanel"));
}

TEST_F(AnswerBlocks, ABlockLetGoAwayFromTheBlankGoesHomeAndATakenBlankStaysWithItsBlock) {
    open("AddClass4");
    const std::vector<DragClass3*> b = blocks(1);
    // A point far from the blank, so the release finds nothing to match and the state stays
    // NotMatch.
    a.dragObjectTo(b[0]->gameObject().name, engine::Vector3(-9.f, 6.f, 0.f));
    a.frames(3);
    expectHome(b[0]);
    EXPECT_EQ(b[0]->matchBlocks, MatchingBlockClass3::NotMatch);

    dropOnBlank(1, b[1]->gameObject().name);
    // Stops here if the first block did not take hold, as the second drop would then meet a free
    // blank and prove nothing.
    ASSERT_TRUE(b[1]->isFix);
    dropOnBlank(1, b[2]->gameObject().name);
    EXPECT_FALSE(b[2]->isFix) << "a taken blank is left alone";
    expectHome(b[2]);
    a.frames(3);
    EXPECT_TRUE(b[1]->isFix);
    EXPECT_EQ(b[1]->transform().position().x, a.object(q(1, "Blank"))->transform().position().x - 2.f);
}

TEST_F(AnswerBlocks, TheFirstPressIsStoredAndKeptAcrossRuns) {
    open("AddClass3");
    // Four lines and not twenty: only the blocks of the visible panel have started, and those of
    // the other panels wait until theirs is shown.
    EXPECT_EQ(numbers_test::logCount(a, "handcount 0"), 4)
        << "each block of the first panel, before any press";
    EXPECT_EQ(engine::prefs().getInt("handcount", 0), 0);
    a.tapObject(blocks(1)[2]->gameObject().name);
    a.frames(2);
    EXPECT_EQ(blocks(1)[2]->handcount, 1);
    EXPECT_EQ(engine::prefs().getInt("handcount", 0), 1);
    EXPECT_EQ(numbers_test::logCount(a, "down"), 1);

    // Leaves only the lines of the reload. No "handcount 0" among them shows that the blocks read
    // back the stored 1 and did not start again from nothing.
    a.harness().log().clear();
    numbers_test::pressButton(a, "RetryButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "AddClass3");
    EXPECT_EQ(engine::prefs().getInt("handcount", 0), 1);
    EXPECT_EQ(numbers_test::logCount(a, "handcount 0"), 0);
    EXPECT_EQ(numbers_test::logCount(a, "pattern"), 1);
}

TEST_F(AnswerBlocks, TutorialOpensAndCloses) {
    open("SubClass4");
    EXPECT_FALSE(shown("TutorialPanel"));
    numbers_test::pressButton(a, "TutorialButton");
    a.frames(2);
    EXPECT_TRUE(shown("TutorialPanel"));
    numbers_test::pressButton(a, "TutorialCloseButton");
    a.frames(2);
    EXPECT_FALSE(shown("TutorialPanel"));
}

// The scene's name selects the operation and the numbers. A name without an entry leaves the
// written texts alone and logs one error naming the scene, so a renamed scene can be noticed.
TEST_F(AnswerBlocks, InASceneOfAnotherNameThePanelIsLeftAsWritten) {
    ASSERT_TRUE(a.addFixture("maths/numbers/answer_blocks/other_scene.json"));
    open("BlocksElsewhere");
    EXPECT_EQ(linesStartingWith(a, "false optyion "), 0);
    // Counts cannot be negative, so a sum of 0 rules out both operations at once.
    EXPECT_EQ(numbers_test::logCount(a, "Addition") + numbers_test::logCount(a, "Subtraction"), 0);
    EXPECT_EQ(textOf(a.object("BlockA")), "as written");
    EXPECT_EQ(textOf(a.object("BlockB")), "as written");
    int errors = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.level == engine::LogLevel::Error && l.text.find("BlocksElsewhere") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

}  // namespace

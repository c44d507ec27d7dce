// Each task's given figure: its steps in order, the undo floor, the snap points, and undo.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

using engine::Vector2;

// Compares what each bank draws and offers at the start of a task with a table of steps, snap
// points and seconds, then checks that undo cannot eat into it. The table test reaches a task by
// repeated question changes, so a figure is also seen after its predecessors were cleared. The
// remaining tests cover that clearing with a student's selection on the board, the loading of the
// real scenes without complaints, and a bank whose scene sets none of its fields.
struct Figure {
    int grade;
    int index;
    // Compared whole, so order, count and letter case all matter; grades 6 and 8 write the names
    // in capitals, grade 9 does not.
    std::vector<std::string> steps;
    std::vector<Vector2> snaps;  // among the snap points
    float seconds;
};

std::ostream& operator<<(std::ostream& os, const Figure& f) {
    return os << "grade " << f.grade << " task " << f.index;
}

const std::vector<std::string> kAngle68 = {"SEGMENT", "POINT"};
const std::vector<std::string> kAngle9 = {"Segment", "Point"};

// `snaps` lists points that must be present, not the full set. For grade 9 task 5 the direction
// from (1, -2) to (-2, 2) is (-0.6, 0.8), and 9 units along it end at (-4.4, 5.2).
std::vector<Figure> figures() {
    return {
        {6, 0, {"SEGMENT"}, {{0, 2}, {0, -2}}, 60},
        {6, 1, {"SEGMENT", "SEGMENT", "POINT"}, {{0.5f, 2}, {-2.5f, -2}, {2.5f, -2}}, 60},
        {6, 2, kAngle68, {{3, -2}, {-3, -2}}, 60},
        {6, 3, kAngle68, {{-3.5f, 0}, {3.5f, 0}}, 300},
        {8, 0, {"SEGMENT"}, {{0, 2}, {0, -2}}, 60},
        {8, 1, {"SEGMENT", "SEGMENT", "POINT"}, {{0.5f, 2}, {2.5f, -2}}, 60},
        {8, 2, kAngle68, {{3, -2}, {-3, -2}}, 60},
        {8, 3, kAngle68, {{-3.5f, 0}, {3.5f, 0}}, 300},
        {8, 4, {"SEGMENT", "SEGMENT", "POINT"}, {{-3, -3}, {3, -3}, {-3, 3}}, 300},
        {8, 5, {"SEGMENT", "SEGMENT", "POINT"}, {{-5, -3}, {5, -3}, {-5, 3}}, 300},
        {9, 0, {"Segment"}, {{0, 2}, {0, -2}}, 9060},
        {9, 1, {"Segment", "Segment", "Point"}, {{0.5f, 2}, {-2.5f, -2}, {2.5f, -2}}, 60},
        {9, 2, kAngle9, {{3, -2}, {-3, -2}}, 60},
        {9, 3, kAngle9, {{3, -2}, {-3, -2}}, 90},
        {9, 4, kAngle9, {{3, -2}, {-3, -2}}, 120},
        // 9 units from (1, -2) towards (-2, 2).
        {9, 5, {"Ray", "Segment", "Point"}, {{1, -2}, {-4.4f, 5.2f}, {-2, -2}}, 300},
        // 4 units from (-4, -4) towards the apex (4, 2).
        {9, 6, {"Ray", "Segment", "Point"}, {{-4, -4}, {-0.8f, -1.6f}, {4, -4}}, 300},
        {9, 7, {"Ray", "Ray", "Segment"}, {{-8, -2}, {-5, 2}, {8, -2}, {5, 2}}, 300},
    };
}

// Derived points such as (-4.4, 5.2) carry float rounding, so equality is a distance below 1e-4.
bool holds(const std::vector<Vector2>& list, Vector2 p) {
    return std::any_of(list.begin(), list.end(),
                       [&](Vector2 q) { return std::hypot(q.x - p.x, q.y - p.y) < 1e-4f; });
}

class GivenFigure : public BankFixture, public ::testing::WithParamInterface<Figure> {};

TEST_P(GivenFigure, MatchesTheTable) {
    const Figure& f = GetParam();
    Bank bank = openBank(f.grade);
    ASSERT_TRUE(bank.object);
    while (bank.index() < f.index) bank.changeQuestion();
    EXPECT_EQ(bank.stepNames(), f.steps);
    // The undo floor equals the number of given steps; a lower one would let undo remove part of
    // the figure.
    EXPECT_EQ(bank.kept(), static_cast<int>(f.steps.size()));
    // The question panel has not been closed yet, so the clock still holds the task's full time.
    EXPECT_FLOAT_EQ(bank.timerValue(), f.seconds);
    for (Vector2 p : f.snaps) EXPECT_TRUE(holds(bank.points(0), p)) << p.toString(2);
    EXPECT_TRUE(bank.points(1).empty());
    // Undo leaves the given figure and its snap points.
    const auto snaps = bank.points(0);
    // `snaps` is a copy, because auto drops the reference; otherwise the size below would be
    // compared with itself.
    bank.undo();
    EXPECT_EQ(bank.stepNames(), f.steps);
    EXPECT_EQ(bank.points(0).size(), snaps.size());
}

INSTANTIATE_TEST_SUITE_P(EveryTask, GivenFigure, ::testing::ValuesIn(figures()));

// The next task clears the previous construction, the student's steps and selection included.
TEST_F(BankFixture, NextTaskClearsTheBoard) {
    Bank bank = openBank(8);
    ASSERT_TRUE(bank.object);
    bank.toggleQuestion();
    // (0, 2) is an end of the given segment and already a snap point, so the touch has something
    // to select.
    selectByTouch(bank, {{0, 2}});
    ASSERT_EQ(bank.points(1).size(), 1u);
    // One given segment plus the step the selection added.
    EXPECT_EQ(bank.steps(), 2);
    bank.changeQuestion();
    EXPECT_TRUE(bank.points(1).empty());
    // Exactly the second task's own steps: nothing of the first segment or of the selection is
    // left.
    EXPECT_EQ(bank.stepNames(), (std::vector<std::string>{"SEGMENT", "SEGMENT", "POINT"}));
}

TEST_F(BankFixture, EveryBankSceneLoadsCleanly) {
    for (int grade : {6, 8, 9}) {
        openBank(grade);
        h().step(3);
    }
    // The AR copy is a separate scene from the plain grade 6 one, so it needs its own load.
    openBank(6, true);
    h().step(3);
    ASSERT_TRUE(h().loadScene("Constructions9"));
    h().step(3);
    expectCleanLog();
}

// A bank whose scene gives it nothing: every missing field is named, nothing crashes, the check
// still answers.
TEST_F(BankFixture, MissingSceneDataIsNamed) {
    // The component has a type and no fields at all, so each reference it would take from the
    // scene stays unset.
    h().addScene("BareBank", R"({"scene": "BareBank", "objects": [{"id": 1, "name": "QuestionBank",
        "components": [{"type": "Class8.Construction8.QuestionBank"}]}]})");
    ASSERT_TRUE(h().loadScene("BareBank"));
    h().step(3);
    // Looks the bank up in the scene just loaded; openBank would load the regular one instead.
    Bank bank = bankOf(8);
    ASSERT_TRUE(bank.object);
    EXPECT_EQ(bank.index(), 0);
    // Two points where the first task takes one, which sends the check towards MorePanel and
    // produces that field's message below.
    bank.points(1) = {{0, 0}, {1, 1}};
    bank.check();
    h().advance(2.5f);
    // Matches part of a line, and error lines alone: a message demoted to a warning would fail the
    // test.
    auto named = [&](const std::string& part) {
        for (const auto& l : h().log().lines())
            if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(named("field 'toolSet' needs 2 tool groups, has 0"));
    EXPECT_TRUE(named("field QuestionPanel is not set"));
    EXPECT_TRUE(named("field questionHolder is not set"));
    EXPECT_TRUE(named("field MorePanel is not set"));
    EXPECT_TRUE(named("the given figure is not drawn"));
}

}  // namespace
}  // namespace bank_test

// Each grade's check: (task, selected points in order) against right, wrong, too few, too many.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

using engine::Vector2;

// Puts a selection straight into a bank's list, runs the check and compares which of four panels
// comes up, with no touches involved. Each table row becomes one test: it opens the grade's bank,
// steps to the row's task, checks, then waits for the panel to go and the task to change. Two
// further tests keep the same order of select, check and wait, since a right answer changes the
// task only after its panel's time; they look at the unlocked tool groups and at the logged
// values.
enum class Verdict { Right, Wrong, Less, More };

// `index` counts from 0 and may be one past the last task, where Wrong is expected. The order of
// `selected` matters in the angle tasks, whose vertex is the second point.
struct Case {
    int grade;
    int index;
    std::vector<Vector2> selected;
    Verdict verdict;
    const char* what;
};

// gtest finds this operator through the namespace of Case, so it has to stay beside the type;
// without it a failing row would print as raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << "grade " << c.grade << " task " << c.index << ": " << c.what;
}

// The square root of 3, which is 2 sin 60: {1, kH} lies 2 units from the origin, 60 degrees from
// the x axis.
const float kH = 1.7320508f;

// A point 2 units from the origin at `degrees` from the x axis.
Vector2 at(float degrees) {
    // std::cos and std::sin take radians.
    const float r = degrees * 3.14159265f / 180.f;
    return {2.f * std::cos(r), 2.f * std::sin(r)};
}

// The bisector rows test against y = 0.5x - 0.75. {1.5, 0.15} and {-2.5, -1.85} have slope 2 / 4 =
// 0.5 but constant 0.15 - 0.75 = -0.6, so a right slope alone must not pass. The vertical pair has
// an x difference of 0, which leaves no finite slope, and still has to answer Wrong.
std::vector<Case> cases() {
    std::vector<Case> c = {
        {6, 0, {{0, 0.05f}, {3, -0.09f}}, Verdict::Right, "both within 0.1 of y = 0"},
        {6, 0, {{0, 0.05f}, {3, 0.1f}}, Verdict::Wrong, "y 0.1 is outside the strict bound"},
        {6, 0, {{0, 0}}, Verdict::Less, "one point"},
        {6, 0, {{0, 0}, {1, 0}, {2, 0}}, Verdict::More, "three points"},
        {6, 1, {{1.5f, 0}, {-2.5f, -2}}, Verdict::Right, "on the bisector"},
        {6, 1, {{1.5f, 0.15f}, {-2.5f, -1.85f}}, Verdict::Wrong, "right slope, intercept 0.15 off"},
        {6, 1, {{1.5f, 0}, {1.5f, 2}}, Verdict::Wrong, "two points on one vertical"},
        {6, 2, {{2, 0}, {0, 0}, {1, kH}}, Verdict::Right, "60 degrees"},
        {6, 2, {{2, 0}, {0, 0}, at(61.2f)}, Verdict::Wrong, "61.2 degrees"},
        {6, 3, {{0.48f, 5.76f}, {3.5f, 0}, {-3.5f, 0}}, Verdict::Right, "apex right, any order"},
        {6, 3, {{-0.5f, 5.8f}, {-3.5f, 0}, {3.5f, 0}}, Verdict::Right, "apex left"},
        {6, 3, {{0.5f, 5.8f}, {-0.5f, 5.8f}, {3.5f, 0}}, Verdict::Wrong, "two apexes"},
        {6, 4, {{0, 0}}, Verdict::Wrong, "after the last task"},
    };
    // The first three tasks have the same answers in grades 8 and 9, so each row is added once per
    // grade. The angles stay 0.005 degrees inside their bounds to leave room for float rounding.
    for (int g : {8, 9}) {
        std::vector<Case> both = {
            {g, 0, {{0, 0.05f}}, Verdict::Right, "within 0.1 of the midpoint"},
            {g, 0, {{0, 0.2f}}, Verdict::Wrong, "0.2 from the midpoint"},
            {g, 0, {}, Verdict::Less, "nothing selected"},
            {g, 0, {{0, 0}, {0, 1}}, Verdict::More, "two points"},
            {g, 1, {{-2.5f, -2}, {1.5f, 0}}, Verdict::Right, "vertex first"},
            {g, 1, {{1.5f, 0}, {-2.5f, -2}}, Verdict::Right, "vertex second"},
            {g, 1, {{1.5f, 1}, {-2.5f, -1}}, Verdict::Wrong, "slope 0.5 off the bisector"},
            {g, 2, {{2, 0}, {0, 0}, at(59.005f)}, Verdict::Right, "just inside 59 degrees"},
            {g,
             2,
             {{12, 5}, {10, 5}, Vector2(10, 5) + at(60.995f)},
             Verdict::Right,
             "just inside 61 degrees, elsewhere on the plane"},
            {g, 2, {{2, 0}, {0, 0}, at(61.2f)}, Verdict::Wrong, "61.2 degrees"},
        };
        c.insert(c.end(), both.begin(), both.end());
    }
    // Holds grade 9 rows too. The rows with a doubled corner have the right count, so they reach
    // the comparison of points and must fail there: {-3.45, 0} is 0.05 from {-3.5, 0}, which
    // leaves the apex without a point.
    std::vector<Case> eight = {
        {8, 3, {{3.5f, 0}, {-0.5f, 5.8f}, {-3.5f, 0}}, Verdict::Right, "apex left"},
        {8, 3, {{0.5f, 5.8f}, {-3.5f, 0}, {3.5f, 0}}, Verdict::Right, "apex right"},
        {8, 3, {{-3.5f, 0}, {-3.45f, 0}, {3.5f, 0}}, Verdict::Wrong, "two points on one corner"},
        {8, 4, {{3, 3}, {-3, -3}, {-3, 3}, {3, -3}}, Verdict::Right, "square corners in any order"},
        {8, 4, {{3, 3}, {-3, -3}, {-3, 3}}, Verdict::Less, "three corners"},
        {8, 5, {{5, 3}, {-5, 3}, {5, -3}, {-5, -3}}, Verdict::Right, "rectangle corners in any order"},
        {8, 5, {{5, 3}, {5, 3}, {5, -3}, {-5, -3}}, Verdict::Wrong, "one corner twice"},
        {8, 6, {{0, 0}}, Verdict::Wrong, "after the last task"},
        {9, 3, {{2, 0}, {0, 0}, {0, 2}}, Verdict::Right, "90 degrees"},
        {9, 3, {{2, 0}, {0, 0}, at(89.005f)}, Verdict::Right, "just inside 89"},
        {9, 3, {{2, 0}, {0, 0}, at(90.995f)}, Verdict::Right, "just inside 91"},
        {9, 3, {{2, 0}, {0, 0}, at(91.3f)}, Verdict::Wrong, "91.3 degrees"},
        {9, 4, {{2, 0}, {0, 0}, at(149.005f)}, Verdict::Right, "just inside 149"},
        {9, 4, {{2, 0}, {0, 0}, at(150.995f)}, Verdict::Right, "just inside 151"},
        {9, 4, {{2, 0}, {0, 0}, {0, 2}}, Verdict::Wrong, "90 degrees for the 150 task"},
        {9, 5, {{1, -2}, {-2, 2}, {-2, -2}}, Verdict::Right, "triangle vertices in any order"},
        {9, 5, {{1, -2}, {1.05f, -2}, {-2, -2}}, Verdict::Wrong, "two points on one vertex"},
        {9, 5, {{1, -2}, {-2, 2}}, Verdict::Less, "two vertices"},
        {9, 6, {{-4, -4}, {4, 2}, {4, -4}}, Verdict::Right, "triangle of the difference"},
        {9, 7, {{3, -2}, {0, 2}, {-3, -2}}, Verdict::Right, "triangle of the perimeter"},
        {9, 7, {{3, -2}, {0, 2.5f}, {-3, -2}}, Verdict::Wrong, "apex 0.5 off"},
        {9, 8, {{0, 0}}, Verdict::Wrong, "after the last task"},
    };
    c.insert(c.end(), eight.begin(), eight.end());
    return c;
}

class CheckTable : public BankFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(CheckTable, Verdict) {
    const Case& c = GetParam();
    Bank bank = openBank(c.grade);
    ASSERT_TRUE(bank.object);
    while (bank.index() < c.index) bank.changeQuestion();
    // `points` returns a reference to the manager's own list, so this assignment is what the check
    // reads.
    bank.points(1) = c.selected;
    bank.check();
    // Comparing all four panels with the verdict also proves that no second panel comes up beside
    // the expected one.
    EXPECT_EQ(shown("WellDonePanel"), c.verdict == Verdict::Right);
    EXPECT_EQ(shown("CheckAgainPanel"), c.verdict == Verdict::Wrong);
    EXPECT_EQ(shown("LessPanel"), c.verdict == Verdict::Less);
    EXPECT_EQ(shown("MorePanel"), c.verdict == Verdict::More);
    // The count is logged whatever the verdict, an empty selection included, which gives
    // "userInput Count: 0".
    EXPECT_EQ(logCount("userInput Count: " + std::to_string(c.selected.size())), 1);
    // Every panel goes after its time; a right check moves on to the next task then.
    h().advance(2.1f);
    for (const char* p : {"WellDonePanel", "CheckAgainPanel", "LessPanel", "MorePanel"})
        EXPECT_FALSE(shown(p)) << p;
    // A wrong, short or long selection leaves the student on the same task, and so does a check
    // past the last one.
    EXPECT_EQ(bank.index(), c.index + (c.verdict == Verdict::Right ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(EveryGrade, CheckTable, ::testing::ValuesIn(cases()));

// Solving the first two tasks shows the tool groups the scene keeps hidden (grades 6 and 8).
TEST_F(BankFixture, SolvedTasksUnlockTheirToolGroups) {
    for (int grade : {6, 8}) {
        SCOPED_TRACE(grade);
        Bank bank = openBank(grade);
        ASSERT_TRUE(bank.object);
        EXPECT_FALSE(shown("MidpointTools"));
        EXPECT_FALSE(shown("BisectorTools"));
        // The first task differs by grade: grade 6 wants two points on the line y = 0, grade 8 the
        // single midpoint (0, 0).
        bank.points(1) = grade == 6 ? std::vector<Vector2>{{0, 0}, {1, 0}} : std::vector<Vector2>{{0, 0}};
        bank.check();
        EXPECT_TRUE(shown("MidpointTools"));
        EXPECT_FALSE(shown("BisectorTools"));
        // Without this wait the next selection would be checked while the first task is still
        // current.
        h().advance(2.1f);
        bank.points(1) = {{1.5f, 0}, {-2.5f, -2}};
        bank.check();
        EXPECT_TRUE(shown("BisectorTools"));
    }
}

// The grade 9 line check logs both lines and keeps the values in its fields.
TEST_F(BankFixture, Grade9LogsWhatItCompared) {
    Bank bank = openBank(9);
    ASSERT_TRUE(bank.object);
    bank.points(1) = {{0, 0.05f}};
    bank.check();
    EXPECT_EQ(logCount("My MidPoint: (0.0, 0.0)"), 1);
    // The log rounds to one decimal, so y = 0.05 reads 0.1 while the check itself still accepts it
    // as within 0.1 of the midpoint.
    EXPECT_EQ(logCount("User MidPoint: (0.0, 0.1)"), 1);
    h().advance(2.1f);
    bank.points(1) = {{-2.5f, -2}, {1.5f, 0}};
    bank.check();
    // From {-2.5, -2} and {1.5, 0}: slope 2 / 4 = 0.5, constant 0 - 0.5 * 1.5 = -0.75.
    EXPECT_EQ(logCount("My Slope: 0.5 Constant: -0.75"), 1);
    EXPECT_EQ(logCount("User Slope: 0.5 Constant: -0.75"), 1);
    h().advance(2.1f);
    // A wrong answer on purpose: the 90 degrees differ from the 60 wanted, so the two log lines
    // can be told apart.
    bank.points(1) = {{2, 0}, {0, 0}, {0, 2}};
    bank.check();
    EXPECT_EQ(logCount("My Angle: 60"), 1);
    EXPECT_EQ(logCount("User Angle: 90"), 1);
}

}  // namespace
}  // namespace bank_test

// Crossings of the automatic operations, in the order each grade lists them, and undo taking them
// back bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "workbench_fixture.h"
#include "workbench_grades.h"

using engine::Vector2;
using namespace workbench_test;

namespace {

// Draws circles and segments from a table on each grade's bench and checks the crossing points the
// last shape adds to the snap list, in order. The rows are plain data; one typed test builds them
// through the fixture's helpers and reads the shared static list Manager::points[0], to which each
// shape appends. A copy of that list is taken before each shape, and the shapes are then undone
// last to first, each undo compared with its copy. A new Bench for each row gives it its own
// board.
struct Shape {
    bool circle;
    Vector2 a;  // centre, or start
    Vector2 b;  // (radius, unused), or end
};
Shape circle(Vector2 c, float r) {
    return {true, c, {r, 0.f}};
}
Shape segment(Vector2 a, Vector2 b) {
    return {false, a, b};
}

struct Row {
    const char* name;
    std::vector<Shape> shapes;
    // Empty means the last shape may add nothing beyond its own two points, as for circles that
    // touch or share a centre.
    std::vector<Vector2> crossings68;          // added by the last shape, grades 6 and 8
    // With nullopt grade 9 is held to crossings68. The override can change just the order, as in
    // the chord row, or a point: from the centre, grade 9 gives (-2, 0) where the others give (0,
    // 0).
    std::optional<std::vector<Vector2>> nine;  // grade 9, where it differs
    std::vector<std::string> logged;           // error lines the whole row writes at least once
};

constexpr float kR3 = 1.7320508f;

// Segments cross as full lines: "beyond the ends" expects (5, 0) although the first segment stops
// at x = 1. For the chord row, radii 3 and 5 with centres 4 apart give x = (9 - 25 + 16) / 8 = 0,
// so y is 3 or -3.
std::vector<Row> rows() {
    return {
        {"crossing circles", {circle({0, 0}, 2), circle({2, 0}, 2)}, {{1, kR3}, {1, -kR3}}, std::nullopt, {}},
        {"chord through the first centre",
         {circle({0, 0}, 3), circle({4, 0}, 5)},
         {{0, 3}, {0, -3}},
         std::vector<Vector2>{{0, -3}, {0, 3}},
         {}},
        {"touching outside", {circle({0, 0}, 2), circle({5, 0}, 3)}, {}, std::nullopt, {}},
        {"touching equal", {circle({0, 0}, 1), circle({2, 0}, 1)}, {}, std::nullopt, {}},
        {"concentric", {circle({0, 0}, 1), circle({0, 0}, 2)}, {}, std::nullopt, {}},
        {"diagonals", {segment({0, 0}, {2, 2}), segment({0, 2}, {2, 0})}, {{1, 1}}, std::nullopt, {}},
        {"beyond the ends", {segment({-1, 0}, {1, 0}), segment({5, -1}, {5, 1})}, {{5, 0}}, std::nullopt, {}},
        {"verticals drawn opposite ways",
         {segment({1, -1}, {1, 1}), segment({4, 3}, {4, -3})},
         {},
         std::nullopt,
         {}},
        {"parallels", {segment({0, 0}, {2, 1}), segment({0, 1}, {2, 2})}, {}, std::nullopt, {}},
        {"horizontal chord",
         {circle({0, 0}, 2), segment({-3, 1}, {3, 1})},
         {{-kR3, 1}, {kR3, 1}},
         std::nullopt,
         {"Error: Slope of the line is Zero"}},
        {"vertical chord",
         {circle({0, 0}, 2), segment({1, -3}, {1, 3})},
         {{1, kR3}, {1, -kR3}},
         std::nullopt,
         {"Error: Slope of the line is -Infinity"}},
        {"tangent",
         {circle({0, 0}, 2), segment({-3, 2}, {3, 2})},
         {{0, 2}},
         std::nullopt,
         {"Error: Slope of the line is Zero"}},
        {"through the centre",
         {circle({1, 0}, 2), segment({-3, 0}, {3, 0})},
         {{-1, 0}, {3, 0}},
         std::nullopt,
         {"Error: Slope of the line is Zero"}},
        {"from the centre",
         {circle({0, 0}, 2), segment({0, 0}, {3, 0})},
         {{0, 0}, {2, 0}},
         std::vector<Vector2>{{-2, 0}, {2, 0}},
         {"Error: Slope of the line is Zero"}},
        {"zero-length segment",
         {circle({0, 0}, 2), segment({-3, -1}, {3, 3}), segment({1, 1}, {1, 1})},
         {},
         std::nullopt,
         {"Error: Slope of the line is Zero", "Error: Slope of the line is -Infinity"}},
    };
}

template <class W>
class Geometry : public ::testing::Test {};
TYPED_TEST_SUITE(Geometry, Grades);

TYPED_TEST(Geometry, CrossingsInOrderAndUndoneBitForBit) {
    using W = TypeParam;
    using Manager = typename W::Manager;
    constexpr int grade = gradeOf<W>();
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        Bench bench(grade);
        Manager* m = Manager::Instance();
        std::vector<std::vector<Vector2>> before;
        for (const Shape& s : row.shapes) {
            // Taken before the shape is added, so before[i] is the state that undoing shape i must
            // bring back.
            before.push_back(Manager::points[0]);
            if (s.circle)
                addCircle<W>(s.a, s.b.x);
            else
                addSegment<W>(s.a, s.b);
        }
        const auto& want = grade == 9 && row.nine ? *row.nine : row.crossings68;
        // The last shape adds its own two points first, then its crossings.
        const auto& list = Manager::points[0];
        // With 2 points in the list before the last shape, its own points take indices 2 and 3 and
        // its crossings start at 4.
        const size_t own = before.back().size() + 2;
        // An assertion, since the loop below indexes up to this size and would read past the end
        // of a shorter list.
        ASSERT_EQ(list.size(), own + want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(list[own + i].x, want[i].x, 1e-6f) << i;
            EXPECT_NEAR(list[own + i].y, want[i].y, 1e-6f) << i;
        }
        for (const auto& p : list) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        for (const auto& text : row.logged) EXPECT_GE(countLines(bench.h().log(), text), 1u) << text;

        // The test comes before the decrement, so the unsigned index runs from the last shape down
        // to 0 without wrapping.
        for (size_t i = row.shapes.size(); i-- > 0;) {
            m->UndoSteps();
            EXPECT_TRUE(sameBits(Manager::points[0], before[i])) << "after undoing shape " << i;
        }
        EXPECT_TRUE(m->steps().empty());
    }
}

}  // namespace

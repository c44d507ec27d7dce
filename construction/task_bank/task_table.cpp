/*
 * Holds each grade's tasks as rows of data and judges selected points against them. Small builders
 * make the rows that recur, and the three table functions assemble them once into static vectors.
 * judgeTask picks the test by the row's rule. It takes the answer points apart from the row, since
 * a row that reuses the previous figure brings none of its own.
 */
#include "construction/task_bank/task_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace construction {

namespace {

using engine::Vector2;
using K = FigureItem::Kind;

const char* const kMidpointText =
    "Construct a Point on a given line segment, such that the given point is equidistant from both ends and "
    "lie "
    "on the line segment";
const char* const kBisectText =
    "Construct a line such that it passes through the origin and bisects the angle in half.";
const char* const kTriangleText =
    "Construct a Tringle given 2 sides as 13cm and 14cm above the given line segment.";

// The segment runs from (0, 2) to (0, -2), so its midpoint and single answer point is the origin.
// The last value is the toolSet entry unlocked.
TaskRow midpointRow(float seconds) {
    return {kMidpointText,
            seconds,
            {{0.f, 2.f}, {0.f, -2.f}},
            {{K::Segment, 0, 1}},
            1,
            {{0.f, 0.f}},
            1,
            TaskRule::FirstMatches,
            0.f,
            0};
}

// The angle's vertex is (-2.5, -2) and both arms are 5 long: (3, 4) and (5, 0). With equal arms
// the bisector passes through the middle of their ends, ((0.5 + 2.5) / 2, (2 - 2) / 2) = (1.5, 0),
// which is the first answer point.
TaskRow bisectRow() {
    return {kBisectText,
            60.f,
            {{0.5f, 2.f}, {-2.5f, -2.f}, {2.5f, -2.f}},
            {{K::Segment, 0, 1}, {K::Segment, 1, 2}, {K::Vertex, 1}},
            3,
            {{1.5f, 0.f}, {-2.5f, -2.f}},
            2,
            TaskRule::LineThrough,
            0.f,
            1};
}

// The answer points stay empty because AngleAtSecond compares only the measured angle with the
// target; where the three points lie does not matter.
TaskRow angleRow(const char* text, float seconds, float angle, bool reuse) {
    TaskRow r{text,
              seconds,
              {{3.f, -2.f}, {-3.f, -2.f}},
              {{K::Segment, 0, 1}, {K::Vertex, 0}},
              2,
              {},
              3,
              TaskRule::AngleAtSecond,
              angle};
    // Set by name because unlocks and completes stand before it in the struct and should keep
    // their defaults.
    r.reuseFigure = reuse;
    return r;
}

// The base is 7 units long. The apex (-0.5, 5.8) lies about 6.5 from the left end and 7 from the
// right, so 13 and 14 cm at half a unit per cm. The apex (0.5, 5.8) is the mirror image with the
// two sides swapped, and either one is accepted.
TaskRow triangleRow68(float seconds) {
    return {kTriangleText,
            seconds,
            {{-3.5f, 0.f}, {3.5f, 0.f}},
            {{K::Segment, 0, 1}, {K::Vertex, 0}},
            2,
            {{-3.5f, 0.f}, {3.5f, 0.f}, {-0.5f, 5.8f}, {0.5f, 5.8f}},
            3,
            TaskRule::Vertices};
}

// The two points must differ, as their distance is the divisor. A value of units above that
// distance gives a point beyond `to`.
Vector2 towards(Vector2 from, Vector2 to, float units) {
    Vector2 d = to - from;
    return from + d * (units / d.magnitude());
}

bool matches(Vector2 a, Vector2 b, float e) {
    return Vector2::distance(a, b) <= e;
}

// Some one-to-one assignment of the selected points onto `answer` within e.
bool oneToOne(const std::vector<Vector2>& selected, const std::vector<Vector2>& answer, float e) {
    // Equal sizes are also what keeps the index into answer in range below.
    if (selected.size() != answer.size()) return false;
    std::vector<size_t> order(selected.size());
    // next_permutation visits every order only when it starts from the ascending one, which iota
    // supplies.
    std::iota(order.begin(), order.end(), 0);
    do {
        bool all = true;
        for (size_t k = 0; k < order.size() && all; ++k) all = matches(selected[order[k]], answer[k], e);
        if (all) return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

}  // namespace

// The rows are built on the first call; later calls return the same vector, so references to it
// stay valid.
const std::vector<TaskRow>& taskTable6() {
    static const std::vector<TaskRow> rows = [] {
        std::vector<TaskRow> r;
        // No answer points are needed: the segment is centred on the origin along the y axis, so
        // its bisector is the x axis itself.
        r.push_back({"Construct a line segment that bisects the given line in two equal parts.",
                     60.f,
                     {{0.f, 2.f}, {0.f, -2.f}},
                     {{K::Segment, 0, 1}},
                     1,
                     {},
                     2,
                     TaskRule::BothOnXAxis,
                     0.f,
                     0});
        r.push_back(bisectRow());
        r.push_back(angleRow("Construct a 60 degree angle from the given line.", 60.f, 60.f, false));
        r.push_back(triangleRow68(300.f));
        // Marks the row pushed last, so a row added to the end of the table must go before this
        // line.
        r.back().completes = true;
        return r;
    }();
    return rows;
}

const std::vector<TaskRow>& taskTable8() {
    static const std::vector<TaskRow> rows = [] {
        std::vector<TaskRow> r;
        r.push_back(midpointRow(60.f));
        r.push_back(bisectRow());
        r.push_back(angleRow("Construct a 60 degree angle from the given line.", 60.f, 60.f, false));
        r.push_back(triangleRow68(300.f));
        // With four answer points and four to select there is just one choice of last vertex, so
        // all four corners are needed, in any order.
        r.push_back({"Construct a Square whose two sides are given.",
                     300.f,
                     {{-3.f, -3.f}, {3.f, -3.f}, {-3.f, 3.f}},
                     {{K::Segment, 0, 1}, {K::Segment, 0, 2}, {K::Vertex, 0}},
                     3,
                     {{-3.f, -3.f}, {3.f, -3.f}, {-3.f, 3.f}, {3.f, 3.f}},
                     4,
                     TaskRule::Vertices});
        r.push_back({"Construct a Rectangle whose two sides are given.",
                     300.f,
                     {{-5.f, -3.f}, {5.f, -3.f}, {-5.f, 3.f}},
                     {{K::Segment, 0, 1}, {K::Segment, 0, 2}, {K::Vertex, 0}},
                     3,
                     {{-5.f, -3.f}, {5.f, -3.f}, {-5.f, 3.f}, {5.f, 3.f}},
                     4,
                     TaskRule::Vertices});
        r.back().completes = true;
        return r;
    }();
    return rows;
}

const std::vector<TaskRow>& taskTable9() {
    static const std::vector<TaskRow> rows = [] {
        std::vector<TaskRow> r;
        r.push_back(midpointRow(9060.f));
        r.push_back(bisectRow());
        r.push_back(angleRow("Construct a 60 degree angle from the given line.", 60.f, 60.f, false));
        // This row and the next carry on with the figure left by the 60 degree row, so they must
        // stay behind it.
        r.push_back(angleRow("Construct a 90 degree angle from the given line.", 90.f, 90.f, true));
        r.push_back(angleRow("Construct a 150 degree angle from the given line.", 120.f, 150.f, true));
        {
            const std::vector<Vector2> a{{-2.f, 2.f}, {-2.f, -2.f}, {1.f, -2.f}};
            // The sides are 4, 3 and 5 long, and 4 + 5 = 9 is the given sum. Marking it from (1,
            // -2) through the apex gives (-4.4, 5.2), so the ray has the answer's base angle.
            const Vector2 p0 = towards(a[2], a[0], 9.f);
            r.push_back(
                {"Construct a Triangle, given its base, a base angle and the sum of the two other sides.",
                 300.f,
                 {p0, {-2.f, -2.f}, {1.f, -2.f}},
                 {{K::Ray, 2, 0}, {K::Segment, 1, 2}, {K::Vertex, 0}},
                 3,
                 a,
                 3,
                 TaskRule::Vertices});
        }
        {
            const std::vector<Vector2> a{{4.f, 2.f}, {4.f, -4.f}, {-4.f, -4.f}};
            // The difference of the other two sides (10 - 6) marked from the base angle's vertex
            // towards the apex, so the given ray runs through the apex at the answer's base angle.
            const Vector2 p2 = towards(a[2], a[0], 4.f);
            // The marked point comes to (-0.8, -1.6). Figure items index into the points below,
            // where entry 1 is the base angle's vertex.
            r.push_back(
                {"Construct a Triangle, given its base, a base angle and the difference of the two other "
                 "sides.",
                 300.f,
                 {{4.f, -4.f}, {-4.f, -4.f}, p2},
                 {{K::Ray, 1, 2}, {K::Segment, 1, 0}, {K::Vertex, 1}},
                 3,
                 a,
                 3,
                 TaskRule::Vertices});
        }
        // The answer's sides are 5, 5 and 6, and their sum of 16 is the length of the segment from
        // (-8, -2) to (8, -2). The left ray has direction (3, 4), the same as the answer's left
        // side, and the right ray mirrors it.
        r.push_back({"Construct a triangle, given its parameter and its two base angles.",
                     300.f,
                     {{-5.f, 2.f}, {-8.f, -2.f}, {8.f, -2.f}, {5.f, 2.f}},
                     {{K::Ray, 1, 0}, {K::Ray, 2, 3}, {K::Segment, 1, 2}},
                     3,
                     {{0.f, 2.f}, {-3.f, -2.f}, {3.f, -2.f}},
                     3,
                     TaskRule::Vertices});
        return r;
    }();
    return rows;
}

// Swapping a and c gives the same angle, so the arms may be selected in either order, but b has to
// be the vertex.
float angleAt(Vector2 a, Vector2 b, Vector2 c) {
    return Vector2::angle(a - b, c - b);
}

Judgement judgeTask(const TaskRow& row, const std::vector<Vector2>& answer, const std::vector<Vector2>& s,
                    float e) {
    // Starts as not right, with line and angle empty, and a rule that finds too few points leaves
    // it so.
    Judgement j;
    switch (row.rule) {
        case TaskRule::BothOnXAxis:
            // all_of is true for an empty list, so this rule depends on the caller passing the
            // row's full count.
            j.right = std::all_of(s.begin(), s.end(), [e](Vector2 p) { return -e < p.y && p.y < e; });
            break;
        case TaskRule::FirstMatches:
            j.right = !answer.empty() && !s.empty() && matches(s[0], answer[0], e);
            break;
        case TaskRule::LineThrough: {
            if (answer.size() < 2 || s.size() < 2) break;
            LineValues v;
            // For the bisector row the slope is (0 + 2) / (1.5 + 2.5) = 0.5 and the intercept 0 -
            // 0.5 * 1.5 = -0.75.
            v.m = (answer[0].y - answer[1].y) / (answer[0].x - answer[1].x);
            v.c = answer[0].y - v.m * answer[0].x;
            v.M = (s[0].y - s[1].y) / (s[0].x - s[1].x);
            v.C = s[0].y - v.m * s[0].x;
            // A vertical pair gives an infinite or undefined slope, and no comparison holds.
            j.right = v.M - e <= v.m && v.m <= v.M + e && v.C - e <= v.c && v.c <= v.C + e;
            j.line = v;
            break;
        }
        case TaskRule::AngleAtSecond: {
            if (s.size() < 3) break;
            const float a = angleAt(s[0], s[1], s[2]);
            j.angle = a;
            // The margin in degrees is ten times e: an e of 0.2 accepts 58 to 62 for a target of
            // 60.
            j.right = row.angle - 10.f * e <= a && a <= row.angle + 10.f * e;
            break;
        }
        case TaskRule::Vertices: {
            const size_t n = s.size();
            // An n of zero would wrap n - 1 round to a huge value, and too few answer points would
            // put the copy below past the end.
            if (answer.size() < n || n == 0) break;
            // The first n - 1 answer points are fixed; each remaining one is an alternative last vertex.
            std::vector<Vector2> base(answer.begin(), answer.begin() + static_cast<long>(n - 1));
            // Three selected points against the four answers of the triangle row are tried with
            // the third answer as apex, then with the fourth.
            for (size_t alt = n - 1; alt < answer.size() && !j.right; ++alt) {
                std::vector<Vector2> option = base;
                option.push_back(answer[alt]);
                j.right = oneToOne(s, option, e);
            }
            break;
        }
    }
    return j;
}

}  // namespace construction

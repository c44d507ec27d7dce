// Tables of the workbench's small rules: far ends, bisectors, arcs, sections, the ruler and snapping.

#include <gtest/gtest.h>

#include <cmath>

#include "construction/workbench/workbench_math.h"
#include "workbench_fixture.h"
#include "workbench_grades.h"

using engine::Vector2;
using engine::Vector3;
using namespace workbench_test;

namespace {

// Checks the workbench's calculation rules against tables of worked values: far ends of rays,
// angle bisectors, arc points, section counts, ruler rounding and snapping. The free functions are
// called directly, while the bisector and snapping tests run on a Bench of each grade because they
// go through the manager and its static snap list. Cases that read the log build a new harness or
// bench each time, so one case's messages cannot satisfy the next.
void expectNear(const Vector3& got, const Vector3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST(FarEnd, FirstWholeStepOutsideTheBox) {
    struct Case {
        Vector3 start, end, want;
        bool equalEnds;
    };
    // The direction is scaled to unit length and walked in whole steps from the start: for (3, 4)
    // it is (0.6, 0.8), and 29 steps give (17.4, 23.2). An end already outside, such as x = 50,
    // comes back unchanged and is not pulled in to 41.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {41, 0, 0}, false},
        {{0, 0, 0}, {0, 1, 0}, {0, 23, 0}, false},
        {{0, 0, 0}, {50, 0, 0}, {50, 0, 0}, false},
        {{0, 0, 0}, {0.5f, 0, 0}, {41, 0, 0}, false},
        {{0, 0, 0}, {3, 4, 0}, {17.4f, 23.2f, 0}, false},
        {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, true},
        // A difference too short to give a direction counts as equal ends.
        {{1, 1, 0}, {1.000001f, 1, 0}, {1.0000005f, 1, 0}, true},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        expectNear(construction::farEnd(c.start, c.end), c.want);
        // Compared with the flag both ways, so a warning for ordinary ends fails the test too.
        EXPECT_EQ(h.log().contains(engine::LogLevel::Warning, "start is equal to end"), c.equalEnds)
            << c.end.toString();
    }
}

template <class W>
class Tables : public ::testing::Test {};
TYPED_TEST_SUITE(Tables, Grades);

TYPED_TEST(Tables, AutomaticBisector) {
    using W = TypeParam;
    using Manager = typename W::Manager;
    const float z = W::Policy::planeZ;
    struct Case {
        Vector3 a, v, b;
        std::vector<Vector3> polyline;
        // True when the arms form a straight angle. The usual bisector point would then fall on
        // the vertex, so one 5 units above the vertex is expected instead.
        bool straight;
    };
    // Each polyline runs from the far end behind the vertex through the vertex and the bisector
    // point to the far end in front. In the first case the front end is 32 unit steps from the
    // vertex: 1 + 32 * 0.70711 = 23.627.
    const Case cases[] = {
        {{6, 1, z},
         {1, 1, z},
         {1, 6, z},
         {{-23.37006f, -23.37006f, z}, {1, 1, z}, {3.5f, 3.5f, z}, {23.627417f, 23.627417f, z}},
         false},
        {{5, 0, z},
         {0, 0, z},
         {0, 5, z},
         {{-23.66f, -23.66f, z}, {0, 0, z}, {2.5f, 2.5f, z}, {23.33f, 23.33f, z}},
         false},
        {{-2, 1, z}, {1, 1, z}, {4, 1, z}, {{1, -23, z}, {1, 1, z}, {1, 6, z}, {1, 23, z}}, true},
        {{-1, 0, z}, {0, 0, z}, {3, 0, z}, {{0, -23, z}, {0, 0, z}, {0, 5, z}, {0, 23, z}}, true},
    };
    for (const Case& c : cases) {
        Bench bench(gradeOf<W>());
        auto* lines = Manager::Instance()->_CreatorLine();
        lines->CreateAngleBisector({c.a, c.v, c.b});
        auto* ray = lines->Ray0.get();
        ASSERT_NE(ray, nullptr);
        ASSERT_EQ(ray->positionCount(), 4);
        // The tolerance is wide because some table entries are rounded to two decimals, such as
        // -23.66 for -23.663.
        for (int i = 0; i < 4; ++i)
            expectNear(ray->getPosition(i), c.polyline[static_cast<size_t>(i)], 0.01f);
        EXPECT_EQ(bench.h().log().contains("Mid Point and Calculated Point overlap"), c.straight);
        auto* rec = lines->lineObj->template getComponent<typename W::Line>();
        ASSERT_NE(rec, nullptr);
        EXPECT_NEAR(rec->P()[1].x, c.v.x, 1e-6f);
        EXPECT_NEAR(rec->P()[1].y, c.v.y, 1e-6f);
        // The vertex and the bisector point are snap points; grade 9 finds crossings before them.
        const auto& snap = Manager::points[0];
        ASSERT_EQ(snap.size(), 2u);
        EXPECT_NEAR(snap[0].x, c.v.x, 1e-5f);
        EXPECT_NEAR(snap[1].x, c.polyline[2].x, 1e-3f);
    }
}

TYPED_TEST(Tables, BisectorNeedsThreePoints) {
    using W = TypeParam;
    Bench bench(gradeOf<W>());
    auto* lines = W::Manager::Instance()->_CreatorLine();
    lines->CreateAngleBisector({{1, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(bench.h().log().contains(engine::LogLevel::Warning, "Multiple angles Detected"));
    // The line object is still there after the refusal; what must be absent is the record, and
    // with it any snap point.
    EXPECT_EQ(lines->lineObj->template getComponent<typename W::Line>(), nullptr);
    EXPECT_TRUE(W::Manager::points[0].empty());
}

TEST(Arcs, TouchAnglesToBearings) {
    struct Case {
        float start, end;
        int sections;
        // Bearings run clockwise from straight up and equal the touch angle plus 180: a touch
        // angle of 0 is straight down, bearing 180.
        float firstBearing;
        // The end section is left out: a quarter turn in 10-degree sections gives 90 / 10 = 9
        // points, not 10.
        size_t count;
    };
    const Case cases[] = {
        {0, -90, 36, 90, 9},      // a quarter below to the right: 90..170
        {0, 90, 36, 180, 9},      // below through the left side: 180..260
        {170, -170, 36, 350, 2},  // across the top: 350 and 360
        {180, 0, 36, 180, 18},    // exactly half a turn: the left half
        {-180, 0, 36, 0, 18},     // the other spelling of straight up: the right half
        {0, 40, 40, 180, 4},      // 9-degree sections
        {0, 90, 7, 180, 18},      // 7 does not divide 360: 5-degree sections
        {5, 25, 36, 180, 2},      // 5 rounds to section 0, 25 to 2
    };
    const Vector3 c(0, 0, 0);
    for (const Case& k : cases) {
        bool changed = false;
        auto pts = construction::arcPoints(c, 1.f, k.sections, k.start, k.end, 0.f, changed);
        EXPECT_TRUE(changed);
        ASSERT_EQ(pts.size(), k.count) << k.start << " to " << k.end;
        expectNear(pts[0], construction::onCircle(c, 1.f, k.firstBearing, 0.f));
    }
    // Starts as true so the test proves that the call itself clears it. With 10-degree sections 5
    // and -4 both round to section 0, which leaves no arc.
    bool changed = true;
    EXPECT_TRUE(construction::arcPoints(c, 1.f, 36, 5, -4, 0.f, changed).empty());
    EXPECT_FALSE(changed);
}

TEST(Arcs, TouchAngleLeftIsPlusNinety) {
    const Vector3 c(0, 0, 0);
    EXPECT_NEAR(construction::touchAngle(c, {-2, 0, 0}), 90.f, 1e-4f);
    EXPECT_NEAR(construction::touchAngle(c, {2, 0, 0}), -90.f, 1e-4f);
    EXPECT_NEAR(construction::touchAngle(c, {0, 2, 0}), 180.f, 1e-4f);
    EXPECT_NEAR(construction::touchAngle(c, {0, -2, 0}), 0.f, 1e-4f);
    // Grade 9's centre lies one unit off the touches' plane.
    EXPECT_NEAR(construction::touchAngle({0, 0, -1}, {0, 3, 0}), 161.565f, 1e-2f);
}

TEST(Arcs, Sections) {
    // A positive divisor of 360 is kept; 7 and 25 leave a remainder, and zero and negative counts
    // also fall back to 72.
    const std::pair<int, int> cases[] = {{36, 36}, {40, 40}, {7, 72}, {25, 72}, {24, 24}, {0, 72}, {-12, 72}};
    for (auto [given, used] : cases) EXPECT_EQ(construction::checkedSections(given), used) << given;
    auto full = construction::circlePoints({0, 0, 0}, 2.f, 36, 0.f);
    ASSERT_EQ(full.size(), 36u);
    // Points start at the top and go clockwise, so with 36 of them index 9 is a quarter turn on,
    // at the right.
    expectNear(full[0], {0, 2, 0});
    expectNear(full[9], {2, 0, 0});
}

TEST(Ruler, HalfUnitsHalfToEven) {
    using EM = Class8::Construction::ExtentionMethods;
    // Drags are counted in half units and ties go to the even count: 3.25 is 6.5 halves and
    // becomes 6, so 3; 3.75 is 7.5 halves and becomes 8, so 4.
    const std::pair<float, float> cases[] = {{3.25f, 3.f}, {3.3f, 3.5f}, {3.75f, 4.f}, {0.2f, 0.f}};
    for (auto [drag, radius] : cases) EXPECT_FLOAT_EQ(EM::Reset(drag, 0.5f), radius) << drag;
    EXPECT_EQ(EM::GetEnum("RULERCIRCLE"), Class8::Construction::Tool::RULERCIRCLE);
    // NULL is a standard macro and cannot name an enumerator, hence the underscore on the value
    // but not in the text.
    EXPECT_EQ(EM::GetEnum("NULL"), Class8::Construction::Tool::NULL_);
    EXPECT_THROW(EM::GetEnum("Segment"), std::invalid_argument);
}

TYPED_TEST(Tables, Snapping) {
    using W = TypeParam;
    using Manager = typename W::Manager;
    const float r = W::Policy::defaultPointRadius;
    struct Case {
        std::vector<Vector2> snap;
        Vector2 touch;
        bool needValue;
        bool found;
        // When nothing is found this repeats the touch, as x and y must then stay unchanged.
        Vector2 want;
    };
    const std::vector<Case> cases = {
        {{{1, 1}, {1.5f, 1}}, {1.25f, 1}, false, true, {1, 1}},  // a tie keeps the first
        {{{1.5f, 1}, {1, 1}}, {1.25f, 1}, false, true, {1.5f, 1}},
        {{{0, 0}}, {r, 0}, false, false, {r, 0}},  // the radius itself is outside
        {{{0, 0}}, {r * 0.99f, 0}, false, true, {0, 0}},
        {{{0, 0}}, {r + 0.1f, 0}, true, true, {0, 0}},  // needValue ignores the radius
        {{{0, 0}}, {14, 0}, true, false, {14, 0}},      // exactly 14 is never taken
        {{{0, 0}, {3, 0}}, {2.9f, 0}, true, true, {3, 0}},
        {{}, {1, 1}, true, false, {1, 1}},
    };
    for (const Case& c : cases) {
        Bench bench(gradeOf<W>());
        Manager::points[0] = c.snap;
        // The z of 5 is on no grade's plane, so the last check shows that the call sets z itself,
        // even when it finds no snap point.
        Vector3 t(c.touch.x, c.touch.y, 5.f);
        EXPECT_EQ(Manager::Instance()->CheckInputPos(t, c.needValue), c.found) << c.touch.toString();
        EXPECT_FLOAT_EQ(t.x, c.want.x);
        EXPECT_FLOAT_EQ(t.y, c.want.y);
        EXPECT_FLOAT_EQ(t.z, W::Policy::planeZ);
    }
}

}  // namespace

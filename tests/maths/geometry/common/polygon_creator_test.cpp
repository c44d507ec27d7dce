/*
 * Builds figures with the polygon creators of Class6, Class8 and Class9 and checks the corners,
 * triangle indices, UVs, colours and log lines they leave behind. Shapes are random, so the tests
 * draw each kind many times from a fixed seed and assert what must hold for every draw. Besides
 * direct checks on corners, a set of reader functions names a figure from its measured sides and
 * angles alone, and that name is compared with the kind that was asked for. The fixture registers
 * the components first, because make adds them to objects in the harness's world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "maths/geometry/common/extentions.h"
#include "maths/geometry/common/polygon_creator.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class9::Quardrilaterals::QUADS;
using engine::Vector3;
using geometry::UES;

// Draws per kind. One random figure proves little about a range, so the bounds below are tried on
// many.
constexpr int kDraws = 400;

class PolygonCreatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        // Every test starts from the same random sequence, so a failing draw number fails again on
        // the next run. Adding or reordering draws inside a test shifts the figures that follow.
        engine::random().seed(20261227);
    }
    template <class T>
    T* make(const std::string& name) {
        engine::GameObject& o = a.world().createObject(name);
        return o.addComponent<T>();
    }
    // Dot product, in the x-y plane, of the two arms that leave `at`. Its sign tells the angle
    // without computing it: above 0 is acute, 0 is right, below 0 is obtuse. Arms (0, 2) and (3,
    // 0) give 0.
    static float corner(const Vector3& at, const Vector3& b, const Vector3& c) {
        const Vector3 u = b - at, v = c - at;
        return u.x * v.x + u.y * v.y;
    }
    static float length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    // Holds the world that the objects live in. The raw pointers from make point into it, so they
    // are of use only as long as this fixture.
    kit_test::ActivityHarness a;
};

TEST_F(PolygonCreatorTest, QuadrilateralsKeepTheirKindOverManyDraws) {
    auto* c = make<Class6::PolygonCreator>("Shape");
    c->offset = {1, 2, 3};
    for (int i = 0; i < kDraws; ++i) {
        for (UES kind : {UES::Quad_Square, UES::Quad_Rectangle, UES::Quad_Rhombus, UES::Quad_Trapezium,
                         UES::Quad_Parallelogram}) {
            SCOPED_TRACE(static_cast<int>(kind));
            // Moved away before each draw, so the position check below passes only if this very
            // call puts the object back at `offset`.
            c->transform().setPosition({9, 9, 9});
            c->GeneratePoly(static_cast<int>(kind));
            // A fatal check, because the lines below index corners 0 to 3.
            ASSERT_EQ(c->P.size(), 4u);
            // Two triangles cover the figure, then the same two follow with reversed winding:
            // 0,2,3 returns as 0,3,2 and 0,1,2 as 0,2,1. The figure thus has a face on both sides.
            ASSERT_EQ(c->Triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 2, 0, 2, 1}));
            ASSERT_EQ(c->mesh->vertices.size(), 4u);
            ASSERT_EQ(c->UV[2].x, 1.f);
            EXPECT_EQ(c->transform().position(), Vector3(1, 2, 3));
            const auto& p = c->P;
            for (const auto& v : p) EXPECT_EQ(v.z, 0.f);
            switch (kind) {
                // Corners run lower left, upper left, upper right, lower right. All are compared
                // exactly with one half side s, so no corner may be computed with a rounding of
                // its own.
                case UES::Quad_Square: {
                    const float s = p[2].x;
                    EXPECT_GE(s, 2.f);
                    EXPECT_LE(s, 4.f);
                    EXPECT_EQ(p[0], Vector3(-s, -s, 0));
                    EXPECT_EQ(p[1], Vector3(-s, s, 0));
                    EXPECT_EQ(p[3], Vector3(s, -s, 0));
                    break;
                }
                case UES::Quad_Rectangle:
                    // Never a square: the half height stays 0.75 below the half width.
                    EXPECT_LE(p[2].y, p[2].x - 0.75f + 1e-5f);
                    // Together with the bound above, the narrowest half width of 2.25 leaves a
                    // half height between 0.5 and 1.5.
                    EXPECT_GE(p[2].x, 2.25f);
                    EXPECT_GE(p[2].y, 0.5f);
                    break;
                // The corners sit on the axes: 0 at the bottom, 2 at the top, 3 on the right. The
                // half diagonal across therefore never exceeds the upright one, and two
                // neighbouring sides must match in length.
                case UES::Quad_Rhombus:
                    EXPECT_EQ(p[0].x, 0.f);
                    EXPECT_LE(p[3].x, p[2].y);
                    EXPECT_GE(p[3].x, 0.5f);
                    EXPECT_NEAR(length(p[1] - p[0]), length(p[2] - p[1]), 1e-4f);
                    break;
                case UES::Quad_Trapezium:
                    EXPECT_EQ(p[1].y, p[2].y);
                    EXPECT_EQ(p[0].y, p[3].y);
                    EXPECT_GE(p[3].x, p[2].x);  // the long side below
                    // The lower half width is tied to how far the base lies below the centre: a
                    // base at y = -2 allows at most 3.75.
                    EXPECT_LE(p[3].x, -p[0].y + 1.75f + 1e-5f);
                    break;
                case UES::Quad_Parallelogram: {
                    // Opposite sides equal and parallel, the upper one shifted so that the slanted
                    // sides lean 20 degrees from upright whatever the height.
                    EXPECT_NEAR(p[3].x - p[0].x, p[2].x - p[1].x, 1e-5f);
                    // Absolute values, because the base may run from corner 0 to corner 3 in
                    // either direction.
                    EXPECT_GE(std::fabs(p[3].x - p[0].x), 4.f);
                    EXPECT_LE(std::fabs(p[3].x - p[0].x), 8.f);
                    const float height = std::fabs(p[1].y - p[0].y);
                    EXPECT_GE(height, 4.f);
                    EXPECT_LE(height, 8.f);
                    // 0.017453292 turns degrees into radians. A height of 4 gives a shift of about
                    // 1.46, a height of 8 about 2.91; a fixed shift would change the lean with the
                    // height.
                    const float shift = height * std::tan(20.f * 0.017453292f);
                    EXPECT_NEAR(p[1].x - p[0].x, -shift, 1e-4f);
                    EXPECT_NEAR(p[2].x - p[3].x, -shift, 1e-4f);
                    break;
                }
                default:
                    break;
            }
        }
    }
}

// Corner 1 is the apex, and corners 0 and 2 are the ends of the base. Each kind is then checked by
// the one property that defines it.
TEST_F(PolygonCreatorTest, TrianglesKeepTheirKindAndAnAcuteOneIsNeverRightOrObtuse) {
    auto* c = make<Class8::PolygonCreator>("Shape");
    for (int i = 0; i < kDraws; ++i) {
        for (UES kind :
             {UES::Tri_Scalene, UES::Tri_Isoceles, UES::Tri_Acute, UES::Tri_Right, UES::Tri_Obtuse}) {
            SCOPED_TRACE(static_cast<int>(kind));
            c->GeneratePoly(static_cast<int>(kind));
            ASSERT_EQ(c->P.size(), 3u);
            ASSERT_EQ(c->Triangles, (std::vector<int>{0, 1, 2, 0, 2, 1}));
            const auto& p = c->P;
            EXPECT_EQ(p[0].y, p[2].y);  // a level base below the apex
            EXPECT_GT(p[1].y, p[0].y);
            // All three corners are tested, since a triangle is acute only if none of its angles
            // reaches 90 degrees.
            if (kind == UES::Tri_Acute) {
                EXPECT_GT(corner(p[0], p[1], p[2]), 0.f);
                EXPECT_GT(corner(p[1], p[0], p[2]), 0.f);
                EXPECT_GT(corner(p[2], p[0], p[1]), 0.f);
            }
            if (kind == UES::Tri_Right) {
                // The right angle belongs at corner 0. The base is level, so the y part of the
                // product vanishes, and an exact 0 means that the apex stands at the very x of
                // corner 0.
                EXPECT_EQ(corner(p[0], p[1], p[2]), 0.f);
            }
            if (kind == UES::Tri_Obtuse) {
                // The wide angle is at corner 0 too: the apex may not lean over the base towards
                // corner 2.
                EXPECT_LE(corner(p[0], p[1], p[2]), 0.f);
            }
            if (kind == UES::Tri_Isoceles) {
                // The two equal sides are those that meet at the apex; the base is free.
                EXPECT_NEAR(length(p[1] - p[0]), length(p[2] - p[1]), 1e-4f);
            }
        }
    }
}

// What the eye reads in a drawn figure. Each measure is either exact (the figure has that
// property) or clear of it by the margin; a figure in between could pass for another kind.
struct Reading {
    std::string kind;       // the kind the exact properties make it
    std::string ambiguous;  // the measure that lies within a margin, empty when none does
};

// Largest deviation that still counts as exact. Side lengths use it as a relative difference,
// while angles use ten times as much, 0.01 degrees.
constexpr float kExact = 1e-3f;

float planar(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
// Takes the angle from the cross and dot products with atan2, which stays accurate near 0 and 180
// degrees, where an arccosine does not. The absolute cross product makes the result independent of
// winding, from 0 to 180. Arms (1, 0) and (-1, 1) give 135.
float degreesAt(const Vector3& at, const Vector3& b, const Vector3& c) {
    const float ux = b.x - at.x, uy = b.y - at.y, vx = c.x - at.x, vy = c.y - at.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 57.29578f;
}
// 1 - shorter / longer over a set of lengths.
float spread(std::initializer_list<float> lengths) {
    // Relative, so one margin serves small and large figures: 4 and 5 give 0.2, equal lengths give
    // 0. At least one length must be above zero.
    return 1.f - std::min(lengths) / std::max(lengths);
}
// The angle between two directions, 0 for parallel ones, in degrees.
float notParallel(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1) {
    const float ax = a1.x - a0.x, ay = a1.y - a0.y, bx = b1.x - b0.x, by = b1.y - b0.y;
    // The absolute dot product folds opposite directions together, so it doesn't matter which way
    // a side is walked. The result lies between 0 and 90.
    const float d = std::atan2(std::fabs(ax * by - ay * bx), std::fabs(ax * bx + ay * by)) * 57.29578f;
    return d;
}

// Names a quadrilateral by its measures. The corners must come in order around the outline, in
// either sense. If several measures are ambiguous, the last one found is reported.
Reading readQuad(const std::vector<Vector3>& p, float leanMargin) {
    Reading r;
    const float sides =
        spread({planar(p[0], p[1]), planar(p[1], p[2]), planar(p[2], p[3]), planar(p[3], p[0])});
    float offRight = 0.f;
    // The largest deviation from 90 degrees over the four corners. Each is measured between its
    // neighbours: corner 0 between 3 and 1, with the modulo closing the ring.
    for (size_t i = 0; i < 4; ++i)
        offRight = std::max(offRight, std::fabs(degreesAt(p[i], p[(i + 3) % 4], p[(i + 1) % 4]) - 90.f));
    // Opposite sides are compared: 0-1 with 3-2, then 1-2 with 0-3.
    const float pairA = notParallel(p[0], p[1], p[3], p[2]);
    const float pairB = notParallel(p[1], p[2], p[0], p[3]);
    const bool equal = sides < kExact, right = offRight < kExact * 10.f;
    const bool bothParallel = std::max(pairA, pairB) < kExact * 10.f;
    // Sides of 5 and 4.8 differ by 0.04, too much to be equal and too little for the eye, which
    // needs 0.08. Subtracting kExact forgives rounding in a figure drawn right at the margin.
    if (!equal && sides < 0.08f - kExact) r.ambiguous = "sides " + std::to_string(sides);
    if (!right && offRight < 5.f - kExact) r.ambiguous = "angle off 90 by " + std::to_string(offRight);
    // The larger of the two angles counts, so a trapezium passes with one exact pair as long as
    // the other is clearly off.
    if (!bothParallel && std::max(pairA, pairB) < 5.f - kExact)
        r.ambiguous = "sides off parallel by " + std::to_string(std::max(pairA, pairB));
    // The order matters, since a square is also a rectangle, a rhombus and a parallelogram: the
    // narrowest kind must be asked first. A figure that fits nothing keeps an empty kind, which
    // matches no expected name.
    if (right && equal)
        r.kind = "square";
    else if (right)
        r.kind = "rectangle";
    else if (equal)
        r.kind = "rhombus";
    else if (bothParallel)
        r.kind = "parallelogram";
    else if (std::min(pairA, pairB) < kExact * 10.f)
        r.kind = "trapezium";
    // A slanted figure must clear a wider margin than the 5 degrees above, so that it isn't taken
    // for a rectangle.
    if (r.kind == "parallelogram" && offRight < leanMargin - kExact)
        r.ambiguous = "leans only " + std::to_string(offRight);
    return r;
}

Reading readTriangleSides(const std::vector<Vector3>& p) {
    Reading r;
    const float s[3] = {planar(p[0], p[1]), planar(p[1], p[2]), planar(p[2], p[0])};
    int equalPairs = 0;
    for (int i = 0; i < 3; ++i) {
        const float gap = spread({s[i], s[(i + 1) % 3]});
        if (gap < kExact)
            ++equalPairs;
        else if (gap < 0.08f - kExact)
            r.ambiguous = "sides " + std::to_string(s[i]) + " and " + std::to_string(s[(i + 1) % 3]);
    }
    // Closeness within a tolerance doesn't carry over: sides 1, 1.0008 and 1.0016 make two equal
    // pairs but not a third. Such a figure reads as "?", which matches no case.
    r.kind = equalPairs == 3   ? "equilateral"
             : equalPairs == 1 ? "isosceles"
             : equalPairs == 0 ? "scalene"
                               : "?";
    return r;
}

// The largest angle alone decides the kind. Sides have a reader of their own because a triangle
// can be, say, isosceles and right at once.
Reading readTriangleAngles(const std::vector<Vector3>& p) {
    Reading r;
    const float largest =
        std::max({degreesAt(p[0], p[1], p[2]), degreesAt(p[1], p[2], p[0]), degreesAt(p[2], p[0], p[1])});
    const float off = largest - 90.f;
    if (std::fabs(off) < kExact * 10.f)
        r.kind = "right";
    else
        r.kind = off < 0.f ? "acute" : "obtuse";
    // A largest angle of 93 degrees reads as obtuse but is reported, being less than 5 degrees
    // from a right one.
    if (r.kind != "right" && std::fabs(off) < 5.f - kExact)
        r.ambiguous = "largest angle " + std::to_string(largest);
    return r;
}

TEST_F(PolygonCreatorTest, NoFigureLiesWithinTheMarginsOfAnotherKindOnItsPanel) {
    auto* six = make<Class6::PolygonCreator>("Six");
    auto* nine = make<Class9::Quardrilaterals::PolygonCreator>("Nine");
    // One colour for each of the 16 kinds, since a list that is too short logs an error. The
    // colour itself plays no part here.
    nine->colorArray.assign(16, engine::Color::white());
    struct Case {
        UES kind;
        const char* reads;
        Reading (*read)(const std::vector<Vector3>&);
    };
    // Fixes the lean margin at 15 degrees. The lambda captures nothing, so it converts to the
    // plain function pointer that Case stores.
    auto quad = [](const std::vector<Vector3>& p) { return readQuad(p, 15.f); };
    const Case cases[] = {
        {UES::Quad_Square, "square", quad},
        {UES::Quad_Rectangle, "rectangle", quad},
        {UES::Quad_Rhombus, "rhombus", quad},
        {UES::Quad_Trapezium, "trapezium", quad},
        {UES::Quad_Parallelogram, "parallelogram", quad},
        {UES::Tri_Scalene, "scalene", readTriangleSides},
        {UES::Tri_Isoceles, "isosceles", readTriangleSides},
        {UES::Tri_Equilateral, "equilateral", readTriangleSides},
        {UES::Tri_Acute, "acute", readTriangleAngles},
        {UES::Tri_Right, "right", readTriangleAngles},
        {UES::Tri_Obtuse, "obtuse", readTriangleAngles},
    };
    constexpr int kFirstQuad = static_cast<int>(UES::Quad_Square);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        int ambiguous = 0;
        for (int i = 0; i < 1500; ++i) {
            six->GeneratePoly(static_cast<int>(c.kind));
            // QUADS counts from 0 where UES has Quad_Square, so subtracting that number converts
            // one to the other. This holds only while both enums list the kinds in the same order.
            nine->GeneratePoly(static_cast<QUADS>(static_cast<int>(c.kind) - kFirstQuad));
            for (const auto* p : {&six->P, &nine->P}) {
                const Reading r = c.read(*p);
                EXPECT_EQ(r.kind, c.reads) << "draw " << i;
                // Every ambiguous figure is counted, but only the first three are printed, so a
                // bad range doesn't flood the output. The check after the loop still gives the
                // full count.
                if (!r.ambiguous.empty() && ++ambiguous <= 3)
                    ADD_FAILURE() << "draw " << i << ": " << r.ambiguous;
            }
        }
        EXPECT_EQ(ambiguous, 0);
    }
}

TEST_F(PolygonCreatorTest, RegularPolygonsFanFromTheTopVertexAndOnlyTheEquilateralIsExact) {
    auto* c = make<Class6::PolygonCreator>("Shape");
    struct Case {
        UES kind;
        size_t n;
        bool jittered;
    };
    const Case cases[] = {{UES::Tri_Equilateral, 3, false},   {UES::Poly_Triangle, 3, true},
                          {UES::Poly_Quadrilateral, 4, true}, {UES::Poly_Pentagon, 5, true},
                          {UES::Poly_Hexagon, 6, true},       {UES::Poly_Octagon, 8, true}};
    // Collected over all kinds and draws: a single figure may happen to have no depth, but not all
    // of them.
    bool sawZ = false;
    for (const Case& k : cases) {
        for (int i = 0; i < kDraws / 4; ++i) {
            SCOPED_TRACE(static_cast<int>(k.kind));
            c->GeneratePoly(static_cast<int>(k.kind));
            ASSERT_EQ(c->P.size(), k.n);
            // A fan over n corners has n - 2 triangles, so a hexagon needs 12 indices. Unlike the
            // other quadrilaterals and triangles, these figures have no reversed second set.
            ASSERT_EQ(c->Triangles.size(), 3 * (k.n - 2));
            for (size_t t = 0; t + 2 < k.n; ++t) {
                EXPECT_EQ(c->Triangles[3 * t], 0);
                EXPECT_EQ(c->Triangles[3 * t + 1], static_cast<int>(t + 1));
                EXPECT_EQ(c->Triangles[3 * t + 2], static_cast<int>(t + 2));
            }
            // The radius from the distance of the top vertex, which is never jittered more than 0.35.
            const float r = std::round(c->P[0].y);
            // The jitter stays below one half, so rounding recovers the radius: a top vertex at
            // 2.65 still gives 3.
            ASSERT_TRUE(r == 2.f || r == 3.f) << r;
            for (size_t v = 0; v < k.n; ++v) {
                // Corners run clockwise from the top, which is why sine gives x and cosine gives
                // y. The whole-number division loses nothing, as 360 is divisible by each n used
                // here. Corner 1 of a quadrilateral, at 90 degrees, lies at (r, 0).
                const float a =
                    static_cast<float>(v * static_cast<size_t>(360 / static_cast<int>(k.n))) * 0.017453292f;
                const Vector3 exact(std::sin(a) * r, std::cos(a) * r, 0.f);
                const float tol = k.jittered ? 0.35f + 1e-5f : 1e-5f;
                EXPECT_LE(std::fabs(c->P[v].x - exact.x), tol);
                EXPECT_LE(std::fabs(c->P[v].y - exact.y), tol);
                EXPECT_LE(std::fabs(c->P[v].z), tol);
                // The UVs are the jittered corner positions themselves, not scaled to the range 0
                // to 1.
                EXPECT_EQ(c->UV[v].x, c->P[v].x);
                EXPECT_EQ(c->UV[v].y, c->P[v].y);
                sawZ = sawZ || c->P[v].z != 0.f;
            }
        }
    }
    EXPECT_TRUE(sawZ) << "grade 6 jitters regular polygons in z as well";
}

TEST_F(PolygonCreatorTest, AnglesHideTheObjectAndKeepTheLastShape) {
    auto* c = make<Class6::PolygonCreator>("Shape");
    c->GeneratePoly(static_cast<int>(UES::Quad_Square));
    // A copy, because the next calls work on the same component and its mesh.
    const std::vector<Vector3> before = c->mesh->vertices;
    c->GeneratePoly(static_cast<int>(UES::Angle_Reflex));
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_EQ(c->mesh->vertices, before);
    c->GeneratePoly(static_cast<int>(UES::Poly_Hexagon));
    EXPECT_FALSE(c->gameObject().activeSelf()) << "a build never shows the object again";
    EXPECT_EQ(c->P.size(), 6u);
    const std::vector<Vector3> hexagon = c->mesh->vertices;
    // Neither number yields a shape, so the hexagon's mesh must survive both calls.
    c->GeneratePoly(22);
    c->GeneratePoly(-1);
    EXPECT_EQ(c->mesh->vertices, hexagon);
}

TEST_F(PolygonCreatorTest, OnlyGrade6LogsTheParallelogramsLean) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    auto* six = make<Class6::PolygonCreator>("Six");
    auto* eight = make<Class8::PolygonCreator>("Eight");
    six->GeneratePoly(static_cast<int>(UES::Quad_Parallelogram));
    // The expected text comes from the figure itself: 1 when corner 3 lies to the right of corner
    // 0, otherwise -1.
    const std::string lean = six->P[3].x > six->P[0].x ? "1" : "-1";
    ASSERT_FALSE(capture->lines().empty());
    EXPECT_EQ(capture->lines().back().text, lean);
    // Emptied so that the check below sees only what the grade 8 creator logs.
    capture->clear();
    eight->GeneratePoly(static_cast<int>(UES::Quad_Parallelogram));
    EXPECT_TRUE(capture->lines().empty());
    engine::log::removeSink(capture);
}

TEST_F(PolygonCreatorTest, MaterialRulesDifferByGrade) {
    auto mat = std::make_shared<engine::Material>();
    auto other = std::make_shared<engine::Material>();
    engine::GameObject& sixObject = a.world().createObject("Six");
    // Kept inactive until thisMat is set. No figure is drawn here, so it is the activation that
    // must hand the material to the renderer.
    sixObject.setActive(false);
    auto* six = sixObject.addComponent<Class6::PolygonCreator>();
    six->thisMat = mat;
    sixObject.setActive(true);
    EXPECT_EQ(six->gameObject().getComponent<engine::MeshRenderer>()->sharedMaterial(), mat);

    engine::GameObject& o = a.world().createObject("Eight");
    auto* scenes = o.addComponent<engine::MeshRenderer>();
    scenes->setSharedMaterial(other);
    auto* eight = o.addComponent<Class8::PolygonCreator>();
    eight->material = mat;
    // Drawing copies `material` into thisMat, yet the renderer that was already on the object
    // keeps its own.
    eight->GeneratePoly(static_cast<int>(UES::Quad_Square));
    EXPECT_EQ(eight->thisMat, mat);
    EXPECT_EQ(scenes->sharedMaterial(), other) << "grade 8 shows the material its scene gives";
}

TEST_F(PolygonCreatorTest, Grade9LiesAtZMinusOneInItsKindsColour) {
    auto* c = make<Class9::Quardrilaterals::PolygonCreator>("Nine");
    // Red rises and blue falls with k, so no two entries are alike and a colour taken from a wrong
    // index shows. Entry 4 is (0.25, 0.5, 0.75).
    for (int k = 0; k < 16; ++k)
        c->colorArray.push_back(
            engine::Color(static_cast<float>(k) / 16.f, 0.5f, 1.f - static_cast<float>(k) / 16.f, 1.f));
    for (int i = 0; i < 40; ++i) {
        for (int k = 0; k < 16; ++k) {
            SCOPED_TRACE(k);
            c->GeneratePoly(static_cast<QUADS>(k));
            EXPECT_EQ(c->type, static_cast<QUADS>(k));
            ASSERT_FALSE(c->P.empty());
            for (const auto& v : c->mesh->vertices) EXPECT_EQ(v.z, -1.f);
            EXPECT_EQ(c->rend->material().color, c->colorArray[static_cast<size_t>(k)]);
        }
    }
    const std::vector<Vector3> before = c->mesh->vertices;
    const engine::Color colour = c->rend->material().color;
    // NULL_ is recorded as the type but draws nothing: mesh and colour stay those of the last
    // figure.
    c->GeneratePoly(QUADS::NULL_);
    EXPECT_EQ(c->type, QUADS::NULL_);
    EXPECT_EQ(c->mesh->vertices, before);
    EXPECT_EQ(c->rend->material().color, colour);
}

TEST_F(PolygonCreatorTest, Grade9ShortColourListIsReportedNotACrash) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    auto* c = make<Class9::Quardrilaterals::PolygonCreator>("Nine");
    c->colorArray = {engine::Color::white()};
    // The octagon's number lies past the single colour in the list. The figure must still be
    // built, with the error naming the list at fault.
    c->GeneratePoly(QUADS::_Poly_Octagon);
    EXPECT_EQ(c->P.size(), 8u);
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "colorArray"));
    engine::log::removeSink(capture);
}

TEST(Extentions, ToUESNamesExactly) {
    using Class9::Quardrilaterals::Extentions;
    // Near misses must not match: a lost underscore, a change of case or a trailing space each
    // give NULL_.
    const std::pair<const char*, QUADS> cases[] = {{"_Quad_Rhombus", QUADS::_Quad_Rhombus},
                                                   {"_Quad_Square", QUADS::_Quad_Square},
                                                   {"_Poly_Octagon", QUADS::_Poly_Octagon},
                                                   {"Quad_Rhombus", QUADS::NULL_},
                                                   {"_quad_rhombus", QUADS::NULL_},
                                                   {"", QUADS::NULL_},
                                                   {"NULL", QUADS::NULL_},
                                                   {"_Quad_Rhombus ", QUADS::NULL_}};
    for (const auto& [text, want] : cases) EXPECT_EQ(Extentions::ToUES(text), want) << '"' << text << '"';
    // Pins the number as well as the name, because other code casts between QUADS and integers.
    EXPECT_EQ(static_cast<int>(Extentions::ToUES("_Quad_Rhombus")), 2);
    EXPECT_EQ(Extentions::ResetPlane({1, 2, 3}, -1), Vector3(1, 2, -1));
}

}  // namespace

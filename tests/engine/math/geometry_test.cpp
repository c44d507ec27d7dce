/*
 * Checks the ray, plane, box and rectangle types against distances and edges small enough to work
 * out by hand. Ray comes first because the plane and box tests report hits as a distance along a
 * ray, which means units of length only while the ray's direction has length 1. The box and
 * rectangle tests then pin down which edges belong to the shape: a box includes its faces, a
 * rectangle leaves out its far edges.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "near.h"

namespace engine {
namespace {

using testing_near::near;

TEST(Ray, NormalisesItsDirection) {
    Ray r({1.f, 0.f, 0.f}, {0.f, 0.f, 10.f});
    EXPECT_TRUE(near(r.direction, Vector3::forward()));
    EXPECT_TRUE(near(r.getPoint(2.5f), {1.f, 0.f, 2.5f}));
    EXPECT_EQ(Ray().toString(), "Origin: (0.0, 0.0, 0.0), Dir: (0.0, 0.0, 1.0)");
}

TEST(Plane, RaycastReportsTheDistanceAndWhetherThePlaneIsAhead) {
    const Plane ground(Vector3::up(), Vector3(0.f, 1.f, 0.f));  // y = 1
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // The last ray must drop 2 units to reach y = 1. Its unit direction falls 1/sqrt(2) per unit
    // travelled, so it enters at 2 * sqrt(2) = 2.828.
    const Case cases[] = {
        {Ray({0.f, 6.f, 0.f}, Vector3::down()), true, 5.f},
        {Ray({0.f, -3.f, 0.f}, Vector3::up()), true, 4.f},
        {Ray({0.f, 6.f, 0.f}, Vector3::up()), false, -5.f},    // plane behind
        {Ray({0.f, 6.f, 0.f}, Vector3::right()), false, 0.f},  // parallel
        {Ray({2.f, 3.f, 0.f}, {1.f, -1.f, 0.f}), true, 2.8284271f},
    };
    for (const Case& c : cases) {
        // The odd start value proves that a miss also writes the output: 0 for a parallel ray, a
        // negative distance for a plane behind the origin.
        float enter = 123.f;
        EXPECT_EQ(ground.raycast(c.ray, enter), c.hit) << c.ray.toString();
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.ray.toString();
    }
    float enter = 0.f;
    // Feeding the distance back into the ray must land on the plane: 2.828 along the diagonal from
    // (2, 3) is (4, 1).
    ASSERT_TRUE(ground.raycast(Ray({2.f, 3.f, 0.f}, {1.f, -1.f, 0.f}), enter));
    EXPECT_TRUE(near(Ray({2.f, 3.f, 0.f}, {1.f, -1.f, 0.f}).getPoint(enter), {4.f, 1.f, 0.f}, 1e-5f));
}

TEST(Plane, DistanceSideAndClosestPoint) {
    // cross(b - a, c - a) points up for these three.
    const Plane p(Vector3(0.f, 2.f, 0.f), Vector3(0.f, 2.f, 1.f), Vector3(1.f, 2.f, 0.f));
    EXPECT_TRUE(near(p.normal, Vector3::up()));
    // The distance is signed along the normal: 7 - 2 = 5 above the plane, -1 - 2 = -3 below it.
    EXPECT_FLOAT_EQ(p.getDistanceToPoint({5.f, 7.f, -3.f}), 5.f);
    EXPECT_FLOAT_EQ(p.getDistanceToPoint({5.f, -1.f, -3.f}), -3.f);
    EXPECT_TRUE(near(p.closestPointOnPlane({5.f, 7.f, -3.f}), {5.f, 2.f, -3.f}));
    EXPECT_TRUE(p.getSide({0.f, 3.f, 0.f}));
    EXPECT_FALSE(p.getSide({0.f, 1.f, 0.f}));
    // A point exactly on the plane is not on its positive side.
    EXPECT_FALSE(p.getSide({0.f, 2.f, 0.f}));
    EXPECT_TRUE(p.sameSide({0.f, 3.f, 0.f}, {9.f, 8.f, 7.f}));
    EXPECT_FALSE(p.flipped().getSide({0.f, 3.f, 0.f}));
    // The constructor scales the normal to length 1 before deriving the distance, which is minus
    // the dot of normal and point: -(1 * 2) = -2.
    const Plane unnormalised(Vector3(0.f, 0.f, 4.f), Vector3(0.f, 0.f, 2.f));
    EXPECT_TRUE(near(unnormalised.normal, Vector3::forward()));
    EXPECT_FLOAT_EQ(unnormalised.distance, -2.f);
}

TEST(Bounds, IntersectRayFindsTheEntryDistance) {
    const Bounds box(Vector3::zero(), Vector3::one());  // extents 1: from -1 to 1
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // A ray enters at the last of its per-axis entries. For direction (1, 1.2, 0), y reaches -1
    // after 1.67 steps but x needs 2, so the distance is 2 * sqrt(2.44) = 3.124, with y at -0.6,
    // inside. With (1, 2, 0), y is already 4 when x reaches -1, so the ray misses.
    const Case cases[] = {
        {Ray({-5.f, 0.f, 0.f}, Vector3::right()), true, 4.f},
        {Ray({0.f, 0.f, 7.f}, Vector3::back()), true, 6.f},
        {Ray({-5.f, 2.f, 0.f}, Vector3::right()), false, 0.f},  // passes above
        {Ray({-5.f, 0.f, 0.f}, Vector3::left()), false, 0.f},   // box behind
        {Ray({0.5f, 0.f, 0.f}, Vector3::up()), true, 0.f},      // starts inside
        {Ray({-5.f, 1.f, 0.f}, Vector3::right()), true, 4.f},   // grazes the top face
        {Ray({-3.f, -3.f, -3.f}, {1.f, 1.f, 1.f}), true, 3.4641016f},
        {Ray({-3.f, -3.f, 0.f}, {1.f, 1.2f, 0.f}), true, 3.1240998f},  // enters through x = -1
        {Ray({-3.f, 0.f, 0.f}, {1.f, 2.f, 0.f}), false, 0.f},
    };
    for (const Case& c : cases) {
        float distance = -1.f;
        EXPECT_EQ(box.intersectRay(c.ray, distance), c.hit) << c.ray.toString();
        // The overload without a distance must agree with the other on hits and misses alike.
        EXPECT_EQ(box.intersectRay(c.ray), c.hit) << c.ray.toString();
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.ray.toString();
        }
    }
}

TEST(Bounds, ContainsEncapsulateAndIntersects) {
    // This factory takes full sizes and halves them, while the two-vector constructor takes half
    // sizes.
    Bounds b = Bounds::fromCenterSize({1.f, 1.f, 1.f}, {2.f, 4.f, 6.f});
    EXPECT_TRUE(near(b.extents, {1.f, 2.f, 3.f}));
    EXPECT_TRUE(near(b.min(), {0.f, -1.f, -2.f}));
    EXPECT_TRUE(near(b.max(), {2.f, 3.f, 4.f}));
    EXPECT_TRUE(b.contains({2.f, 3.f, 4.f}));  // faces count
    EXPECT_FALSE(b.contains({2.01f, 0.f, 0.f}));

    b.encapsulate(Vector3(-4.f, 0.f, 0.f));
    EXPECT_TRUE(near(b.min(), {-4.f, -1.f, -2.f}));
    EXPECT_TRUE(near(b.max(), {2.f, 3.f, 4.f}));
    // The added box spans 9 to 11 in x and -10 to 10 in z, but just -1 to 1 in y, so y keeps its
    // old limits.
    b.encapsulate(Bounds({10.f, 0.f, 0.f}, {1.f, 1.f, 10.f}));
    EXPECT_TRUE(near(b.min(), {-4.f, -1.f, -10.f}));
    EXPECT_TRUE(near(b.max(), {11.f, 3.f, 10.f}));

    const Bounds unit(Vector3::zero(), Vector3::one());
    // The centres are 2 apart, exactly the sum of the two half sizes, and that still counts as an
    // overlap.
    EXPECT_TRUE(unit.intersects(Bounds({2.f, 0.f, 0.f}, Vector3::one())));  // touching
    EXPECT_FALSE(unit.intersects(Bounds({2.1f, 0.f, 0.f}, Vector3::one())));
    EXPECT_TRUE(unit.intersects(Bounds(Vector3::zero(), {0.1f, 0.1f, 0.1f})));  // inside
    EXPECT_TRUE(near(unit.closestPoint({5.f, 0.5f, -9.f}), {1.f, 0.5f, -1.f}));

    Bounds grown = unit;
    // The amount is added to the full size, not to each side: 2 + 1 = 3.
    grown.expand(1.f);
    EXPECT_TRUE(near(grown.size(), {3.f, 3.f, 3.f}));
    EXPECT_TRUE(Bounds::fromMinMax({0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}) ==
                Bounds({1.f, 1.f, 1.f}, Vector3::one()));
}

TEST(Rect, EdgesAndOverlap) {
    const Rect r(1.f, 2.f, 3.f, 4.f);
    EXPECT_EQ(r.xMax(), 4.f);
    EXPECT_EQ(r.yMax(), 6.f);
    EXPECT_TRUE(near(r.center(), {2.5f, 4.f}));
    EXPECT_TRUE(r == Rect::minMaxRect(1.f, 2.f, 4.f, 6.f));

    struct Case {
        Vector2 p;
        bool inside;
    };
    // The near edges are inside and the far edges outside, so rectangles laid side by side never
    // both claim a point on their shared edge.
    const Case points[] = {{{1.f, 2.f}, true},  {{2.f, 3.f}, true},   {{4.f, 3.f}, false},
                           {{2.f, 6.f}, false}, {{0.9f, 3.f}, false}, {{3.99f, 5.99f}, true}};
    for (const Case& c : points) EXPECT_EQ(r.contains(c.p), c.inside) << c.p.toString();

    EXPECT_TRUE(r.overlaps(Rect(3.f, 5.f, 10.f, 10.f)));
    EXPECT_FALSE(r.overlaps(Rect(4.f, 2.f, 1.f, 1.f)));  // edges touch only
    EXPECT_TRUE(r.overlaps(Rect(2.f, 3.f, 0.5f, 0.5f)));
    // A negative width holds no points, even though -0.5 lies between the two x edges.
    EXPECT_FALSE(Rect(0.f, 0.f, -1.f, 1.f).contains({-0.5f, 0.5f}));
    EXPECT_EQ(r.toString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

}  // namespace
}  // namespace engine

/*
 * Checks the 2D, 3D and 4D vector types against hand-worked values. Two kinds of comparison run
 * through the tests: near() where rounding is expected, and exactlyEquals() where a result must be
 * reproduced bit for bit, such as a clamped end point or a reached target. Many cases sit just on
 * either side of the 0.00001 limit shared by normalising and operator==, or feed in zero, parallel
 * and opposite vectors, where the usual formulas divide by zero or leave the domain of acos.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "near.h"

namespace engine {
namespace {

using testing_near::near;

TEST(Vector, NormalisingATinyVectorGivesZero) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    // The limit applies to the length, not to single components: three components of 0.000005 give
    // 0.000005 * sqrt(3) = 0.0000087, which is still below 0.00001.
    const Case cases[] = {
        {{0.000009f, 0.f, 0.f}, Vector3::zero()},
        {{0.000005f, 0.000005f, 0.000005f}, Vector3::zero()},  // length 0.0000087
        {{0.00002f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {{0.f, -3.f, 4.f}, {0.f, -0.6f, 0.8f}},
        {Vector3::zero(), Vector3::zero()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(c.v.normalized(), c.expected)) << c.v.toString(6);
        // The in-place and the copying version must agree to the last bit, so callers can swap one
        // for the other.
        Vector3 inPlace = c.v;
        inPlace.normalize();
        EXPECT_TRUE(inPlace.exactlyEquals(c.v.normalized()));
    }
    EXPECT_TRUE(near(Vector2(0.000009f, 0.f).normalized(), Vector2::zero()));
    EXPECT_TRUE(near(Vector2(0.f, 0.00002f).normalized(), Vector2::up()));
    EXPECT_TRUE(Vector4(0.000009f, 0.f, 0.f, 0.f).normalized().exactlyEquals(Vector4::zero()));
    EXPECT_NEAR(Vector4(1.f, 1.f, 1.f, 1.f).normalized().magnitude(), 1.f, 1e-6f);
}

TEST(Vector, EqualityMeansCloserThanOneHundredThousandth) {
    const Vector3 a(1.f, 2.f, 3.f);
    EXPECT_TRUE(a == a + Vector3(0.000009f, 0.f, 0.f));
    EXPECT_FALSE(a == a + Vector3(0.000011f, 0.f, 0.f));
    EXPECT_TRUE(a == a + Vector3(0.000005f, 0.000005f, 0.000005f));   // 0.0000087 apart
    // Each component differs by less than the limit, yet the distance 0.000006 * sqrt(3) =
    // 0.0000104 is over it, so a comparison per component would fail here.
    EXPECT_FALSE(a == a + Vector3(0.000006f, 0.000006f, 0.000006f));  // 0.0000104 apart
    EXPECT_TRUE(a != Vector3(1.f, 2.f, 3.1f));
    EXPECT_TRUE(Vector2(1.f, 2.f) == Vector2(1.000009f, 2.f));
    EXPECT_FALSE(Vector2(1.f, 2.f) == Vector2(1.000011f, 2.f));
    // Floats near 4 are about 0.0000005 apart, fine enough for 4.000009 and 4.000011 to stay on
    // their own sides of the limit.
    EXPECT_TRUE(Vector4(1.f, 2.f, 3.f, 4.f) == Vector4(1.f, 2.f, 3.f, 4.000009f));
    EXPECT_FALSE(Vector4(1.f, 2.f, 3.f, 4.f) == Vector4(1.f, 2.f, 3.f, 4.000011f));
}

TEST(Vector, ExactlyEqualsComparesBits) {
    const Vector3 a(1.f, 2.f, 3.f);
    // The next float after 1 is about 0.00000012 away, far inside the tolerance of == but
    // different in its bits.
    const Vector3 b(std::nextafter(1.f, 2.f), 2.f, 3.f);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.exactlyEquals(b));
    EXPECT_TRUE(a.exactlyEquals(Vector3(1.f, 2.f, 3.f)));
    // The two zeros compare equal as floats and differ only in the sign bit, which tells a bit
    // comparison from a numeric one.
    EXPECT_FALSE(Vector3(0.f, 0.f, 0.f).exactlyEquals(Vector3(-0.f, 0.f, 0.f)));
    EXPECT_FALSE(Vector2(1.f, 2.f).exactlyEquals(Vector2(1.f, std::nextafter(2.f, 3.f))));
    EXPECT_TRUE(Vector2(1.f, 2.f).exactlyEquals(Vector2(1.f, 2.f)));
}

TEST(Vector, IndexIsChecked) {
    Vector3 v(1.f, 2.f, 3.f);
    v[2] = 9.f;
    EXPECT_EQ(v.z, 9.f);
    // The cast selects the const overload of the index operator, which a non-const v would not
    // reach.
    EXPECT_EQ(static_cast<const Vector3&>(v)[1], 2.f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    Vector2 w;
    EXPECT_THROW(w[2], std::out_of_range);
    Vector4 q;
    EXPECT_NO_THROW(q[3]);
    EXPECT_THROW(q[4], std::out_of_range);
}

TEST(Vector, ConversionsBetweenSizes) {
    // The initialisation from a Vector2 relies on an implicit conversion, which fills z with 0.
    Vector3 fromTwo = Vector2(1.f, 2.f);
    EXPECT_TRUE(fromTwo.exactlyEquals(Vector3(1.f, 2.f, 0.f)));
    EXPECT_TRUE(Vector2::from(Vector3(1.f, 2.f, 3.f)).exactlyEquals(Vector2(1.f, 2.f)));
    // Mixed arithmetic widens to 3D.
    EXPECT_TRUE((Vector3(0.f, 0.f, 5.f) + Vector2(1.f, 2.f)).exactlyEquals(Vector3(1.f, 2.f, 5.f)));
    // Widening sets w to 0, not to 1 as a homogeneous point would need.
    Vector4 fromThree = Vector3(1.f, 2.f, 3.f);
    EXPECT_TRUE(fromThree.exactlyEquals(Vector4(1.f, 2.f, 3.f, 0.f)));
    EXPECT_TRUE(Vector4(1.f, 2.f, 3.f, 4.f).xyz().exactlyEquals(Vector3(1.f, 2.f, 3.f)));
}

TEST(Vector, AngleIsUnsignedAndNeverNaN) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // For parallel vectors, rounding can push the computed cosine slightly past 1 or -1, where
    // acos returns NaN. The uneven components such as 0.1, 0.2 and 0.3 are there to provoke this,
    // and a zero vector, which has no direction, must give 0.
    const Case cases[] = {
        {{1.f, 1.f, 1.f}, {2.f, 2.f, 2.f}, 0.f},
        {{0.1f, 0.2f, 0.3f}, {0.3f, 0.6f, 0.9f}, 0.f},
        {{3.f, -7.f, 11.f}, {3.f, -7.f, 11.f}, 0.f},
        {{1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, 180.f},
        {{0.1f, 0.2f, 0.3f}, {-0.3f, -0.6f, -0.9f}, 180.f},
        {Vector3::right(), Vector3::up(), 90.f},
        {Vector3::right(), {1.f, 1.f, 0.f}, 45.f},
        {Vector3::zero(), Vector3::up(), 0.f},
    };
    for (const Case& c : cases) {
        float a = Vector3::angle(c.from, c.to);
        EXPECT_FALSE(std::isnan(a)) << c.from.toString() << c.to.toString();
        EXPECT_NEAR(a, c.degrees, 1e-3f) << c.from.toString() << c.to.toString();
    }
    // Stricter than the loop: these parallel vectors must give exactly 0, without a small leftover
    // angle.
    EXPECT_EQ(Vector3::angle({1.f, 1.f, 1.f}, {2.f, 2.f, 2.f}), 0.f);
    // Right to down is a clockwise quarter turn, yet the unsigned angle is 90 and not -90.
    EXPECT_NEAR(Vector2::angle({1.f, 0.f}, {0.f, -1.f}), 90.f, 1e-4f);
    EXPECT_EQ(Vector2::angle({1.f, 2.f}, {2.f, 4.f}), 0.f);
}

TEST(Vector, SignedAngleFollowsTheAxisAndCountsZeroPositive) {
    struct Case {
        Vector3 from, to, axis;
        float degrees;
    };
    const Case cases[] = {
        // cross(right, up) = forward, so the turn right -> up is positive about forward.
        {Vector3::right(), Vector3::up(), Vector3::forward(), 90.f},
        {Vector3::right(), Vector3::up(), Vector3::back(), -90.f},
        {Vector3::up(), Vector3::right(), Vector3::forward(), -90.f},
        // A turn about y taking +z to +x is positive about up.
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90.f},
        {Vector3::right(), Vector3::right(), Vector3::forward(), 0.f},
        {Vector3::right(), Vector3::left(), Vector3::forward(), 180.f},
        // An axis in the plane of the vectors still gives the unsigned angle, positive.
        {Vector3::right(), Vector3::up(), Vector3::right(), 90.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::signedAngle(c.from, c.to, c.axis), c.degrees, 1e-4f)
            << c.from.toString() << c.to.toString() << c.axis.toString();
    // EXPECT_NEAR accepts -0 as 0, so the sign bit is checked separately.
    EXPECT_FALSE(std::signbit(Vector3::signedAngle(Vector3::up(), Vector3::up(), Vector3::forward())));

    EXPECT_NEAR(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.f, 1e-4f);
    EXPECT_NEAR(Vector2::signedAngle(Vector2::up(), Vector2::right()), -90.f, 1e-4f);
    // The target lies just below the negative x axis, so the cross product is negative and the
    // angle is about -179.994, within 0.01 of -180.
    EXPECT_NEAR(Vector2::signedAngle(Vector2::right(), {-1.f, -0.0001f}), -180.f, 0.01f);
    EXPECT_FALSE(std::signbit(Vector2::signedAngle(Vector2::up(), Vector2::up())));
}

TEST(Vector, MoveTowardsStopsExactlyOnTarget) {
    const Vector3 target(1.f, 2.f, 2.f);  // 3 away from the origin
    // The direction is (1, 2, 2) / 3, so a step of 1 covers a third of each component.
    EXPECT_TRUE(near(Vector3::moveTowards(Vector3::zero(), target, 1.f), {1.f / 3.f, 2.f / 3.f, 2.f / 3.f}));
    // A step equal to the remaining distance counts as arrival and returns the target itself, with
    // no rounding from scaling a direction.
    EXPECT_TRUE(Vector3::moveTowards(Vector3::zero(), target, 3.f).exactlyEquals(target));
    EXPECT_TRUE(Vector3::moveTowards(Vector3::zero(), target, 5.f).exactlyEquals(target));
    // With no distance left there is no direction to divide out, so this must return the target
    // rather than NaN.
    EXPECT_TRUE(Vector3::moveTowards(target, target, 0.f).exactlyEquals(target));
    Vector3 p;
    int steps = 0;
    // The limit of 100 steps turns a movement that circles or falls short of the target into a
    // failed count instead of an endless loop.
    while (!p.exactlyEquals(target) && steps < 100) {
        p = Vector3::moveTowards(p, target, 0.7f);
        ++steps;
    }
    // Four steps cover 2.8 of the 3 units; the fifth has only 0.2 left, less than 0.7, and lands
    // on the target.
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(Vector2::moveTowards({0.f, 0.f}, {3.f, 4.f}, 6.f).exactlyEquals({3.f, 4.f}));
    EXPECT_TRUE(near(Vector2::moveTowards({0.f, 0.f}, {3.f, 4.f}, 1.f), {0.6f, 0.8f}));
    EXPECT_TRUE(Vector4::moveTowards({}, {0.f, 0.f, 0.f, 2.f}, 2.f).exactlyEquals({0.f, 0.f, 0.f, 2.f}));
}

TEST(Vector, InterpolationAndLengthHelpers) {
    const Vector3 a(1.f, 0.f, 0.f), b(3.f, 4.f, 0.f);
    EXPECT_TRUE(near(Vector3::lerp(a, b, 0.5f), {2.f, 2.f, 0.f}));
    // A factor outside 0..1 is clamped, and the end point must come back bit for bit.
    EXPECT_TRUE(Vector3::lerp(a, b, 2.f).exactlyEquals(b));
    EXPECT_TRUE(Vector3::lerp(a, b, -1.f).exactlyEquals(a));
    // Without clamping the line continues past b: 1 + 2 * 2 = 5 and 0 + 4 * 2 = 8.
    EXPECT_TRUE(near(Vector3::lerpUnclamped(a, b, 2.f), {5.f, 8.f, 0.f}));
    // The length is 5, so a limit of 2.5 halves each component; a vector already within its limit
    // stays untouched in the next check.
    EXPECT_TRUE(near(Vector3::clampMagnitude({0.f, 3.f, 4.f}, 2.5f), {0.f, 1.5f, 2.f}));
    EXPECT_TRUE(Vector3::clampMagnitude({0.f, 3.f, 4.f}, 6.f).exactlyEquals({0.f, 3.f, 4.f}));
    EXPECT_FLOAT_EQ(Vector3::distance(a, b), std::sqrt(20.f));
    EXPECT_FLOAT_EQ(Vector3(2.f, 3.f, 6.f).magnitude(), 7.f);
    EXPECT_TRUE(Vector3::min({1.f, 5.f, -2.f}, {3.f, 0.f, -1.f}).exactlyEquals({1.f, 0.f, -2.f}));
    EXPECT_TRUE(Vector3::max({1.f, 5.f, -2.f}, {3.f, 0.f, -1.f}).exactlyEquals({3.f, 5.f, -1.f}));
    EXPECT_TRUE(Vector3::scale({1.f, 2.f, 3.f}, {2.f, 3.f, 4.f}).exactlyEquals({2.f, 6.f, 12.f}));
    // The static scale returns a new vector, while the member of the same name changes the vector
    // it is called on.
    Vector3 s(1.f, 2.f, 3.f);
    s.scale({2.f, 3.f, 4.f});
    EXPECT_TRUE(s.exactlyEquals({2.f, 6.f, 12.f}));
    // These products fix the handedness that the signed angles depend on: x cross y is +z, and y
    // cross z is +x.
    EXPECT_TRUE(Vector3::cross(Vector3::right(), Vector3::up()).exactlyEquals(Vector3::forward()));
    EXPECT_TRUE(Vector3::cross(Vector3::up(), Vector3::forward()).exactlyEquals(Vector3::right()));
    EXPECT_TRUE(near(Vector2::lerp({0.f, 0.f}, {2.f, 4.f}, 0.25f), {0.5f, 1.f}));
}

TEST(Vector, SlerpTurnsTheDirectionAndLerpsTheLength) {
    struct Case {
        const char* what;
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    const float h = std::sqrt(0.5f);
    // Direction and length are blended separately: from length 2 to length 4, halfway gives a 45
    // degree turn with length 3, hence (h, h, 0) * 3. A zero side has no direction, and equal
    // directions have an angle whose sine is 0, so neither can use the plain sine weights. The
    // last case turns by 0.001 of 0.003 radians, where that sine is close to 0.
    const Case cases[] = {
        {"a quarter turn halfway", {1, 0, 0}, {0, 0, 1}, 0.5f, {h, 0, h}},
        {"length goes linearly", {2, 0, 0}, {0, 4, 0}, 0.5f, Vector3(h, h, 0) * 3.f},
        {"t below 0 is 0", {1, 0, 0}, {0, 1, 0}, -1.f, {1, 0, 0}},
        {"t above 1 is 1", {1, 0, 0}, {0, 1, 0}, 2.f, {0, 1, 0}},
        {"a zero side is a lerp", {0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},
        {"same direction", {0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},
        {"a third of a small turn",
         {1, 0, 0},
         {std::cos(0.003f), std::sin(0.003f), 0},
         1.f / 3.f,
         {std::cos(0.001f), std::sin(0.001f), 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Vector3::slerp(c.a, c.b, c.t), c.expected, 1e-5f)) << c.what;
    }
    // Opposite directions still turn (through some right angle), never through zero length.
    Vector3 mid = Vector3::slerp({0, 0, 2}, {0, 0, -2}, 0.5f);
    // Any perpendicular direction is accepted: only the kept length of 2 and the zero z are
    // checked, because opposite vectors do not define a plane to turn in.
    EXPECT_NEAR(mid.magnitude(), 2.f, 1e-5f);
    EXPECT_NEAR(mid.z, 0.f, 1e-5f);
    // A factor of 2 doubles the 90 degree turn to 180 degrees, which ends at -x.
    Vector3 past = Vector3::slerpUnclamped({1, 0, 0}, {0, 1, 0}, 2.f);
    EXPECT_TRUE(near(past, {-1, 0, 0}, 1e-5f)) << "unclamped keeps turning";
}

TEST(Vector, ProjectionAndReflection) {
    // The axis need not have unit length: the dot product 4 over the squared length 4 is 1, which
    // gives the axis itself.
    EXPECT_TRUE(near(Vector3::project({1.f, 2.f, 3.f}, {0.f, 2.f, 0.f}), {0.f, 2.f, 0.f}));
    EXPECT_TRUE(near(Vector3::project({1.f, 1.f, 0.f}, {1.f, 0.f, 0.f}), {1.f, 0.f, 0.f}));
    // Projecting onto a zero axis would divide by its squared length of 0, so the result must be
    // zero instead.
    EXPECT_TRUE(Vector3::project({1.f, 2.f, 3.f}, Vector3::zero()).exactlyEquals(Vector3::zero()));
    EXPECT_TRUE(near(Vector3::projectOnPlane({1.f, 2.f, 3.f}, {0.f, 5.f, 0.f}), {1.f, 0.f, 3.f}));
    // The dot product with the normal is -1, so twice the normal is added: (1, -1, 0) + (0, 2, 0).
    EXPECT_TRUE(near(Vector3::reflect({1.f, -1.f, 0.f}, Vector3::up()), {1.f, 1.f, 0.f}));
    EXPECT_TRUE(near(Vector2::reflect({1.f, -1.f}, Vector2::up()), {1.f, 1.f}));
}

TEST(Vector, TextHasOneDecimalWithHalvesAwayFromZero) {
    // The value -2.25 is an exact tie and must round away from zero, where rounding to even would
    // give -2.2. The float 0.35f is stored slightly below 0.35, yet it must still print as 0.4.
    EXPECT_EQ(Vector3(1.f, -2.25f, 0.35f).toString(), "(1.0, -2.3, 0.4)");
    // A value that rounds to zero loses its sign: -0.04 prints as 0.0, not -0.0.
    EXPECT_EQ(Vector3(0.04f, -0.04f, 0.05f).toString(), "(0.0, 0.0, 0.1)");
    EXPECT_EQ(Vector2(10.f, -0.5f).toString(), "(10.0, -0.5)");
    EXPECT_EQ(Vector2(0.25f, -0.25f).toString(), "(0.3, -0.3)");
    EXPECT_EQ(Vector4(1.f, 2.f, 3.f, 4.f).toString(), "(1.0, 2.0, 3.0, 4.0)");
    EXPECT_EQ(Vector3(1.f, 2.f, 3.f).toString(2), "(1.00, 2.00, 3.00)");
}

}  // namespace
}  // namespace engine

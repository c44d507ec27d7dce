/*
 * Pins down the scalar helpers where plain C++ arithmetic would surprise a caller: halves in
 * rounding, casts of values too big for an int, the sign of zero, equal interpolation ends and
 * angles across 360. Tests mostly run a table or a row of direct calls with expected values worked
 * out by hand. Exact comparison is used where the result must be exact, and a tolerance where the
 * arithmetic may round.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float v;
        int expected;
    };
    // 0.49999997f is the largest float below one half, and adding 0.5 in float gives exactly 1, so
    // rounding by floor(v + 0.5) would return 1. The same trick turns 8388609 into 8388610,
    // because floats of that size have no room for a fraction.
    const Case cases[] = {{0.5f, 0},          {1.5f, 2},   {2.5f, 2},           {3.5f, 4},   {-0.5f, 0},
                          {-1.5f, -2},        {-2.5f, -2}, {2.6f, 3},           {-2.6f, -3}, {0.49999997f, 0},
                          {1e9f, 1000000000}, {-7.0f, -7}, {8388609.f, 8388609}};
    for (const Case& c : cases) {
        EXPECT_EQ(mathf::roundToInt(c.v), c.expected) << c.v;
        EXPECT_EQ(mathf::round(c.v), static_cast<float>(c.expected)) << c.v;
    }
}

// In float, 2.675f * 100 becomes exactly 267.5, which goes to the even 268 and yields 2.68. In
// double the product stays just below the half and yields 2.67.
TEST(Mathf, RoundToDecimalsScalesInDouble) {
    // 2.675f is stored as 2.67499995..., so it rounds down; 0.125 is an exact half and goes to even.
    EXPECT_FLOAT_EQ(mathf::roundTo(2.675f, 2), 2.67f);
    EXPECT_FLOAT_EQ(mathf::roundTo(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(mathf::roundTo(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(mathf::roundTo(2.5f, 0), 2.f);
    EXPECT_FLOAT_EQ(mathf::roundTo(-1.23456f, 3), -1.235f);
    // Negative decimals round left of the point: 1250 / 100 = 12.5 goes to the even 12, giving
    // 1200.
    EXPECT_FLOAT_EQ(mathf::roundTo(1250.f, -2), 1200.f);
}

TEST(Mathf, IntConversionsSaturateAndNeverHitUndefinedCasts) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // NaN has no nearest int, so it is given the fixed result 0.
    EXPECT_EQ(mathf::toIntSaturating(std::nan("")), 0);
    EXPECT_EQ(mathf::toIntSaturating(kInf), kMax);
    EXPECT_EQ(mathf::toIntSaturating(-kInf), kMin);
    EXPECT_EQ(mathf::toIntSaturating(3e9), kMax);
    EXPECT_EQ(mathf::toIntSaturating(-3e9), kMin);
    // Still inside the int range once its fraction is cut, so the clamp must not take it up to the
    // maximum.
    EXPECT_EQ(mathf::toIntSaturating(2147483646.9), 2147483646);
    EXPECT_EQ(mathf::toIntSaturating(2.9), 2);
    EXPECT_EQ(mathf::toIntSaturating(-2.9), -2);

    EXPECT_EQ(mathf::floorToInt(-2.5f), -3);
    EXPECT_EQ(mathf::ceilToInt(-2.5f), -2);
    EXPECT_EQ(mathf::truncToInt(-2.5f), -2);
    EXPECT_EQ(mathf::truncToInt(2.5f), 2);
    // The float wrappers keep the same rules for NaN and out-of-range input as the saturating
    // cast.
    EXPECT_EQ(mathf::floorToInt(kNaN), 0);
    EXPECT_EQ(mathf::roundToInt(kNaN), 0);
    EXPECT_EQ(mathf::roundToInt(kInf), kMax);
    EXPECT_EQ(mathf::ceilToInt(-1e20f), kMin);
}

TEST(Mathf, SignTreatsZeroAsPositiveUnlessAskedNotTo) {
    EXPECT_EQ(mathf::sign(0.f), 1.f);
    EXPECT_EQ(mathf::sign(-0.f), 1.f);
    EXPECT_EQ(mathf::sign(-3.f), -1.f);
    EXPECT_EQ(mathf::signZero(0.f), 0.f);
    EXPECT_EQ(mathf::signZero(-0.f), 0.f);
    EXPECT_EQ(mathf::signZero(2.f), 1.f);
    EXPECT_EQ(mathf::signZero(-2.f), -1.f);
}

TEST(Mathf, InterpolationClampsWhereNamed) {
    EXPECT_EQ(mathf::lerp(2.f, 4.f, 0.5f), 3.f);
    // t is clamped to 0..1 before use, so 2 acts as 1; the unclamped form runs on to 2 + 2 * 2 =
    // 6.
    EXPECT_EQ(mathf::lerp(2.f, 4.f, 2.f), 4.f);
    EXPECT_EQ(mathf::lerp(2.f, 4.f, -1.f), 2.f);
    EXPECT_EQ(mathf::lerpUnclamped(2.f, 4.f, 2.f), 6.f);
    EXPECT_EQ(mathf::inverseLerp(2.f, 4.f, 3.f), 0.5f);
    EXPECT_EQ(mathf::inverseLerp(2.f, 4.f, 9.f), 1.f);
    // Equal ends would divide zero by zero; the result is 0 instead of NaN.
    EXPECT_EQ(mathf::inverseLerp(2.f, 2.f, 2.f), 0.f);
    EXPECT_EQ(mathf::smoothStep(1.f, 3.f, 0.f), 1.f);
    EXPECT_EQ(mathf::smoothStep(1.f, 3.f, 0.5f), 2.f);
    EXPECT_EQ(mathf::smoothStep(1.f, 3.f, 7.f), 3.f);
    EXPECT_LT(mathf::smoothStep(0.f, 1.f, 0.25f), 0.25f);  // eases in
    EXPECT_EQ(mathf::clamp(5, 0, 3), 3);
    EXPECT_EQ(mathf::clamp(-5, 0, 3), 0);
    EXPECT_EQ(mathf::clamp01(1.5f), 1.f);
}

TEST(Mathf, MoveTowardsStopsExactlyOnTarget) {
    EXPECT_EQ(mathf::moveTowards(0.f, 1.f, 0.3f), 0.3f);
    EXPECT_EQ(mathf::moveTowards(0.f, -1.f, 0.3f), -0.3f);
    // The remaining 0.1 is less than the step, so the target itself is returned rather than 1.2.
    EXPECT_EQ(mathf::moveTowards(0.9f, 1.f, 0.3f), 1.f);
    float v = 0.f;
    int steps = 0;
    // The loop compares floats exactly, which works because 0.25 and 1.75 have exact binary forms.
    // The limit of 100 ends the test if the target is never hit.
    while (v != 1.75f && steps < 100) {
        v = mathf::moveTowards(v, 1.75f, 0.25f);
        ++steps;
    }
    EXPECT_EQ(v, 1.75f);
    EXPECT_EQ(steps, 7);
}

TEST(Mathf, AnglesWrapTheShortWayRound) {
    struct Case {
        float a, b, delta;
    };
    // A half turn reads as +180, never -180, in these rows. From 720 to 45 the raw difference is
    // -675, and adding two turns gives 45.
    const Case cases[] = {{350.f, 10.f, 20.f}, {10.f, 350.f, -20.f}, {0.f, 180.f, 180.f},
                          {0.f, 540.f, 180.f}, {-90.f, 90.f, 180.f}, {720.f, 45.f, 45.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(mathf::deltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
    // The result is the start plus a share of the short turn and is not wrapped: 350 + 0.5 * 20 =
    // 360, not 0.
    EXPECT_NEAR(mathf::lerpAngle(350.f, 10.f, 0.5f), 360.f, 1e-4f);
    EXPECT_NEAR(mathf::lerpAngle(10.f, 350.f, 0.25f), 5.f, 1e-4f);
    // t is clamped to 1, so this is the full turn of -20 from 10.
    EXPECT_NEAR(mathf::lerpAngle(10.f, 350.f, 3.f), -10.f, 1e-4f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_NEAR(mathf::repeat(7.f, 3.f), 1.f, 1e-6f);
    // Negative input wraps up into the range, where std::fmod would return -1.
    EXPECT_NEAR(mathf::repeat(-1.f, 3.f), 2.f, 1e-6f);
    EXPECT_NEAR(mathf::repeat(3.f, 3.f), 0.f, 1e-6f);
    EXPECT_NEAR(mathf::pingPong(1.f, 2.f), 1.f, 1e-6f);
    // The value runs up to 2 and back down, so 3 is one past the turn and reads 1, and 4.5 is half
    // a unit into the next cycle.
    EXPECT_NEAR(mathf::pingPong(3.f, 2.f), 1.f, 1e-6f);
    EXPECT_NEAR(mathf::pingPong(4.5f, 2.f), 0.5f, 1e-6f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(mathf::approximately(1.f, 1.0000001f));
    EXPECT_FALSE(mathf::approximately(1.f, 1.00001f));
    EXPECT_TRUE(mathf::approximately(0.f, mathf::Epsilon));
    // The tolerance grows with the size of the operands: a gap of 0.5 passes at a million, while
    // 1e-30 still differs from zero.
    EXPECT_TRUE(mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(mathf::approximately(0.f, 1e-30f));
    EXPECT_GT(mathf::Epsilon, 0.f);
    // Epsilon lies below the smallest normal float, so it is a subnormal number and would read as
    // zero where the processor flushes those.
    EXPECT_LT(mathf::Epsilon, std::numeric_limits<float>::min());
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_FALSE(mathf::isPowerOfTwo(0));
    EXPECT_TRUE(mathf::isPowerOfTwo(1));
    EXPECT_TRUE(mathf::isPowerOfTwo(64));
    EXPECT_FALSE(mathf::isPowerOfTwo(96));
    EXPECT_FALSE(mathf::isPowerOfTwo(-64));
    // Ties go up: 6 is equally far from 4 and 8 and gives 8, and 1536 gives 2048 while 1535 gives
    // 1024. Input below 1 gives 1. The largest int is nearest to 2^31, which does not fit, so the
    // result stops at 2^30.
    const int cases[][2] = {{-5, 1},
                            {0, 1},
                            {1, 1},
                            {3, 4},
                            {5, 4},
                            {6, 8},
                            {7, 8},
                            {1000, 1024},
                            {1536, 2048},
                            {1535, 1024},
                            {2147483647, 1 << 30}};
    for (const auto& c : cases) EXPECT_EQ(mathf::closestPowerOfTwo(c[0]), c[1]) << c[0];
    EXPECT_EQ(mathf::nextPowerOfTwo(1000), 1024);
    EXPECT_EQ(mathf::nextPowerOfTwo(1024), 1024);
}

}  // namespace
}  // namespace engine

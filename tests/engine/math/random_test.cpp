/*
 * Checks the random generator through its results alone: repeatable streams, bounds, and averages
 * over many draws. Each test seeds a Random of its own, so the statistical checks see the same
 * numbers on every run and a failure can be repeated. The generator behind random() is shared
 * state that outlives a test, so the test using it reseeds it before comparing.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// A mixed stream of draws, so every kind of draw is covered by the same-seed check.
std::vector<float> draws(Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        // Integers are stored as floats so one vector can hold the whole mix; values from -100 to
        // 99 convert exactly, so comparing the vectors loses nothing.
        out.push_back(static_cast<float>(r.range(-100, 100)));
        out.push_back(r.range(-2.f, 3.f));
        out.push_back(r.value());
        out.push_back(r.onUnitSphere().x);
        out.push_back(r.rotation().w);
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<float> first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    // The first run has already advanced a, so the last comparison holds only if seeding discards
    // that progress completely.
    a.seed(42);
    EXPECT_EQ(first, draws(a));
    // A default-constructed generator must match one seeded with 0.
    Random d;
    Random e(0);
    EXPECT_EQ(d.nextUInt(), e.nextUInt());
}

TEST(Random, TheSharedGeneratorCanBeReseeded) {
    random().seed(7);
    Random local(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random().nextUInt(), local.nextUInt());
    EXPECT_EQ(&random(), &random());
}

TEST(Random, IntegerRangesExcludeTheMaximum) {
    Random r(1);
    int counts[5] = {};
    for (int i = 0; i < 10000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // Shifts -2..2 to the indexes 0..4; the assertions above keep the index inside the array.
        ++counts[v + 2];
    }
    // Roughly uniform: each of the five values near 2000.
    for (int c : counts) {
        EXPECT_GT(c, 1800);
        EXPECT_LT(c, 2200);
    }
    bool sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        int v = r.rangeInclusive(0, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        sawMax = sawMax || v == 2;
    }
    EXPECT_TRUE(sawMax);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span of all ints is 2^32 values, which overflows a 32-bit width computed as max -
        // min + 1. Seeing both signs shows that the draw does not collapse to one end.
        int v = r.rangeInclusive(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, MaximumAtOrBelowMinimumGivesMinimum) {
    Random r(3);
    const int cases[][2] = {{5, 5}, {5, 2}, {-1, -10}, {std::numeric_limits<int>::max(), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(r.range(c[0], c[1]), c[0]);
        EXPECT_EQ(r.rangeInclusive(c[0], c[1]), c[0]);
    }
    EXPECT_EQ(r.range(4, 5), 4);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, RealRangesStayWithinBothEnds) {
    Random r(9);
    struct Case {
        float lo, hi;
    };
    const Case cases[] = {{0.f, 1.f}, {0.1f, 0.7f}, {-1e30f, 1e30f}, {5.f, -5.f}, {1e-7f, 2e-7f}};
    for (const Case& c : cases) {
        // The {5, -5} case passes its ends in reverse, so the bounds are sorted before checking.
        float lo = std::fmin(c.lo, c.hi), hi = std::fmax(c.lo, c.hi);
        double sum = 0.0;
        for (int i = 0; i < 20000; ++i) {
            float v = c.lo == 0.f && c.hi == 1.f ? r.value() : r.range(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sum += v;
        }
        // The mean sits near the middle (catches draws stuck at one end).
        double mid = (static_cast<double>(lo) + hi) / 2.0, span = static_cast<double>(hi) - lo;
        // The tolerance is 2% of the span: for {5, -5} the mean must lie within 0.2 of 0.
        EXPECT_NEAR(sum / 20000.0, mid, span * 0.02) << c.lo << ".." << c.hi;
    }
}

TEST(Random, GeometricDraws) {
    Random r(11);
    bool outsideHalf = false;
    for (int i = 0; i < 2000; ++i) {
        Vector2 c = r.insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.f);
        Vector3 s = r.insideUnitSphere();
        ASSERT_LE(s.sqrMagnitude(), 1.f);
        outsideHalf = outsideHalf || s.magnitude() > 0.5f;
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.f, 1e-6f);
        Quaternion q = r.rotation();
        ASSERT_NEAR(Quaternion::dot(q, q), 1.f, 1e-6f);
    }
    EXPECT_TRUE(outsideHalf);
    // Directions cover the sphere evenly: the mean of many is near the centre.
    Vector3 sum;
    for (int i = 0; i < 20000; ++i) sum += r.onUnitSphere();
    // Opposite directions cancel in the sum, so a bias towards one side would show as a mean
    // longer than 0.03.
    EXPECT_LT((sum / 20000.f).magnitude(), 0.03f);
    Vector3 turned;
    for (int i = 0; i < 20000; ++i) turned += r.rotation() * Vector3::forward();
    EXPECT_LT((turned / 20000.f).magnitude(), 0.03f);
}

}  // namespace
}  // namespace engine

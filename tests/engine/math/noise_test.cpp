/*
 * Checks the noise function by its properties rather than by stored samples: exact midpoint on
 * whole coordinates, output within 0 to 1, small change for a small step and a period of 256.
 */
#include "engine/math/noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(PerlinNoise, IsOneHalfOnTheLattice) {
    // At whole coordinates the gradient terms cancel out, which leaves the midpoint exactly.
    const float points[][2] = {{0.f, 0.f},     {1.f, 0.f},        {-3.f, 7.f},
                               {255.f, 256.f}, {1000.f, -1000.f}, {-1.f, -1.f}};
    for (const auto& p : points) EXPECT_EQ(perlinNoise(p[0], p[1]), 0.5f) << p[0] << ", " << p[1];
    EXPECT_EQ(perlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.f), 0.5f);
}

TEST(PerlinNoise, StaysWithinZeroToOneAndVaries) {
    // Each starts at the opposite end, so the first sample replaces both.
    float lo = 1.f, hi = 0.f;
    // Steps of 0.05 hit the half-integer cell centres, where the extremes lie.
    for (int i = -200; i <= 200; ++i) {
        for (int j = -200; j <= 200; ++j) {
            float n = perlinNoise(i * 0.05f, j * 0.05f);
            ASSERT_GE(n, 0.f) << i << ", " << j;
            ASSERT_LE(n, 1.f) << i << ", " << j;
            lo = std::fmin(lo, n);
            hi = std::fmax(hi, n);
        }
    }
    // A constant 0.5 would pass the range checks above; this demands a real spread.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(PerlinNoise, IsSmoothDeterministicAndRepeatsEvery256) {
    for (int i = 0; i < 200; ++i) {
        float x = -20.f + i * 0.37f, y = 13.f - i * 0.23f;
        float n = perlinNoise(x, y);
        EXPECT_EQ(n, perlinNoise(x, y));
        EXPECT_LT(std::fabs(perlinNoise(x + 0.001f, y) - n), 0.005f) << x << ", " << y;
        EXPECT_LT(std::fabs(perlinNoise(x, y + 0.001f) - n), 0.005f) << x << ", " << y;
        // Adding 256 costs x some low bits, so the repeat is close but not exact.
        EXPECT_NEAR(perlinNoise(x + 256.f, y), n, 1e-4f) << x << ", " << y;
    }
    EXPECT_NE(perlinNoise(0.3f, 0.7f), perlinNoise(0.7f, 0.3f));
}

}  // namespace
}  // namespace engine

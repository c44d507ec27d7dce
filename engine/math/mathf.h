#pragma once

#include <limits>

namespace engine::mathf {

constexpr float Deg2Rad = 0.017453292f;
constexpr float Rad2Deg = 57.29578f;
// The smallest positive (subnormal) float, not the smallest normal one.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
constexpr float PI = 3.14159274f;
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

float clamp(float v, float lo, float hi);
int clamp(int v, int lo, int hi);
float clamp01(float v);

// a + (b - a) * clamp01(t)
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);
// Steps by at most maxDelta and lands exactly on target.
float moveTowards(float current, float target, float maxDelta);
// Shortest signed difference in degrees, in (-180, 180].
float deltaAngle(float current, float target);
// Interpolates along the shortest way round, t clamped.
float lerpAngle(float a, float b, float t);
// Wraps t into [0, length].
float repeat(float t, float length);
// Bounces t between 0 and length.
float pingPong(float t, float length);
// Hermite ease between from and to, t clamped.
float smoothStep(float from, float to, float t);
// Equal within a relative tolerance of 1e-6 (with a tiny absolute floor).
bool approximately(float a, float b);

// 1 for v >= 0 (also for zero), else -1.
float sign(float v);
// 0 for zero, else 1 or -1.
float signZero(float v);

// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
float round(float v);
int roundToInt(float v);
// Scales by 10^decimals, rounds halves to even and scales back, computed in double.
float roundTo(float v, int decimals);
int floorToInt(float v);
int ceilToInt(float v);
int truncToInt(float v);
// Truncates toward zero, saturating at the int range; NaN gives 0 (a plain cast is undefined there).
int toIntSaturating(double v);

float abs(float v);
float min(float a, float b);
float max(float a, float b);
float floor(float v);
float ceil(float v);
float pow(float v, float p);
float sqrt(float v);
float sin(float radians);
float cos(float radians);
float tan(float radians);
float asin(float v);
float acos(float v);
float atan(float v);
float atan2(float y, float x);

bool isPowerOfTwo(int v);
// Nearest power of two; ties go up (3 -> 4), values below 1 give 1, large values stop at 2^30.
int closestPowerOfTwo(int v);
// Smallest power of two >= v; values below 1 give 1, large values stop at 2^30.
int nextPowerOfTwo(int v);

}  // namespace engine::mathf

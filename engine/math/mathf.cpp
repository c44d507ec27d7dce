/*
 * Scalar float helpers without state, built on a few shared steps. Interpolation limits its
 * parameter through clamp01, the angle functions and pingPong wrap through repeat, and the
 * rounding functions work in double through one half-to-even routine. Conversions from float to
 * int end in toIntSaturating, so they agree on NaN and out-of-range values.
 */
#include "engine/math/mathf.h"

#include <cmath>

namespace engine::mathf {

namespace {

// Exact for every float: v - floor(v) cannot lose bits in double.
double roundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double down = std::floor(v);
    double diff = v - down;
    if (diff > 0.5) return down + 1.0;
    if (diff < 0.5) return down;
    // A tie takes whichever neighbour is even: 2.5 has down 2 and stays there, 3.5 has down 3 and
    // goes to 4.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

}  // namespace

// NaN fails both comparisons and comes back unchanged.
float clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

int clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float clamp01(float v) {
    return clamp(v, 0.f, 1.f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Works for a falling range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25. Equal ends
// return early to avoid dividing by zero.
float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.f;
    return clamp01((v - a) / (b - a));
}

// From 0 towards 10 by 3 gives 3; from 8 the remaining 2 is within reach, so the target itself is
// returned and steps cannot overshoot. A negative maxDelta moves away.
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// floor, unlike fmod, wraps negative input upwards: -30 over 360 gives 330. The clamp catches
// rounding that lands just outside the range. A zero length gives NaN.
float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.f, length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

// The result is not wrapped: from 350 to 10 at t = 1 it is 370.
float lerpAngle(float a, float b, float t) {
    float delta = repeat(b - a, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return a + delta * clamp01(t);
}

float pingPong(float t, float length) {
    // One full bounce takes twice the length: with length 3, t = 4 is 1 past the peak and gives 2.
    t = repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}

// The comparison is strict, so the floor is what makes two zeros equal. Equal infinities compare
// false because their difference is NaN.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}

float sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}

float signZero(float v) {
    if (v > 0.f) return 1.f;
    if (v < 0.f) return -1.f;
    return 0.f;
}

float round(float v) {
    return static_cast<float>(roundHalfEven(v));
}

int roundToInt(float v) {
    return toIntSaturating(roundHalfEven(v));
}

// Ties are judged on the binary value, unlike in formatFixed: 2.675f lies just below the half and
// gives 2.67. Negative decimals round to tens or hundreds.
float roundTo(float v, int decimals) {
    double scale = std::pow(10.0, decimals);
    return static_cast<float>(roundHalfEven(static_cast<double>(v) * scale) / scale);
}

int floorToInt(float v) {
    return toIntSaturating(std::floor(static_cast<double>(v)));
}

int ceilToInt(float v) {
    return toIntSaturating(std::ceil(static_cast<double>(v)));
}

int truncToInt(float v) {
    return toIntSaturating(v);
}

int toIntSaturating(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float abs(float v) {
    return std::fabs(v);
}
// If either argument is NaN the comparison fails and b is returned; max does the same.
float min(float a, float b) {
    return a < b ? a : b;
}
float max(float a, float b) {
    return a > b ? a : b;
}
float floor(float v) {
    return std::floor(v);
}
float ceil(float v) {
    return std::ceil(v);
}
float pow(float v, float p) {
    return std::pow(v, p);
}
float sqrt(float v) {
    return std::sqrt(v);
}
float sin(float radians) {
    return std::sin(radians);
}
float cos(float radians) {
    return std::cos(radians);
}
float tan(float radians) {
    return std::tan(radians);
}
float asin(float v) {
    return std::asin(v);
}
float acos(float v) {
    return std::acos(v);
}
float atan(float v) {
    return std::atan(v);
}
float atan2(float y, float x) {
    return std::atan2(y, x);
}

bool isPowerOfTwo(int v) {
    // v & (v - 1) clears the lowest set bit, so only a single-bit value leaves zero: 8 & 7 is 0, 6
    // & 5 is 4.
    return v > 0 && (v & (v - 1)) == 0;
}

// Doubles from 1 until v is reached. The stop at 2^30 keeps the shift from overflowing int.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

int closestPowerOfTwo(int v) {
    if (v >= (1 << 30)) return 1 << 30;
    int upper = nextPowerOfTwo(v);
    if (upper == 1) return 1;
    int lower = upper >> 1;
    // For 5 the distances are 1 and 3, giving 4; for 6 they tie at 2 and the upper, 8, wins. An
    // exact power is its own upper and stays.
    return (v - lower) < (upper - v) ? lower : upper;
}

}  // namespace engine::mathf

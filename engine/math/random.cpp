/*
 * Produces seeded pseudo-random integers, floats, points and rotations. seed() expands one 32-bit
 * value into four state words, and each draw reaches nextUInt(), which advances them. Integer
 * ranges go through below(), while the shapes reject samples from float ranges, so the number of
 * raw draws per call can vary. The generator has no lock, so threads sharing an instance must
 * coordinate their calls.
 */
#include "engine/math/random.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {

// k must be 1..31, since 0 would shift by the full 32 bits; the callers pass 7 and 11.
std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t splitmix64(std::uint64_t& state) {
    // Advances the caller's state, so consecutive calls give different words.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Uniform in [0, 1) with 24 random bits.
double unitOpen(Random& r) {
    // The largest draw gives 16777215 / 16777216, still below 1.
    return (r.nextUInt() >> 8) * (1.0 / 16777216.0);
}

}  // namespace

Random::Random() {
    seed(0);
}

Random::Random(std::uint32_t seedValue) {
    seed(seedValue);
}

void Random::seed(std::uint32_t seedValue) {
    std::uint64_t state = seedValue;
    std::uint64_t a = splitmix64(state);
    std::uint64_t b = splitmix64(state);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would only ever give zeros.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::nextUInt() {
    // The output and t both need the old s_[1], so they are taken before the state changes.
    std::uint32_t result = rotl(s_[1] * 5u, 7) * 9u;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

std::uint32_t Random::below(std::uint32_t bound) {
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    std::uint64_t m = static_cast<std::uint64_t>(nextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound: 4 for a bound of 6, so low words 0..3 are redrawn. The outer
        // test skips the division in most cases when bound is small.
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(nextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracting in 64 bits avoids int overflow for ranges wider than INT_MAX.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + below(span));
}

int Random::rangeInclusive(int min, int max) {
    if (max <= min) return min;
    std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    // Only the full int range has a span of 2^32, which does not fit below(); there every raw draw
    // is already a valid result.
    if (span > 0xffffffffLL) return static_cast<int>(static_cast<std::int64_t>(nextUInt()) + min);
    return static_cast<int>(static_cast<std::int64_t>(min) + below(static_cast<std::uint32_t>(span)));
}

float Random::range(float min, float max) {
    double t = value();
    double v = min + (static_cast<double>(max) - min) * t;
    double lo = std::fmin(min, max), hi = std::fmax(min, max);
    // Clamping stops rounding from stepping outside the ends, in whichever order they were given.
    return static_cast<float>(std::fmax(lo, std::fmin(hi, v)));
}

float Random::value() {
    // Dividing by 2^24 - 1 makes exactly 1 reachable.
    return static_cast<float>(nextUInt() >> 8) / 16777215.f;
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v(range(-1.f, 1.f), range(-1.f, 1.f));
        // Redrawing the square's corners keeps the density even; about 79% of tries pass.
        if (v.sqrMagnitude() <= 1.f) return v;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
        if (v.sqrMagnitude() <= 1.f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
        float sq = v.sqrMagnitude();
        // The lower limit avoids scaling up very short vectors, whose direction is coarse.
        if (sq > 1e-4f && sq <= 1.f) return v / std::sqrt(sq);
    }
}

Quaternion Random::rotation() {
    // Uniform rotations from three uniforms (Shoemake).
    constexpr double twoPi = 6.283185307179586;
    double u1 = unitOpen(*this), u2 = unitOpen(*this), u3 = unitOpen(*this);
    // a^2 + b^2 = 1, so the four components already have unit length before rounding.
    double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    Quaternion q(static_cast<float>(a * std::sin(twoPi * u2)), static_cast<float>(a * std::cos(twoPi * u2)),
                 static_cast<float>(b * std::sin(twoPi * u3)), static_cast<float>(b * std::cos(twoPi * u3)));
    return q.normalized();
}

Random& random() {
    static Random instance([] {
        auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                     static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // Folds the high half into the low so both affect the 32-bit seed.
        return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    }());
    return instance;
}

}  // namespace engine

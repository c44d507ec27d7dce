/*
 * Implements the two-component float vector's indexing, length, comparison, text and geometry
 * helpers. Simple variants feed general ones: lerp clamps t and calls lerpUnclamped, while
 * distance and normalized both go through magnitude. No state is shared, and results come back by
 * value except from the mutable index, which hands out a reference.
 */
#include "engine/math/vector2.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

Vector2 Vector2::from(const Vector3& v) {
    return {v.x, v.y};
}

float& Vector2::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index " + std::to_string(i) + " is not 0..1");
    }
}

float Vector2::operator[](int i) const {
    // The cast picks the non-const overload, which holds the range check; without it this would
    // call itself.
    return const_cast<Vector2&>(*this)[i];
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 0.00001f ? *this / m : zero();
}

bool Vector2::exactlyEquals(const Vector2& o) const {
    // Compares bits, not values: 0 and -0 differ, while a NaN matches an identical NaN.
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(o.x) &&
           std::bit_cast<std::uint32_t>(y) == std::bit_cast<std::uint32_t>(o.y);
}

std::string Vector2::toString() const {
    return toString(1);
}

std::string Vector2::toString(int decimals) const {
    return "(" + formatFixed(x, decimals) + ", " + formatFixed(y, decimals) + ")";
}

float Vector2::distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

float Vector2::angle(const Vector2& from, const Vector2& to) {
    // All in double: float lengths alone put parallel vectors a hundredth of a degree apart.
    double fx = from.x, fy = from.y, tx = to.x, ty = to.y;
    double denominator = std::sqrt((fx * fx + fy * fy) * (tx * tx + ty * ty));
    if (denominator < 1e-15) return 0.f;
    // Rounding can push the cosine just past 1, where acos gives NaN. For (1, 0) and (0, 1) it is
    // 0, so the result is 90.
    double d = std::fmax(-1.0, std::fmin(1.0, (fx * tx + fy * ty) / denominator));
    return static_cast<float>(std::acos(d) * 57.29577951308232);
}

float Vector2::signedAngle(const Vector2& from, const Vector2& to) {
    float s = mathf::sign(from.x * to.y - from.y * to.x);
    return angle(from, to) * s;
}

Vector2 Vector2::lerp(const Vector2& a, const Vector2& b, float t) {
    return lerpUnclamped(a, b, mathf::clamp01(t));
}

Vector2 Vector2::lerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::moveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqDist = delta.sqrMagnitude();
    // The sign is tested because squaring would lose it: a negative step moves away from target.
    // From (0, 0) to (3, 4), a step of 5 lands on target and a step of 2 gives (1.2, 1.6).
    if (sqDist == 0.f || (maxDistanceDelta >= 0.f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector2 Vector2::clampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::reflect(const Vector2& inDirection, const Vector2& normal) {
    // Expects a unit normal: (1, -1) against (0, 1) has dot -1, so (0, 2) is added, giving (1, 1).
    return -2.f * dot(normal, inDirection) * normal + inDirection;
}

Vector2 Vector2::min(const Vector2& a, const Vector2& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

Vector2 Vector2::max(const Vector2& a, const Vector2& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < 0.00001f * 0.00001f;
}

}  // namespace engine

/*
 * Implements the four-component float vector's indexing, length, comparison, text, interpolation,
 * stepping and projection. The w component counts like the other three throughout: it adds to
 * lengths and dot products and is never divided out as a homogeneous coordinate. Lengths all
 * derive from sqrMagnitude, and lerp hands its clamped t to lerpUnclamped.
 */
#include "engine/math/vector4.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/mathf.h"

namespace engine {

float& Vector4::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Vector4 index " + std::to_string(i) + " is not 0..3");
    }
}

float Vector4::operator[](int i) const {
    // Reuses the range check of the non-const overload and returns a copy, so the const vector is
    // not modified.
    return const_cast<Vector4&>(*this)[i];
}

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    float m = magnitude();
    return m > 0.00001f ? *this / m : zero();
}

bool Vector4::exactlyEquals(const Vector4& o) const {
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(o.x) &&
           std::bit_cast<std::uint32_t>(y) == std::bit_cast<std::uint32_t>(o.y) &&
           std::bit_cast<std::uint32_t>(z) == std::bit_cast<std::uint32_t>(o.z) &&
           std::bit_cast<std::uint32_t>(w) == std::bit_cast<std::uint32_t>(o.w);
}

std::string Vector4::toString() const {
    return toString(1);
}

std::string Vector4::toString(int decimals) const {
    return "(" + formatFixed(x, decimals) + ", " + formatFixed(y, decimals) + ", " +
           formatFixed(z, decimals) + ", " + formatFixed(w, decimals) + ")";
}

float Vector4::distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::lerp(const Vector4& a, const Vector4& b, float t) {
    return lerpUnclamped(a, b, mathf::clamp01(t));
}

Vector4 Vector4::lerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::moveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float sqDist = delta.sqrMagnitude();
    // Equal points return here, before the division by the distance could become 0 / 0. A negative
    // step skips the second test and moves away from target.
    if (sqDist == 0.f || (maxDistanceDelta >= 0.f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::project(const Vector4& v, const Vector4& onNormal) {
    float sqrMag = dot(onNormal, onNormal);
    if (sqrMag < mathf::Epsilon) return zero();
    // The normal need not be unit length: (1, 2, 3, 4) onto (0, 0, 0, 2) gives 8 / 4 = 2, hence
    // (0, 0, 0, 4).
    return onNormal * (dot(v, onNormal) / sqrMag);
}

Vector4 Vector4::min(const Vector4& a, const Vector4& b) {
    // Works per component, so the result may be neither input; fmin takes the other number when
    // one is NaN.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
}

Vector4 Vector4::max(const Vector4& a, const Vector4& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
}

bool operator==(const Vector4& a, const Vector4& b) {
    // Being a tolerance, this is not transitive: a may equal b and b equal c while a and c differ.
    return (a - b).sqrMagnitude() < 0.00001f * 0.00001f;
}

}  // namespace engine

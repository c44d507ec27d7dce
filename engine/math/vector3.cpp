/*
 * Implements the three-component float vector's operations, from checked indexing and text to
 * turning, stepping and projecting. Most of the work is plain float arithmetic per component, but
 * angle and slerpUnclamped switch to double because float loses small angles. The clamped
 * interpolations limit t and pass on to their unclamped forms, and projectOnPlane is built on
 * project. The functions share no state, so they can be called in any order.
 */
#include "engine/math/vector3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/mathf.h"

namespace engine {

float& Vector3::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index " + std::to_string(i) + " is not 0..2");
    }
}

float Vector3::operator[](int i) const {
    return const_cast<Vector3&>(*this)[i];
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 0.00001f ? *this / m : zero();
}

bool Vector3::exactlyEquals(const Vector3& o) const {
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(o.x) &&
           std::bit_cast<std::uint32_t>(y) == std::bit_cast<std::uint32_t>(o.y) &&
           std::bit_cast<std::uint32_t>(z) == std::bit_cast<std::uint32_t>(o.z);
}

std::string Vector3::toString() const {
    return toString(1);
}

std::string Vector3::toString(int decimals) const {
    return "(" + formatFixed(x, decimals) + ", " + formatFixed(y, decimals) + ", " +
           formatFixed(z, decimals) + ")";
}

float Vector3::distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

float Vector3::angle(const Vector3& from, const Vector3& to) {
    // All in double: float lengths alone put parallel vectors a hundredth of a degree apart.
    double fx = from.x, fy = from.y, fz = from.z, tx = to.x, ty = to.y, tz = to.z;
    double denominator = std::sqrt((fx * fx + fy * fy + fz * fz) * (tx * tx + ty * ty + tz * tz));
    // A zero vector has no direction, and this also keeps the division below from dividing by
    // zero.
    if (denominator < 1e-15) return 0.f;
    double d = std::fmax(-1.0, std::fmin(1.0, (fx * tx + fy * ty + fz * tz) / denominator));
    return static_cast<float>(std::acos(d) * 57.29577951308232);
}

float Vector3::signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side the axis lies on matters, not its length. From (1, 0, 0) to (0, 1, 0) the
    // cross product is (0, 0, 1), so axis (0, 0, 1) gives 90 and (0, 0, -1) gives -90.
    float s = mathf::sign(dot(axis, cross(from, to)));
    return angle(from, to) * s;
}

Vector3 Vector3::lerp(const Vector3& a, const Vector3& b, float t) {
    return lerpUnclamped(a, b, mathf::clamp01(t));
}

Vector3 Vector3::lerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::slerp(const Vector3& a, const Vector3& b, float t) {
    return slerpUnclamped(a, b, mathf::clamp01(t));
}

Vector3 Vector3::slerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    // In double: near-parallel directions lose the angle in float.
    double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
    double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
    // Without a usable direction there is no angle to turn through, and the next line would divide
    // by almost nothing.
    if (la <= 0.00001 || lb <= 0.00001) return lerpUnclamped(a, b, t);
    ax /= la, ay /= la, az /= la, bx /= lb, by /= lb, bz /= lb;
    // Keeps acos in its domain when rounding takes the dot product of two unit vectors slightly
    // past 1 or -1.
    double c = std::clamp(ax * bx + ay * by + az * bz, -1.0, 1.0);
    double theta = std::acos(c);
    // The unit direction at right angles to a, in the plane of the turn.
    double wx = bx - ax * c, wy = by - ay * c, wz = bz - az * c;
    // Equals the sine of the angle, so it vanishes both for equal and for opposite directions; the
    // sign of c tells them apart.
    double lw = std::sqrt(wx * wx + wy * wy + wz * wz);
    if (lw < 1e-9) {
        // Same direction: there is nothing to turn, and the lerp changes just the length.
        if (c > 0.0) return lerpUnclamped(a, b, t);
        // Opposite: any axis at right angles to a will do; take the one least along a.
        double px = std::fabs(ax) < 0.9 ? 1.0 : 0.0, py = std::fabs(ax) < 0.9 ? 0.0 : 1.0;
        // Removes from the chosen axis its share along a, leaving a right-angled remainder. The
        // 0.9 limit keeps that remainder longer than 0.4, so the division below is well
        // conditioned. For a = (1, 0, 0) the axis is y, d is 0 and w is (0, 1, 0).
        double d = ax * px + ay * py;
        wx = px - ax * d, wy = py - ay * d, wz = -az * d;
        lw = std::sqrt(wx * wx + wy * wy + wz * wz);
    }
    wx /= lw, wy /= lw, wz /= lw;
    double angle = theta * static_cast<double>(t);
    double length = la + (lb - la) * static_cast<double>(t);
    // The unit vectors a and w are at right angles, so cosine and sine place the result at the
    // wanted angle and length. From (1, 0, 0) to (0, 3, 0) with t = 0.5, the angle is 45 degrees
    // and the length 2, giving about (1.41, 1.41, 0).
    double cs = std::cos(angle) * length, sn = std::sin(angle) * length;
    return {static_cast<float>(ax * cs + wx * sn), static_cast<float>(ay * cs + wy * sn),
            static_cast<float>(az * cs + wz * sn)};
}

Vector3 Vector3::moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqDist = delta.sqrMagnitude();
    if (sqDist == 0.f || (maxDistanceDelta >= 0.f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::clampMagnitude(const Vector3& v, float maxLength) {
    // Comparing squares avoids the root for vectors that are short enough already.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::project(const Vector3& v, const Vector3& onNormal) {
    float sqrMag = dot(onNormal, onNormal);
    if (sqrMag < mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (2, 3, 0) onto (0, 2, 0) gives
    // 6 / 4 = 1.5, hence (0, 3, 0).
    return onNormal * (dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::projectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // What remains lies in the plane; a zero normal projects to zero and so returns v unchanged.
    return v - project(v, planeNormal);
}

Vector3 Vector3::reflect(const Vector3& inDirection, const Vector3& normal) {
    return -2.f * dot(normal, inDirection) * normal + inDirection;
}

Vector3 Vector3::min(const Vector3& a, const Vector3& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}

Vector3 Vector3::max(const Vector3& a, const Vector3& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 0.00001f * 0.00001f;
}

}  // namespace engine

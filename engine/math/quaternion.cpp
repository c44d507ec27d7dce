/*
 * Converts Euler angles, axis-angle pairs and directions to quaternions and back, and blends
 * between rotations. Euler, axis-angle and slerp work is computed in the double QuatD and rounded
 * to float at the end. lookRotation hands an orthonormal basis to fromBasis, or falls back to
 * fromToRotation when up gives no usable side axis; that in turn uses angleAxis for opposite
 * directions. Vector rotation, comparison and angle expect unit quaternions, while the product and
 * inverse do not renormalise their results.
 */
#include "engine/math/quaternion.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;
// Dot products above 1 minus this count as "the same rotation".
constexpr float kDotEpsilon = 0.000001f;

// Euler maths runs in double so read-back reproduces the float rotation it came from.
struct QuatD {
    double x, y, z, w;
};

// Same product and order as the float operator*: b acts first, then a.
QuatD mul(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion toFloat(const QuatD& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

QuatD normalizedD(const Quaternion& q) {
    double n = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                         static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w);
    // Only an exact zero length becomes the identity here; normalized() already does so below
    // mathf::Epsilon.
    if (n == 0.0) return {0, 0, 0, 1};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Radians to degrees in [0, 360), never 360 after rounding to float and never -0.
float wrapDegrees(double radians) {
    // fmod keeps the sign of its first argument, so -90 stays -90 and the next line lifts it to
    // 270.
    double d = std::fmod(radians * kRadToDeg, 360.0);
    if (d < 0.0) d += 360.0;
    // Adding +0.0 turns -0 into +0. A tiny negative such as -1e-9 became 360 - 1e-9, which rounds
    // to 360.f, so the return folds it to 0.
    float f = static_cast<float>(d + 0.0);
    return f >= 360.f ? 0.f : f;
}

// From an orthonormal basis given as columns (right, up, forward).
Quaternion fromBasis(const double r[3], const double u[3], const double f[3]) {
    double m00 = r[0], m10 = r[1], m20 = r[2];
    double m01 = u[0], m11 = u[1], m21 = u[2];
    double m02 = f[0], m12 = f[1], m22 = f[2];
    double trace = m00 + m11 + m22;
    QuatD q{};
    // For a rotation matrix the trace is 4w^2 - 1. Each branch divides by four times a component
    // known to be large, which keeps s away from zero; the identity has trace 3, so s = 4 and w =
    // 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        // x has the largest magnitude here. A half turn about x has diagonal (1, -1, -1), so s = 4
        // and x = 1.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return toFloat(q).normalized();
}

}  // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    // A quaternion stores half the turn: euler(0, 90, 0) gives hy = 45 degrees and the result (0,
    // 0.7071, 0, 0.7071).
    double hx = xDeg * kDegToRad * 0.5, hy = yDeg * kDegToRad * 0.5, hz = zDeg * kDegToRad * 0.5;
    QuatD qx{std::sin(hx), 0, 0, std::cos(hx)};
    QuatD qy{0, std::sin(hy), 0, std::cos(hy)};
    QuatD qz{0, 0, std::sin(hz), std::cos(hz)};
    return toFloat(mul(mul(qy, qx), qz));
}

Quaternion Quaternion::euler(const Vector3& degrees) {
    return euler(degrees.x, degrees.y, degrees.z);
}

Vector3 Quaternion::eulerAngles() const {
    QuatD q = normalizedD(*this);
    // Rotation matrix entries of R = Ry * Rx * Rz that the decomposition needs.
    double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    // With this order m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z, m11 = cos x cos z
    // and m12 = -sin x, so the ratios below cancel cos x.
    double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    // The root is never negative, so x lands in [-90, 90] before wrapping. Angles beyond that read
    // back as an equivalent triple: euler(100, 0, 0) returns about (80, 180, 180).
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ax = std::atan2(-m12, cosX);
    double ay, az;
    // Below this, y and z are indistinguishable in a float rotation; folding z into y costs < 0.001 deg.
    if (cosX > 5e-6) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With cos x near 0 these entries hold the sine and cosine of y - z at x = 90, or y + z at
        // x = -90. So euler(90, 30, 10) reads back as about (90, 20, 0).
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    return {wrapDegrees(ax), wrapDegrees(ay), wrapDegrees(az)};
}

Quaternion Quaternion::angleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.f) return identity();
    // The angle is not wrapped: 360 degrees gives w = -1, the same rotation as the identity but
    // unequal to it under operator==.
    double half = degrees * kDegToRad * 0.5;
    double s = std::sin(half);
    return toFloat({n.x * s, n.y * s, n.z * s, std::cos(half)});
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
    QuatD q = normalizedD(*this);
    // Rounding can leave w just outside [-1, 1], where acos and the square root below would give
    // NaN.
    double w = std::fmax(-1.0, std::fmin(1.0, q.w));
    // A negative w reads as more than half a turn: w = -0.5 gives 240 degrees.
    degrees = static_cast<float>(2.0 * std::acos(w) * kRadToDeg);
    double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.f) return identity();
    // The order matters: up x forward points right, and swapping the operands would mirror the
    // basis.
    Vector3 r = Vector3::cross(up, f);
    // up is not normalised, so a zero or very short up also takes this fallback, not just a
    // parallel one.
    if (r.sqrMagnitude() < 1e-12f) return fromToRotation(Vector3::forward(), f);
    r.normalize();
    // f and r are perpendicular unit vectors, so u needs no normalising. It replaces the caller's
    // up, which may not be at right angles to forward.
    Vector3 u = Vector3::cross(f, r);
    const double rd[3] = {r.x, r.y, r.z};
    const double ud[3] = {u.x, u.y, u.z};
    const double fd[3] = {f.x, f.y, f.z};
    return fromBasis(rd, ud, fd);
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.f || b.sqrMagnitude() == 0.f) return identity();
    double d =
        static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
    // Within about 0.08 degrees of opposite, both the cross product and 1 + d are close to zero
    // and the axis would be mostly rounding noise.
    if (d < -0.999999) {
        // Opposite: any axis at right angles will do.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        // When a lies along the x axis the first cross product vanishes, so the up axis supplies
        // the perpendicular.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.f, axis);
    }
    double cx = static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y;
    double cy = static_cast<double>(a.z) * b.x - static_cast<double>(a.x) * b.z;
    double cz = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    // The cross product and 1 + d are the wanted sine and cosine parts, both scaled by 2 cos(half
    // angle), so normalising replaces any trigonometry. From +x to +y gives (0, 0, 1, 1) /
    // sqrt(2), a 90 degree turn about z.
    double w = 1.0 + d;
    double n = std::sqrt(cx * cx + cy * cy + cz * cz + w * w);
    return toFloat({cx / n, cy / n, cz / n, w / n});
}

Quaternion Quaternion::inverse(const Quaternion& q) {
    // Dividing by the squared length also inverts non-unit input: (0, 0, 0, 2) gives w = 0.5. A
    // zero quaternion skips the division.
    float n = dot(q, q);
    if (n == 0.f) return {-q.x, -q.y, -q.z, q.w};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as one rotation, unlike operator==. The cap keeps acos in
    // its domain, and the epsilon makes differences under about 0.16 degrees read as 0.
    float d = std::fmin(std::fabs(dot(a, b)), 1.f);
    return d > 1.f - kDotEpsilon ? 0.f : std::acos(d) * 2.f * mathf::Rad2Deg;
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return slerpUnclamped(a, b, mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    QuatD qa = normalizedD(a);
    QuatD qb = normalizedD(b);
    double cosom = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    // Negating b keeps its rotation but picks the shorter arc.
    if (cosom < 0.0) {
        cosom = -cosom;
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    }
    double s0, s1;
    // Nearly equal inputs would divide by a sine close to zero, so plain linear weights take over.
    if (cosom < 1.0 - 1e-9) {
        double omega = std::acos(std::fmin(cosom, 1.0));
        double sinom = std::sin(omega);
        // For rotations 90 degrees apart omega is 45 degrees, and t = 0.5 weights both sides by
        // about 0.541. A t outside [0, 1] continues past the ends.
        s0 = std::sin((1.0 - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    } else {
        s0 = 1.0 - t;
        s1 = t;
    }
    return toFloat(
               {s0 * qa.x + s1 * qb.x, s0 * qa.y + s1 * qb.y, s0 * qa.z + s1 * qb.z, s0 * qa.w + s1 * qb.w})
        .normalized();
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& b, float t) {
    return lerpUnclamped(a, b, mathf::clamp01(t));
}

Quaternion Quaternion::lerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping b's sign takes the shorter arc. Unlike slerp, the turning speed varies with t.
    float s = dot(a, b) < 0.f ? -1.f : 1.f;
    float u = 1.f - t;
    return Quaternion(a.x * u + b.x * s * t, a.y * u + b.y * s * t, a.z * u + b.z * s * t,
                      a.w * u + b.w * s * t)
        .normalized();
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float a = angle(from, to);
    // Must come before the division below. It also snaps to the target inside the angle tolerance,
    // even when maxDegrees is 0.
    if (a == 0.f) return to;
    if (maxDegrees >= a) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t and
    // turns away from the target.
    return slerpUnclamped(from, to, maxDegrees / a);
}

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(dot(*this, *this));
    // The finite test catches NaN, which compares false against Epsilon, and a squared length that
    // overflowed.
    if (n < mathf::Epsilon || !std::isfinite(n)) return identity();
    return {x / n, y / n, z / n, w / n};
}

float& Quaternion::operator[](int i) {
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
            throw std::out_of_range("Quaternion index " + std::to_string(i) + " is not 0..3");
    }
}

float Quaternion::operator[](int i) const {
    // Shares the switch and its exception; the reference is only read, so the const object is not
    // modified.
    return const_cast<Quaternion&>(*this)[i];
}

std::string Quaternion::toString() const {
    return toString(1);
}

std::string Quaternion::toString(int decimals) const {
    return "(" + formatFixed(x, decimals) + ", " + formatFixed(y, decimals) + ", " +
           formatFixed(z, decimals) + ", " + formatFixed(w, decimals) + ")";
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    // Rounding error builds up over long chains of products; callers that accumulate turns should
    // normalise now and then.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // Applies the equivalent rotation matrix, which is a pure rotation only for unit q. For 90
    // degrees about z, zz and wz are both 1, so (1, 0, 0) becomes (0, 1, 0).
    float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.f - (xx + yy)) * v.z};
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // Lengths are not divided out, so this suits unit quaternions; a zero quaternion does not even
    // equal itself.
    return Quaternion::dot(a, b) > 1.f - kDotEpsilon;
}

}  // namespace engine

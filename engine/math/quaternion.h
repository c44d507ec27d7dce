#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace engine {

// A rotation. Angles are degrees. A positive turn about an axis follows the left-handed rule of our
// space: about z it takes +x to +y, about y it takes +z to +x, about x it takes +z to -y.
struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    // Default is the identity, not zero.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }

    // Turns about z, then x, then y (q = qy * qx * qz).
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(const Vector3& degrees);
    // The same convention read back, each angle in [0, 360). Near x = +-90 (gimbal lock) z reads 0
    // and y carries the whole turn about the vertical.
    Vector3 eulerAngles() const;

    // Identity for a zero axis.
    static Quaternion angleAxis(float degrees, const Vector3& axis);
    // Degrees in [0, 360]; the axis is (1, 0, 0) when there is no turn.
    void toAngleAxis(float& degrees, Vector3& axis) const;
    // The rotation whose +z faces `forward` and whose +y leans towards `up`. A zero forward gives the
    // identity: callers that must keep their own rotation test for it first. When up is parallel to
    // forward, the shortest turn from +z is used.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest turn taking direction `from` onto `to`; identity when either is zero.
    static Quaternion fromToRotation(const Vector3& from, const Vector3& to);

    static Quaternion inverse(const Quaternion& q);
    static float dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations, 0..180; rotations closer than the == tolerance give 0.
    static float angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component interpolation along the shorter arc, normalised; t clamped to [0, 1].
    static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion lerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns by at most maxDegrees and lands exactly on `to`.
    static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    // Identity for a zero quaternion.
    Quaternion normalized() const;
    void normalize() { *this = normalized(); }

    // Throws std::out_of_range outside 0..3.
    float& operator[](int i);
    float operator[](int i) const;

    // "(x.x, y.y, z.z, w.w)": one decimal, halves away from zero.
    std::string toString() const;
    std::string toString(int decimals) const;
};

// a * b turns by b first, then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates the vector.
Vector3 operator*(const Quaternion& q, const Vector3& v);
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}
// Approximate: dot(a, b) > 1 - 0.000001. The sign matters: q and -q differ.
bool operator==(const Quaternion& a, const Quaternion& b);

}  // namespace engine

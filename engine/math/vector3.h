#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {

// x right, y up, z forward (left-handed).
struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // z = 0; implicit because nothing is lost.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    // Throws std::out_of_range outside 0..2.
    float& operator[](int i);
    float operator[](int i) const;

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the length is at most 0.00001.
    Vector3 normalized() const;
    void normalize() { *this = normalized(); }
    // Multiplies component-wise in place.
    void scale(const Vector3& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    // Bit-exact, unlike ==; for finding a stored point again.
    bool exactlyEquals(const Vector3& o) const;
    // "(x.x, y.y, z.z)": one decimal, halves away from zero.
    std::string toString() const;
    std::string toString(int decimals) const;

    static float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(const Vector3& a, const Vector3& b);
    // Unsigned, 0..180 degrees; 0 when either vector is (near) zero.
    static float angle(const Vector3& from, const Vector3& to);
    // The sign is that of dot(axis, cross(from, to)); zero counts positive.
    static float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns a towards b by the fraction t of the angle between them (t clamped to [0, 1]) while the
    // length goes linearly from |a| to |b|. Opposite directions turn about an axis at right angles
    // to a; a zero vector on either side makes it a plain lerp.
    static Vector3 slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 slerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Steps by at most maxDistanceDelta and lands exactly on target.
    static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 clampMagnitude(const Vector3& v, float maxLength);
    // Zero for a zero normal.
    static Vector3 project(const Vector3& v, const Vector3& onNormal);
    static Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 reflect(const Vector3& inDirection, const Vector3& normal);
    static Vector3 min(const Vector3& a, const Vector3& b);
    static Vector3 max(const Vector3& a, const Vector3& b);
    static Vector3 scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
inline Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
inline Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
inline Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
inline Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
// Approximate: the points lie closer than 0.00001.
bool operator==(const Vector3& a, const Vector3& b);

}  // namespace engine

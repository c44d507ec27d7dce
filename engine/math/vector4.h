/*
 * Defines a four-float value type with its constructors, small inline operations and arithmetic
 * operators. Smaller vectors convert into it implicitly with zeros filled in, while going back
 * takes a call to xyz or xy. The binary operators build new values, and the compound ones are
 * written in terms of them, so each formula has one home. Length, interpolation and comparison are
 * only declared here.
 */
#pragma once

#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Leaves w at its default initializer, 0.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Missing components are 0; implicit because nothing is lost.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    // Supplies w explicitly where the conversion from Vector3 would leave it 0.
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Drop components explicitly.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Vector4 one() { return {1.f, 1.f, 1.f, 1.f}; }

    // Throws std::out_of_range outside 0..3.
    float& operator[](int i);
    float operator[](int i) const;

    float magnitude() const;
    // Needs no root, so it is the cheaper choice for comparing lengths.
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Zero when the length is at most 0.00001.
    Vector4 normalized() const;
    // A vector too short to normalize becomes zero rather than keeping its value.
    void normalize() { *this = normalized(); }
    // Multiplies component-wise in place.
    void scale(const Vector4& s) {
        // Each component reads just its own counterpart, so passing the vector itself as s squares
        // it correctly.
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }
    // Bit-exact, unlike ==.
    bool exactlyEquals(const Vector4& o) const;
    // "(x.x, y.y, z.z, w.w)": one decimal, halves away from zero.
    std::string toString() const;
    std::string toString(int decimals) const;

    static float dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float distance(const Vector4& a, const Vector4& b);
    // Limits t to [0, 1], so the result stays between a and b; lerpUnclamped extrapolates instead.
    static Vector4 lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 lerpUnclamped(const Vector4& a, const Vector4& b, float t);
    // Steps by at most maxDistanceDelta and lands exactly on target.
    static Vector4 moveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    // Zero for a zero normal.
    static Vector4 project(const Vector4& v, const Vector4& onNormal);
    static Vector4 min(const Vector4& a, const Vector4& b);
    static Vector4 max(const Vector4& a, const Vector4& b);
    // Returns the product and leaves both inputs alone, unlike the one-argument member.
    static Vector4 scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
// Has no check for zero: under IEEE rules a zero d gives infinities, or NaN for components that
// are 0.
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// The sum is complete before it is assigned, so a += a doubles a; the returned reference allows
// chaining.
inline Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
inline Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
inline Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
// The divisor is a copy, so v /= v.x divides all four components by the original x.
inline Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}
// Approximate: the points lie closer than 0.00001.
bool operator==(const Vector4& a, const Vector4& b);

}  // namespace engine

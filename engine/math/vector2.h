#pragma once

#include <string>

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z. Explicit on purpose: losing a component should be visible at the call.
    static Vector2 from(const Vector3& v);

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 down() { return {0.f, -1.f}; }
    static constexpr Vector2 left() { return {-1.f, 0.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    // Throws std::out_of_range outside 0..1.
    float& operator[](int i);
    float operator[](int i) const;

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y; }
    // Zero when the length is at most 0.00001.
    Vector2 normalized() const;
    void normalize() { *this = normalized(); }
    // Multiplies component-wise in place.
    void scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }
    // Bit-exact, unlike ==; for finding a stored point again.
    bool exactlyEquals(const Vector2& o) const;
    // "(x.x, y.y)": one decimal, halves away from zero.
    std::string toString() const;
    std::string toString(int decimals) const;

    static float dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float distance(const Vector2& a, const Vector2& b);
    // Unsigned, 0..180 degrees; 0 when either vector is (near) zero.
    static float angle(const Vector2& from, const Vector2& to);
    // About z: positive when `to` lies counter-clockwise (+x towards +y) of `from`; zero counts positive.
    static float signedAngle(const Vector2& from, const Vector2& to);
    static Vector2 lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // Steps by at most maxDistanceDelta and lands exactly on target.
    static Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 clampMagnitude(const Vector2& v, float maxLength);
    static Vector2 reflect(const Vector2& inDirection, const Vector2& normal);
    static Vector2 min(const Vector2& a, const Vector2& b);
    static Vector2 max(const Vector2& a, const Vector2& b);
    static Vector2 scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
inline Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
inline Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Approximate: the points lie closer than 0.00001.
bool operator==(const Vector2& a, const Vector2& b);

}  // namespace engine

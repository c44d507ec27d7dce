#pragma once

#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// A 4x4 matrix stored column-major (m(row, col) = data()[col * 4 + row]), which is what OpenGL takes.
// Transforms act on column vectors: M * p, so a * b applies b first.
class Matrix4x4 {
  public:
    // Zero.
    constexpr Matrix4x4() = default;
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 trs(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    static Matrix4x4 translate(const Vector3& v);
    static Matrix4x4 rotate(const Quaternion& q);
    static Matrix4x4 scale(const Vector3& v);

    // OpenGL clip-space projections of an eye space that looks along -z (x right, y up); depth maps
    // near..far to -1..1. Use worldToCamera for the view matrix of a camera in our +z-forward space.
    static Matrix4x4 perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The pose of an object at `eye` whose +z faces `target` and +y leans to `up` (object to world,
    // not a view matrix). A zero direction keeps the identity rotation.
    static Matrix4x4 lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
    // View matrix for OpenGL: takes world points into the eye space of a camera at `pos` turned by
    // `rot`. The camera looks along its own +z in our left-handed space; the result mirrors z so that
    // camera-forward becomes -z and eye space is the right-handed one the projections above expect.
    static Matrix4x4 worldToCamera(const Vector3& pos, const Quaternion& rot);

    // Checked: throws std::out_of_range outside 0..3.
    float& m(int row, int col);
    float m(int row, int col) const;
    const float* data() const { return e_; }

    Vector4 getColumn(int col) const;
    Vector4 getRow(int row) const;
    void setColumn(int col, const Vector4& v);
    void setRow(int row, const Vector4& v);

    // Full projective transform with the divide by w.
    Vector3 multiplyPoint(const Vector3& p) const;
    // Affine only: ignores the bottom row (cheaper, for TRS matrices).
    Vector3 multiplyPoint3x4(const Vector3& p) const;
    // Direction: ignores translation.
    Vector3 multiplyVector(const Vector3& v) const;

    float determinant() const;
    // Zero matrix when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    bool isIdentity() const;

    // Rows, each "(a, b, c, d)" with five decimals, separated by newlines.
    std::string toString() const;

  private:
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    float e_[16] = {};
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Exact element compare.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine

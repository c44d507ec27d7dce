/*
 * Builds, combines, inverts and applies 4x4 transforms over one array of sixteen floats, four per
 * column. The factories fill that array for column vectors, so a product reads from right to left
 * and translation sits in elements 12 to 14. Access through m() is range-checked, while the
 * products and point transforms index the array directly and must keep to the same layout.
 * determinant and inverse share one cofactor routine that works in double.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/format.h"

namespace engine {

namespace {

// Without this check m(4, 0) would quietly reach element 4, the top of column 1.
void checkIndex(int i, const char* what) {
    if (i < 0 || i > 3)
        throw std::out_of_range(std::string("Matrix4x4 ") + what + " " + std::to_string(i) + " is not 0..3");
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    setColumn(0, c0);
    setColumn(1, c1);
    setColumn(2, c2);
    setColumn(3, c3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.e_[0] = r.e_[5] = r.e_[10] = r.e_[15] = 1.f;
    return r;
}

// Scaling the rotation's columns gives rotation * scale without a full product. Position is
// written last and stays unscaled: with no rotation, scale 2 and position (1, 2, 3), the point (1,
// 0, 0) goes to (3, 2, 3). The bottom row remains (0, 0, 0, 1), so multiplyPoint3x4 is enough for
// the result.
Matrix4x4 Matrix4x4::trs(const Vector3& pos, const Quaternion& rot, const Vector3& s) {
    Matrix4x4 r = rotate(rot);
    for (int row = 0; row < 3; ++row) {
        r.e_[0 * 4 + row] *= s.x;
        r.e_[1 * 4 + row] *= s.y;
        r.e_[2 * 4 + row] *= s.z;
    }
    r.e_[12] = pos.x;
    r.e_[13] = pos.y;
    r.e_[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::translate(const Vector3& v) {
    Matrix4x4 r = identity();
    r.e_[12] = v.x;
    r.e_[13] = v.y;
    r.e_[14] = v.z;
    return r;
}

// Expects a unit quaternion and does not normalize, so another length distorts the result; all
// zeros give the identity. A quarter turn about z (z = w = 0.7071) makes zz and wz 1, so the first
// column becomes (0, 1, 0) and x turns into y.
Matrix4x4 Matrix4x4::rotate(const Quaternion& q) {
    float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m(0, 0) = 1.f - (yy + zz);
    r.m(1, 0) = xy + wz;
    r.m(2, 0) = xz - wy;
    r.m(0, 1) = xy - wz;
    r.m(1, 1) = 1.f - (xx + zz);
    r.m(2, 1) = yz + wx;
    r.m(0, 2) = xz + wy;
    r.m(1, 2) = yz - wx;
    r.m(2, 2) = 1.f - (xx + yy);
    r.m(3, 3) = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::scale(const Vector3& v) {
    Matrix4x4 r;
    r.e_[0] = v.x;
    r.e_[5] = v.y;
    r.e_[10] = v.z;
    r.e_[15] = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical field of view, after turning degrees into radians: 90 degrees
    // gives 1.
    float f = 1.f / std::tan(fovDeg * 0.017453292f * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r.m(0, 0) = f / aspect;
    r.m(1, 1) = f;
    // With near 1 and far 3, depth is -2 and these two elements are -2 and -3. A point at z = -1
    // gets -1 / 1 = -1, one at z = -3 gets 3 / 3 = 1. The two distances must differ.
    r.m(2, 2) = (zFar + zNear) / depth;
    r.m(2, 3) = 2.f * zFar * zNear / depth;
    // Puts -z into w, so the later divide shrinks things with distance. Element (3, 3) must stay 0
    // for that, which is why r starts from zero rather than identity.
    r.m(3, 2) = -1.f;
    return r;
}

// Each axis is scaled and shifted onto -1..1: for left 0 and right 800, x gets scale 0.0025 and
// offset -1. Opposite bounds must differ, as their difference is a divisor.
Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r.m(0, 0) = 2.f / (right - left);
    r.m(1, 1) = 2.f / (top - bottom);
    // Negative because visible points have negative z: -zNear must map to -1 and -zFar to 1.
    r.m(2, 2) = -2.f / (zFar - zNear);
    r.m(0, 3) = -(right + left) / (right - left);
    r.m(1, 3) = -(top + bottom) / (top - bottom);
    r.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// The inverse of this pose is still no view matrix for the projections here; it lacks the z mirror
// that worldToCamera adds.
Matrix4x4 Matrix4x4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return trs(eye, Quaternion::lookRotation(target - eye, up), Vector3::one());
}

Matrix4x4 Matrix4x4::worldToCamera(const Vector3& pos, const Quaternion& rot) {
    Matrix4x4 flipZ = scale({1.f, 1.f, -1.f});
    // Undoes the camera's placement in reverse order: move, turn back, then mirror. For an
    // unrotated camera at z = -10 the world origin moves to z = 10 and is mirrored to -10, in
    // front of the camera.
    return flipZ * rotate(Quaternion::inverse(rot)) * translate(-pos);
}

float& Matrix4x4::m(int row, int col) {
    checkIndex(row, "row");
    checkIndex(col, "column");
    return e_[col * 4 + row];
}

float Matrix4x4::m(int row, int col) const {
    // Reuses the checked accessor; the cast is harmless because the element is only read.
    return const_cast<Matrix4x4&>(*this).m(row, col);
}

Vector4 Matrix4x4::getColumn(int col) const {
    return {m(0, col), m(1, col), m(2, col), m(3, col)};
}

Vector4 Matrix4x4::getRow(int row) const {
    return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)};
}

// A bad column throws on the first access, before anything is written.
void Matrix4x4::setColumn(int col, const Vector4& v) {
    m(0, col) = v.x;
    m(1, col) = v.y;
    m(2, col) = v.z;
    m(3, col) = v.w;
}

void Matrix4x4::setRow(int row, const Vector4& v) {
    m(row, 0) = v.x;
    m(row, 1) = v.y;
    m(row, 2) = v.z;
    m(row, 3) = v.w;
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
    const float* a = e_;
    float x = a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12];
    float y = a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13];
    float z = a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14];
    float w = a[3] * p.x + a[7] * p.y + a[11] * p.z + a[15];
    // For affine matrices w is 1 and this changes nothing. When w is 0, as for a point in the
    // camera's own plane under perspective, the components come out non-finite.
    float inv = 1.f / w;
    return {x * inv, y * inv, z * inv};
}

// Matches multiplyPoint only while the bottom row is (0, 0, 0, 1), so it does not suit
// projections.
Vector3 Matrix4x4::multiplyPoint3x4(const Vector3& p) const {
    const float* a = e_;
    return {a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12], a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13],
            a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14]};
}

// Scale still applies, so length may change. Surface normals under uneven scale need the inverse
// transpose instead.
Vector3 Matrix4x4::multiplyVector(const Vector3& v) const {
    const float* a = e_;
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z, a[1] * v.x + a[5] * v.y + a[9] * v.z,
            a[2] * v.x + a[6] * v.y + a[10] * v.z};
}

namespace {

// Cofactor expansion in double; returns the determinant and fills the adjugate (column-major).
double adjugate(const float* a, double* inv) {
    double m[16];
    // Widened before multiplying, because the cofactors subtract nearly equal products and float
    // would lose much more to cancellation.
    for (int i = 0; i < 16; ++i) m[i] = a[i];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // First row of the adjugate times the first column of the matrix, so those four entries must
    // already be filled.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

float Matrix4x4::determinant() const {
    double inv[16];
    // Narrowing can turn a tiny determinant into 0 although inverse still succeeds: a scale of
    // 1e-16 on all axes gives 1e-48, below the smallest float.
    return static_cast<float>(adjugate(e_, inv));
}

Matrix4x4 Matrix4x4::inverse() const {
    double inv[16];
    double det = adjugate(e_, inv);
    Matrix4x4 r;
    // Compares with exact zero, since a tolerance would reject valid matrices of very small scale.
    // Nearly singular input therefore gives very large elements, and NaN or infinite determinants
    // give zero.
    if (det == 0.0 || !std::isfinite(det)) return r;
    for (int i = 0; i < 16; ++i) r.e_[i] = static_cast<float>(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.e_[row * 4 + col] = e_[col * 4 + row];
    return r;
}

// Exact, so a matrix multiplied by its inverse may miss by rounding and return false.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

std::string Matrix4x4::toString() const {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        if (row > 0) out.push_back('\n');
        out += "(";
        for (int col = 0; col < 4; ++col) {
            if (col > 0) out += ", ";
            // Read row by row although storage runs by column. Tiny negative elements print as
            // "0.00000", without a sign.
            out += formatFixed(m(row, col), 5);
        }
        out += ")";
    }
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    const float* pa = a.e_;
    const float* pb = b.e_;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // Each result column is `a` applied to the same column of `b`. Writing to a separate
            // matrix keeps m = m * m correct.
            r.e_[col * 4 + row] = pa[0 * 4 + row] * pb[col * 4 + 0] + pa[1 * 4 + row] * pb[col * 4 + 1] +
                                  pa[2 * 4 + row] * pb[col * 4 + 2] + pa[3 * 4 + row] * pb[col * 4 + 3];
        }
    }
    return r;
}

// Leaves w undivided, so clip-space results still need the divide.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    const float* a = m.data();
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z + a[12] * v.w,
            a[1] * v.x + a[5] * v.y + a[9] * v.z + a[13] * v.w,
            a[2] * v.x + a[6] * v.y + a[10] * v.z + a[14] * v.w,
            a[3] * v.x + a[7] * v.y + a[11] * v.z + a[15] * v.w};
}

// Zero and negative zero compare equal; a matrix holding NaN is not equal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.data()[i] != b.data()[i]) return false;
    return true;
}

}  // namespace engine

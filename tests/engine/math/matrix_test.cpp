/*
 * Checks 4x4 transforms by comparing matrix results with an independent path: quaternion
 * arithmetic, a product of simpler matrices or points worked out by hand. The general tests share
 * one table of poses that mixes turns, uneven scales and large offsets. The later tests fix the
 * conventions other code depends on: column-major storage, column vectors, OpenGL clip space and a
 * camera that looks down -z.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "near.h"

namespace engine {
namespace {

using testing_near::near;

::testing::AssertionResult nearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    // Stops at the first element that differs by more than tol and prints both matrices, so a
    // failure shows the whole transform and not just one number.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(a.m(r, c) - b.m(r, c)) > tol)
                return ::testing::AssertionFailure() << "at (" << r << ", " << c << "):\n"
                                                     << a.toString() << "\nvs\n"
                                                     << b.toString();
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
};

// The first pose is the identity, the second a pure turn and move. The others add uneven scale,
// where a wrong order of scale and rotation changes the result.
const Pose kPoses[] = {
    {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}},
    {{1.f, -2.f, 3.f}, {30.f, 45.f, 60.f}, {1.f, 1.f, 1.f}},
    {{-5.f, 0.5f, 10.f}, {0.f, 90.f, 0.f}, {2.f, 3.f, 0.5f}},
    {{100.f, 200.f, -50.f}, {-80.f, 170.f, 10.f}, {0.1f, 4.f, 1.f}},
};

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    for (const Pose& p : kPoses) {
        Matrix4x4 m = Matrix4x4::trs(p.pos, Quaternion::euler(p.euler), p.scale);
        EXPECT_TRUE(nearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f)) << p.pos.toString();
        // A one-sided check could hide an error in the other order, and rounding differs between
        // the two, hence the separate tolerance.
        EXPECT_TRUE(nearMatrix(m * m.inverse(), Matrix4x4::identity(), 2e-4f)) << p.pos.toString();
    }
    Matrix4x4 proj = Matrix4x4::perspective(60.f, 16.f / 9.f, 0.3f, 1000.f);
    EXPECT_TRUE(nearMatrix(proj.inverse() * proj, Matrix4x4::identity(), 1e-5f));
    // Singular: a zero scale flattens space; the inverse is the zero matrix.
    Matrix4x4 flat = Matrix4x4::scale({1.f, 0.f, 1.f});
    // The determinant must be exactly zero here, since a tiny nonzero value would lead to huge
    // entries in an inverse.
    EXPECT_EQ(flat.determinant(), 0.f);
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::scale({2.f, 3.f, 4.f}).determinant(), 24.f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {-4.f, 0.5f, -1.f}};
    for (const Pose& p : kPoses) {
        Quaternion rot = Quaternion::euler(p.euler);
        Matrix4x4 m = Matrix4x4::trs(p.pos, rot, p.scale);
        EXPECT_TRUE(nearMatrix(
            m, Matrix4x4::translate(p.pos) * Matrix4x4::rotate(rot) * Matrix4x4::scale(p.scale), 1e-5f));
        for (const Vector3& v : points) {
            // Worked out without a matrix, so an error shared by trs and the matrix product cannot
            // hide here.
            Vector3 expected = rot * Vector3::scale(v, p.scale) + p.pos;
            EXPECT_TRUE(near(m.multiplyPoint(v), expected, 1e-4f)) << v.toString();
            // The bottom row of such a transform is (0, 0, 0, 1), so w stays 1 and skipping the
            // divide by w gives the same point.
            EXPECT_TRUE(near(m.multiplyPoint3x4(v), expected, 1e-4f)) << v.toString();
            // Directions are scaled and turned but not moved, so the position is left out of the
            // expected value.
            EXPECT_TRUE(near(m.multiplyVector(v), rot * Vector3::scale(v, p.scale), 1e-4f)) << v.toString();
        }
    }
}

TEST(Matrix4x4, StorageIsColumnMajorAndAccessIsChecked) {
    Matrix4x4 t = Matrix4x4::translate({1.f, 2.f, 3.f});
    // Element (row, column) sits at column * 4 + row, so the move in column 3 fills slots 12 to
    // 14.
    EXPECT_EQ(t.data()[12], 1.f);
    EXPECT_EQ(t.data()[13], 2.f);
    EXPECT_EQ(t.data()[14], 3.f);
    EXPECT_EQ(t.m(0, 3), 1.f);
    EXPECT_EQ(t.m(3, 0), 0.f);
    EXPECT_TRUE(t.getColumn(3).exactlyEquals({1.f, 2.f, 3.f, 1.f}));
    EXPECT_TRUE(t.getRow(0).exactlyEquals({1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(t.transpose().getRow(3).exactlyEquals({1.f, 2.f, 3.f, 1.f}));
    // A row of 4 would still give an index inside the 16 floats, here column 0 row 4, which is
    // really (0, 1). Row and column therefore need their own range checks.
    EXPECT_THROW(t.m(4, 0), std::out_of_range);
    EXPECT_THROW(t.m(0, -1), std::out_of_range);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(t.isIdentity());
    // Matrices act on column vectors: the right-hand factor applies first.
    Matrix4x4 scaleThenMove = Matrix4x4::translate({1.f, 0.f, 0.f}) * Matrix4x4::scale({2.f, 2.f, 2.f});
    // Scaling first gives 2, then the move gives 3; the opposite order would give (1 + 1) * 2 = 4.
    EXPECT_TRUE(near(scaleThenMove.multiplyPoint({1.f, 0.f, 0.f}), {3.f, 0.f, 0.f}));
    Vector4 h = scaleThenMove * Vector4(1.f, 0.f, 0.f, 1.f);
    EXPECT_TRUE(h.exactlyEquals({3.f, 0.f, 0.f, 1.f}));
}

TEST(Matrix4x4, ProjectionsFollowTheOpenGlClipConvention) {
    Matrix4x4 p = Matrix4x4::perspective(90.f, 2.f, 1.f, 100.f);
    // The camera looks along -z, so the near plane is at z = -1 and the far plane at z = -100.
    // After the divide by w they land on depths -1 and 1.
    EXPECT_TRUE(near(p.multiplyPoint({0.f, 0.f, -1.f}), {0.f, 0.f, -1.f}, 1e-5f));
    EXPECT_TRUE(near(p.multiplyPoint({0.f, 0.f, -100.f}), {0.f, 0.f, 1.f}, 1e-5f));
    // 90 degrees vertical at aspect 2: the top edge at depth d is y = d, the right edge x = 2d.
    EXPECT_TRUE(
        near(p.multiplyPoint({10.f, 5.f, -5.f}), {1.f, 1.f, p.multiplyPoint({0.f, 0.f, -5.f}).z}, 1e-5f));

    // Near and far are given as positive distances, so the box runs from z = -0.5 to z = -10 and
    // its opposite corners map to (-1, -1, -1) and (1, 1, 1).
    Matrix4x4 o = Matrix4x4::ortho(-4.f, 4.f, -2.f, 2.f, 0.5f, 10.f);
    EXPECT_TRUE(near(o.multiplyPoint({-4.f, -2.f, -0.5f}), {-1.f, -1.f, -1.f}, 1e-5f));
    EXPECT_TRUE(near(o.multiplyPoint({4.f, 2.f, -10.f}), {1.f, 1.f, 1.f}, 1e-5f));
}

TEST(Matrix4x4, WorldToCameraPutsCameraForwardOnMinusZ) {
    const Vector3 pos(1.f, 2.f, 3.f);
    const Quaternion rot = Quaternion::euler(0.f, 90.f, 0.f);  // looking along world +x
    Matrix4x4 view = Matrix4x4::worldToCamera(pos, rot);
    EXPECT_TRUE(near(view.multiplyPoint3x4(pos), Vector3::zero(), 1e-5f));
    // Five units ahead of the camera, along world +x after the turn, becomes z = -5 in view space.
    EXPECT_TRUE(near(view.multiplyPoint3x4(pos + Vector3(5.f, 0.f, 0.f)), {0.f, 0.f, -5.f}, 1e-5f));
    // Right and up keep their signs, so forward is the one axis that flips. The view therefore
    // mirrors the left-handed world into the right-handed space that the projection expects.
    EXPECT_TRUE(near(view.multiplyPoint3x4(pos + rot * Vector3::right()), {1.f, 0.f, 0.f}, 1e-5f));
    EXPECT_TRUE(near(view.multiplyPoint3x4(pos + Vector3::up()), {0.f, 1.f, 0.f}, 1e-5f));
    // Seen through a perspective, a point straight ahead lands in the middle of the screen.
    Vector3 clip =
        (Matrix4x4::perspective(60.f, 1.f, 0.1f, 50.f) * view).multiplyPoint(pos + Vector3(5.f, 0.f, 0.f));
    EXPECT_NEAR(clip.x, 0.f, 1e-5f);
    EXPECT_NEAR(clip.y, 0.f, 1e-5f);
    // A depth of 5 lies between the near distance 0.1 and the far distance 50, so the result stays
    // inside the clip range.
    EXPECT_GT(clip.z, -1.f);
    EXPECT_LT(clip.z, 1.f);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 eye(1.f, 1.f, 1.f), target(4.f, 5.f, 1.f);
    Matrix4x4 m = Matrix4x4::lookAt(eye, target, Vector3::up());
    EXPECT_TRUE(near(m.multiplyPoint3x4(Vector3::zero()), eye));
    // The target is (3, 4, 0) away from the eye, a distance of 5, so the point 5 units along local
    // forward must land on it.
    EXPECT_TRUE(near(m.multiplyPoint3x4({0.f, 0.f, 5.f}), target, 1e-5f));
    // With eye and target equal there is no direction to face, so just the move remains. The zero
    // tolerance demands an exact match.
    EXPECT_TRUE(nearMatrix(Matrix4x4::lookAt(eye, eye, Vector3::up()), Matrix4x4::translate(eye), 0.f));
}

}  // namespace
}  // namespace engine

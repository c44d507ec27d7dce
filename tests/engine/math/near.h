/*
 * Closeness checks shared by the math tests. They return a gtest AssertionResult instead of a
 * bool, so a failing EXPECT_TRUE prints both values.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::testing_near {

// Component-wise closeness with the values in the failure message.
inline ::testing::AssertionResult near(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    // A NaN makes its comparison false, so a NaN component fails the check rather than slipping
    // through.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.toString(6) << " vs " << b.toString(6);
}

inline ::testing::AssertionResult near(const Vector2& a, const Vector2& b, float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.toString(6) << " vs " << b.toString(6);
}

// Same rotation (q and -q are one rotation), within `degrees`.
inline ::testing::AssertionResult sameRotation(const Quaternion& a, const Quaternion& b,
                                               float degrees = 0.01f) {
    // For unit quaternions this dot is the cosine of half the angle between them, and dropping its
    // sign makes q and -q match.
    double d = std::fabs(static_cast<double>(Quaternion::dot(a.normalized(), b.normalized())));
    // Rounding can push the dot slightly above 1, where acos would return NaN, so it is capped
    // first.
    double angle = 2.0 * std::acos(std::fmin(1.0, d)) * 57.29577951308232;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << a.toString(6) << " vs " << b.toString(6) << " differ by " << angle << " degrees";
}

}  // namespace engine::testing_near

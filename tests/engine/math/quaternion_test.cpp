/*
 * Fixes the rotation conventions that the rest of the math code builds on: left-handed turns,
 * Euler angles applied z, then x, then y, and the right-hand factor of a product acting first.
 * Most tests turn known vectors or compare whole rotations instead of reading components, because
 * q and -q describe the same rotation. Where a function has no natural answer, such as a zero
 * axis, a zero direction or a zero quaternion, the expected result is the identity.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "near.h"

namespace engine {
namespace {

using testing_near::near;
using testing_near::sameRotation;

TEST(Quaternion, PositiveTurnsFollowTheLeftHandedAxes) {
    struct Case {
        Vector3 axis;
        float degrees;
        Vector3 in, out;
    };
    // Quarter turns carry one axis exactly onto another, so a wrong sign or handedness shows at
    // once. The last row has an axis of length 7, which must be scaled to length 1; otherwise the
    // result would not be the unit vector at 45 degrees.
    const Case cases[] = {
        {Vector3::forward(), 90.f, Vector3::right(), Vector3::up()},
        {Vector3::forward(), 90.f, Vector3::up(), Vector3::left()},
        {Vector3::up(), 90.f, Vector3::forward(), Vector3::right()},
        {Vector3::up(), 90.f, Vector3::right(), Vector3::back()},
        {Vector3::right(), 90.f, Vector3::forward(), Vector3::down()},
        {Vector3::right(), 90.f, Vector3::up(), Vector3::forward()},
        {Vector3::up(), -90.f, Vector3::forward(), Vector3::left()},
        {Vector3::forward(), 180.f, Vector3::right(), Vector3::left()},
        {{0.f, 0.f, 7.f}, 45.f, Vector3::right(), {0.70710677f, 0.70710677f, 0.f}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(Quaternion::angleAxis(c.degrees, c.axis) * c.in, c.out))
            << c.degrees << " about " << c.axis.toString();
    // A zero axis names no direction to turn about, so the angle is ignored.
    EXPECT_TRUE(Quaternion::angleAxis(30.f, Vector3::zero()) == Quaternion::identity());
}

TEST(Quaternion, EulerTurnsZThenXThenY) {
    struct Case {
        Vector3 euler, in, out;
    };
    const Case cases[] = {
        {{0.f, 90.f, 0.f}, Vector3::forward(), Vector3::right()},
        {{90.f, 0.f, 0.f}, Vector3::forward(), Vector3::down()},
        {{0.f, 0.f, 90.f}, Vector3::right(), Vector3::up()},
        // z first (right -> up), then x (up -> forward); x before z would leave up.
        {{90.f, 0.f, 90.f}, Vector3::right(), Vector3::forward()},
        // z first (right -> up), then y leaves up; y before z would give back.
        {{0.f, 90.f, 90.f}, Vector3::right(), Vector3::up()},
        // x first (up -> forward), then y (forward -> right); y before x would give forward.
        {{90.f, 90.f, 0.f}, Vector3::up(), Vector3::right()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.in, c.out)) << c.euler.toString();
        // Read this product from right to left: z turns first, then x, then y. Comparing it with
        // the single call covers the order for the whole rotation, not just for the one vector
        // tested above.
        Quaternion composed = Quaternion::euler(0.f, c.euler.y, 0.f) *
                              Quaternion::euler(c.euler.x, 0.f, 0.f) * Quaternion::euler(0.f, 0.f, c.euler.z);
        EXPECT_TRUE(sameRotation(Quaternion::euler(c.euler), composed)) << c.euler.toString();
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    // The rows just beside zero matter most: a tiny negative angle must read back just under 360
    // and not as a negative number. Whole turns such as 720 and -360 collapse to 0.
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{10.f, 20.f, 30.f}, {10.f, 20.f, 30.f}},
        {{0.f, 359.9f, 0.f}, {0.f, 359.9f, 0.f}},
        {{0.f, -0.1f, 0.f}, {0.f, 359.9f, 0.f}},
        {{359.99f, 0.01f, 0.f}, {359.99f, 0.01f, 0.f}},
        {{-0.001f, -0.001f, -0.001f}, {359.999f, 359.999f, 359.999f}},
        {{0.001f, 0.f, 359.999f}, {0.001f, 0.f, 359.999f}},
        {{-45.f, -45.f, -45.f}, {315.f, 315.f, 315.f}},
        {{30.f, 200.f, 300.f}, {30.f, 200.f, 300.f}},
        {{80.f, 170.f, 10.f}, {80.f, 170.f, 10.f}},
        {{0.f, 720.f, -360.f}, {0.f, 0.f, 0.f}},
        // x beyond 90 reads back as the equivalent triple with x in [-90, 90].
        {{120.f, 0.f, 0.f}, {60.f, 180.f, 180.f}},
        {{180.f, 0.f, 0.f}, {0.f, 180.f, 180.f}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f) << c.in.toString();
            // The range leaves out 360 itself, so an angle that rounds up to a full turn has to be
            // returned as 0.
            EXPECT_LT(e[i], 360.f) << c.in.toString();
            // The difference is taken round the circle, so 359.9999 counts as close to an expected
            // 0 where plain subtraction would see almost 360.
            EXPECT_NEAR(mathf::deltaAngle(e[i], c.expected[i]), 0.f, 2e-3f)
                << c.in.toString() << " read " << e.toString(4);
        }
        // Rebuilding the rotation shows that the three angles belong together, including the rows
        // whose read-back triple differs from the input.
        EXPECT_TRUE(sameRotation(Quaternion::euler(e), q, 0.005f)) << c.in.toString();
    }
}

TEST(Quaternion, EulerAnglesRoundTripAtGimbalLock) {
    // At x = +-90, y and z turn about the same world axis: the read-back folds z into y.
    const Vector3 cases[] = {{90.f, 0.f, 0.f},   {90.f, 30.f, 0.f},    {90.f, 30.f, 40.f},
                             {-90.f, 10.f, 0.f}, {270.f, 200.f, 50.f}, {89.9999f, 12.f, 34.f}};
    // Many y and z pairs describe the same rotation here, so the input triple cannot be expected
    // back. The loop checks the range and then that the angles rebuild the same rotation. An x of
    // 270 is the same lock as -90, and 89.9999 sits just beside it.
    for (const Vector3& in : cases) {
        Quaternion q = Quaternion::euler(in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f);
            EXPECT_LT(e[i], 360.f);
        }
        EXPECT_TRUE(sameRotation(Quaternion::euler(e), q, 0.01f))
            << in.toString() << " read " << e.toString(4);
    }
    EXPECT_NEAR(Quaternion::euler(90.f, 30.f, 0.f).eulerAngles().y, 30.f, 1e-3f);
    // z is exactly 0 because the whole turn about the shared axis is reported in y.
    EXPECT_EQ(Quaternion::euler(90.f, 30.f, 0.f).eulerAngles().z, 0.f);
}

TEST(Quaternion, LookRotationFacesForwardWithUpKept) {
    // The last direction is a thousandth of a unit long: short, but still a valid direction that
    // must be normalised rather than treated as zero.
    const Vector3 directions[] = {Vector3::right(), Vector3::left(),    Vector3::back(),
                                  {1.f, 2.f, 3.f},  {-4.f, -1.f, 0.5f}, {0.f, 0.f, 0.001f}};
    for (const Vector3& d : directions) {
        Quaternion q = Quaternion::lookRotation(d);
        EXPECT_TRUE(near(q * Vector3::forward(), d.normalized())) << d.toString();
        // Right stays horizontal, up leans to world up.
        EXPECT_NEAR((q * Vector3::right()).y, 0.f, 1e-6f) << d.toString();
        // Without this check a result rolled by 180 degrees would still pass, as it also faces d
        // with its right axis horizontal.
        EXPECT_GT((q * Vector3::up()).y, 0.f) << d.toString();
    }
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::forward()) == Quaternion::identity());
    // A zero vector gives nothing to face, so no turn is made.
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::zero()) == Quaternion::identity());
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation({1.f, 0.f, 1.f}), Quaternion::euler(0.f, 45.f, 0.f)));
    // Straight down is parallel to the default up, so the usual right axis, a cross product of the
    // two, would be zero. The expected answer is a plain pitch of 90 degrees.
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::down()), Quaternion::euler(90.f, 0.f, 0.f)));
    // A custom up: looking forward with up = right rolls the object onto its side.
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
                     Vector3::right()));
    // Up parallel to forward still faces the requested way.
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(Quaternion, FromToRotationTakesOneDirectionOntoAnother) {
    // Two pairs are exact opposites. Their cross product is zero, so the turn axis has to come
    // from somewhere else, and any axis perpendicular to the start would do. The last pair differs
    // in length alone and needs no turn.
    const Vector3 pairs[][2] = {{Vector3::right(), Vector3::up()},
                                {{1.f, 2.f, 3.f}, {-3.f, 0.5f, 2.f}},
                                {Vector3::forward(), Vector3::back()},
                                {Vector3::right(), Vector3::left()},
                                {{1.f, 1.f, 0.f}, {2.f, 2.f, 0.f}}};
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::fromToRotation(p[0], p[1]);
        EXPECT_TRUE(near(q * p[0].normalized(), p[1].normalized(), 1e-5f))
            << p[0].toString() << p[1].toString();
        // Turning by exactly the angle between the vectors means the shortest rotation was used,
        // with no extra twist about the target.
        EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), Vector3::angle(p[0], p[1]), 0.01f);
    }
    EXPECT_TRUE(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()) == Quaternion::identity());
}

TEST(Quaternion, SlerpHalfwayAndAlongTheShortArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::angleAxis(90.f, Vector3::up());
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(a, b, 0.5f), Quaternion::angleAxis(45.f, Vector3::up()), 1e-3f));
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(a, b, 0.25f), Quaternion::angleAxis(22.5f, Vector3::up()), 1e-3f));
    // t is clamped to 1 here, while the unclamped form carries on at the same rate to 2 * 90 = 180
    // degrees.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 2.f), b, 1e-3f));
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(a, b, 2.f),
                             Quaternion::angleAxis(180.f, Vector3::up()), 1e-3f));
    // -b is the same rotation as b: the halfway point is still 45 degrees, not the long way round.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot of a and negB is negative, about -0.707, so one of them has to be negated before
    // blending. Otherwise the path would go through the remaining 270 degrees.
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(a, negB, 0.5f), Quaternion::angleAxis(45.f, Vector3::up()), 1e-3f));
    // Halfway between two rotations a straight blend that is normalised afterwards meets the arc
    // exactly, so lerp can be held to the same answer as slerp at this one point.
    EXPECT_TRUE(
        sameRotation(Quaternion::lerp(a, negB, 0.5f), Quaternion::angleAxis(45.f, Vector3::up()), 1e-3f));
    const Quaternion half =
        Quaternion::slerp(Quaternion::euler(10.f, 20.f, 30.f), Quaternion::euler(50.f, -60.f, 70.f), 0.5f);
    // The result must keep unit length, since a longer or shorter quaternion would no longer be a
    // pure rotation.
    EXPECT_NEAR(std::sqrt(Quaternion::dot(half, half)), 1.f, 1e-6f);
    // With two general rotations the midpoint is hard to write down, but it must be equally far
    // from both ends.
    EXPECT_NEAR(Quaternion::angle(half, Quaternion::euler(10.f, 20.f, 30.f)),
                Quaternion::angle(half, Quaternion::euler(50.f, -60.f, 70.f)), 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsAndStopsExactly) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::angleAxis(90.f, Vector3::forward());
    // The limit is in degrees: 30 of the 90 are used, which leaves 60.
    Quaternion step = Quaternion::rotateTowards(from, to, 30.f);
    EXPECT_NEAR(Quaternion::angle(from, step), 30.f, 0.01f);
    EXPECT_NEAR(Quaternion::angle(step, to), 60.f, 0.01f);
    Quaternion past = Quaternion::rotateTowards(from, to, 200.f);
    // A step larger than the remaining angle returns the target's own components, bit for bit
    // equal in value. Callers that step until they arrive can therefore compare exactly and will
    // not overshoot.
    EXPECT_EQ(past.x, to.x);
    EXPECT_EQ(past.y, to.y);
    EXPECT_EQ(past.z, to.z);
    EXPECT_EQ(past.w, to.w);
}

TEST(Quaternion, InverseAngleAndAxisRoundTrip) {
    const Quaternion q = Quaternion::euler(25.f, -70.f, 140.f);
    // A rotation times its inverse cancels to the identity up to rounding, which this comparison
    // allows for.
    EXPECT_TRUE(q * Quaternion::inverse(q) == Quaternion::identity());
    EXPECT_TRUE(near(Quaternion::inverse(q) * (q * Vector3(1.f, 2.f, 3.f)), {1.f, 2.f, 3.f}, 1e-5f));

    float degrees = 0.f;
    Vector3 axis;
    // The axis goes in with length sqrt(2) and must come back with length 1.
    Quaternion::angleAxis(75.f, {1.f, 1.f, 0.f}).toAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 75.f, 1e-3f);
    EXPECT_TRUE(near(axis, Vector3(1.f, 1.f, 0.f).normalized()));
    Quaternion::identity().toAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.f);
    EXPECT_TRUE(near(axis, Vector3::right()));

    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(30.f, Vector3::right())),
                30.f, 1e-3f);
    // A turn of 270 degrees one way is 90 the other way, and the angle between rotations is the
    // shorter of the two.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(270.f, Vector3::right())),
                90.f, 1e-3f);
}

TEST(Quaternion, EqualityIsByDotAndNormalisingZeroGivesIdentity) {
    const Quaternion q = Quaternion::euler(10.f, 20.f, 30.f);
    // A change of 0.0001 degrees moves the dot too little to count, while a full degree in the
    // next check does count.
    EXPECT_TRUE(q == Quaternion::euler(10.f, 20.f, 30.0001f));
    EXPECT_FALSE(q == Quaternion::euler(10.f, 20.f, 31.f));
    // The dot of the two is -1, and equality needs it close to +1. Use an angle check instead when
    // the sign should not matter.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));  // same rotation, opposite sign
    // There is no length to divide by, so the identity stands in for a result full of NaN.
    EXPECT_TRUE(Quaternion(0.f, 0.f, 0.f, 0.f).normalized() == Quaternion::identity());
    EXPECT_TRUE(sameRotation(Quaternion(0.f, 0.f, 0.f, 3.f).normalized(), Quaternion::identity()));
    Quaternion def;
    // A default quaternion is already a valid rotation rather than four zeros.
    EXPECT_EQ(def.w, 1.f);
    // Valid indices run from 0 to 3, so 4 is the first that must throw.
    EXPECT_THROW(def[4], std::out_of_range);
    EXPECT_EQ(Quaternion::identity().toString(), "(0.0, 0.0, 0.0, 1.0)");
}

}  // namespace
}  // namespace engine

/*
 * Checks rotations mainly by what they do to vectors, since different angles, or a quaternion and
 * its negative, can describe the same turn. Euler angles, look directions and interpolation each
 * get ordinary cases plus the degenerate ones where a formula is likely to break down.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include "support/VectorExpect.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::ExpectNear;

// Two rotations are the same when they turn every axis alike (q and -q are one rotation).
void ExpectSameRotation(Quaternion expected, Quaternion actual) {
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
        ExpectNear(expected * axis, actual * axis);
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenYAndItsAnglesGiveTheSameRotationBack) {
    // At 90 and -90 about X, the Y and Z turns share one axis, so the angles are not unique. That
    // is why the angles read back are turned into a rotation again before comparing.
    const Vector3 cases[] = {{0, 0, 0},    {30, 40, 50},  {-20, 200, 10}, {90, 30, 0},
                             {-90, 0, 45}, {170, -80, 5}, {0, 360, 720},  {45, 0, 180}};
    const Vector3 v{0.3f, 0.5f, -0.7f};
    for (const Vector3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << " " << e.y << " " << e.z);
        const Quaternion q = Quaternion::Euler(e);
        // The innermost product acts first: Z, then X, then Y.
        const Vector3 stepwise =
            Quaternion::AngleAxis(e.y, Vector3::Up()) *
            (Quaternion::AngleAxis(e.x, Vector3::Right()) * (Quaternion::AngleAxis(e.z, Vector3::Forward()) * v));
        ExpectNear(stepwise, q * v);
        const Vector3 angles = q.EulerAngles();
        for (const float angle : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        ExpectSameRotation(q, Quaternion::Euler(angles));
    }
}

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirectionWithUpAsUpAsItCanBe) {
    // The last two directions are parallel to world up and leave the heading open. Some are not of
    // unit length, so the result must not depend on length.
    const Vector3 cases[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0.2f, -3, 1}, {-1, 0, -0.001f}, {0, 1, 0}, {0, -2, 0}};
    for (const Vector3 direction : cases) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
        const Quaternion q = Quaternion::LookRotation(direction);
        ExpectNear(direction.Normalized(), q * Vector3::Forward());
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Up stays in the plane of the direction and world up, on the upper side, unless the two are parallel.
        const Vector3 up = q * Vector3::Up();
        // The cross product vanishes for parallel vectors: (0, -2, 0) gives zero and skips the
        // checks, while (0.2, -3, 1) gives a squared length of 1.04.
        if (Vector3::Cross(direction, Vector3::Up()).SqrMagnitude() > 1e-6f) {
            EXPECT_GT(up.y, 0.0f);
            EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(direction.Normalized(), Vector3::Up())), 0.0f, 1e-4f);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpTakesTheShortWayWhicheverSignTheEndHas) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 170, 0);
    // The same rotation with its sign flipped. Blending towards it without correcting the sign
    // would go the long way, 190 degrees round, and halfway would stand at -95 instead of 85.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    for (const Quaternion end : {to, negated}) {
        ExpectSameRotation(Quaternion::Euler(0, 85, 0), Quaternion::Slerp(from, end, 0.5f));
        // Amounts outside 0 to 1 stop at the ends: -1 gives the start and 2 gives the end.
        ExpectSameRotation(from, Quaternion::Slerp(from, end, -1.0f));
        ExpectSameRotation(to, Quaternion::Slerp(from, end, 2.0f));
    }
    EXPECT_NEAR(Quaternion::Angle(from, to), 170.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(to, negated), 0.0f);
}

}  // namespace
}  // namespace OrcaWorks::Platform

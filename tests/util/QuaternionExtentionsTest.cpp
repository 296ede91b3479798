#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "util/QuaternionExtentions.h"

namespace OrcaWorks::Utility {
namespace {

using Platform::Quaternion;
using Platform::Vector3;

void ExpectNear(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

TEST(QuaternionExtentionsTest, ClampRotationLimitsEachAxisWithoutNormalising) {
    const Vector3 min{-45.0f, -10.0f, -45.0f};
    const Vector3 max{45.0f, 10.0f, 45.0f};

    // A quarter turn about z comes back as an eighth of a turn: tan(22.5°) with w = 1.
    ExpectNear(QuaternionExtentions::ClampRotation(Quaternion::Euler(0, 0, 90), min, max), {0, 0, 0.41421356f, 1});
    // The same rotation with all signs flipped gives the same result.
    ExpectNear(QuaternionExtentions::ClampRotation({0, 0, -0.70710678f, -0.70710678f}, min, max),
               {0, 0, 0.41421356f, 1});
    // Inside the bounds only the scaling to w = 1 happens: tan(15°) about x.
    ExpectNear(QuaternionExtentions::ClampRotation(Quaternion::Euler(30, 0, 0), min, max), {0.26794919f, 0, 0, 1});
    // Each axis against its own bounds: -60° about y stops at -10°.
    ExpectNear(QuaternionExtentions::ClampRotation(Quaternion::Euler(0, -60, 0), min, max), {0, -0.08748866f, 0, 1});
}

}  // namespace
}  // namespace OrcaWorks::Utility

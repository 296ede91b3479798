// Component-wise closeness of vectors, for tests of positions computed through transforms and curves.
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vector3.h"

namespace OrcaWorks::Testing {

inline void ExpectNear(Platform::Vector3 expected, Platform::Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

}  // namespace OrcaWorks::Testing

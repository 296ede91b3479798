/*
 * Checks matrices against results worked out by other means: a placement against the same steps
 * done with vectors and a quaternion, and projections against the corners of their view volumes.
 * Comparisons allow for rounding except where an exact zero matrix is expected.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "support/VectorExpect.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::ExpectNear;

TEST(Matrix4x4Test, APlacementScalesThenRotatesThenMovesAndItsInverseUndoesIt) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    const Vector3 scale{2, 3, 4};
    const Matrix4x4 placement = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p{0.5f, -1, 2};
    const Vector3 placed = rotation * Vector3{p.x * scale.x, p.y * scale.y, p.z * scale.z} + position;
    ExpectNear(placed, placement.MultiplyPoint3x4(p));
    ExpectNear(placed, placement.MultiplyPoint(p));
    // A direction has no place, so the translation must not touch it.
    ExpectNear(placed - position, placement.MultiplyVector(p));
    ExpectNear(p, placement.Inverse().MultiplyPoint3x4(placed));
    const Matrix4x4 identity = placement * placement.Inverse();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(identity(row, column), row == column ? 1.0f : 0.0f, 1e-5f) << row << "," << column;

    // A zero scale on y flattens space and cannot be undone. The inverse is then the zero matrix,
    // compared exactly.
    EXPECT_EQ(Matrix4x4::TRS(position, rotation, {1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeOntoTheClipCube) {
    const float near = 0.3f;
    const float far = 1000.0f;
    const Matrix4x4 perspective = Matrix4x4::Perspective(60, 1.5f, near, far);
    // Depth runs along positive z, from -1 at the near plane to 1 at the far one. MultiplyPoint is
    // needed for its division by w.
    EXPECT_NEAR(perspective.MultiplyPoint({0, 0, near}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(perspective.MultiplyPoint({0, 0, far}).z, 1.0f, 1e-5f);
    // The top right edge of the view at a depth of 10, half the field of view up and 1.5 times as far right.
    const float halfHeight = std::tan(30.0f * Mathf::DEG_TO_RAD) * 10.0f;
    ExpectNear({1, 1, perspective.MultiplyPoint({0, 0, 10}).z},
               perspective.MultiplyPoint({halfHeight * 1.5f, halfHeight, 10}));

    // The bounds are left, right, bottom, top, near and far, so x = -2 lands on -1 and x = 6 on 1.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 6, -1, 3, 0.5f, 10);
    ExpectNear({-1, -1, -1}, ortho.MultiplyPoint({-2, -1, 0.5f}));
    ExpectNear({1, 1, 1}, ortho.MultiplyPoint({6, 3, 10}));
}

}  // namespace
}  // namespace OrcaWorks::Platform

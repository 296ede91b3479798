// 4x4 matrix for placements and camera projections; acts on column vectors (M * v), translation in column 3.
#pragma once

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};  // m[row][column]

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();
    // Scale first, then rotation, then translation: the placement of a transform.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Camera space looks along +z (x right, y up). Clip z runs from -1 at the near plane to +1 at the far
    // plane; for a perspective projection clip w is the camera-space depth.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float operator()(int row, int column) const { return m[row][column]; }
    float& operator()(int row, int column) { return m[row][column]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;

    // Full projective transform with the divide by w (a w of 0 gives infinities).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace OrcaWorks::Platform

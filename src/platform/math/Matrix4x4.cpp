/*
 * Builds, combines, inverts and applies 4x4 transforms. The builders start from a zero-filled
 * matrix and write just the cells that differ, so an omitted cell is a deliberate 0. In a product
 * a * b, b acts on the vector first. TRS and Ortho leave a bottom row of (0, 0, 0, 1), for which
 * MultiplyPoint3x4 is enough; Perspective needs MultiplyPoint and its divide.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace OrcaWorks::Platform {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

// One scale factor per column makes scale act before rotation: with scale (2, 1, 1) and 90 degrees
// about z, column 0 is (0, 2, 0), so point (1, 0, 0) lands at position + (0, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Columns are the rotated, scaled basis vectors.
    const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                             rotation * Vector3::Forward() * scale.z};
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = axes[c].x;
        r.m[1][c] = axes[c].y;
        r.m[2][c] = axes[c].z;
    }
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    r.m[3][3] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // The field of view is vertical, since y takes f directly and x takes f / aspect. 90 degrees
    // gives f = 1.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * Mathf::DEG_TO_RAD * 0.5f);
    const float depth = farPlane - nearPlane;
    Matrix4x4 r;
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // With planes 1 and 3 this row is 2z - 3: depth 1 gives -1 / 1 = -1 and depth 3 gives 3 / 3 =
    // 1. Equal planes would divide by zero.
    r.m[2][2] = (farPlane + nearPlane) / depth;
    r.m[2][3] = -2.0f * farPlane * nearPlane / depth;
    r.m[3][2] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r;
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = 2.0f / (farPlane - nearPlane);
    // The offset recentres the range: left 0 and right 10 give 0.2x - 1, so 0 maps to -1 and 10 to
    // +1.
    r.m[0][3] = -(right + left) / (right - left);
    r.m[1][3] = -(top + bottom) / (top - bottom);
    r.m[2][3] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    r.m[3][3] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double so camera matrices keep their precision.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The left half holds the matrix and the right half the identity. Row steps that turn
            // the left into the identity turn the right into the inverse.
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        // Even the largest candidate is almost 0, so no row can clear this column. The limit is
        // absolute, not relative to the matrix's scale.
        if (std::fabs(a[pivot][col]) < 1e-12) return Zero();
        if (pivot != col)
            for (int j = 0; j < 8; ++j) std::swap(a[pivot][j], a[col][j]);
        const double scale = 1.0 / a[col][col];
        for (int j = 0; j < 8; ++j) a[col][j] *= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            // Saved first, because the loop below overwrites a[row][col] while later columns still
            // need its old value.
            const double factor = a[row][col];
            for (int j = 0; j < 8; ++j) a[row][j] -= factor * a[col][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace OrcaWorks::Platform

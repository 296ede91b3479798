// Three-component vector: world positions, directions and scales.
#pragma once

#include <algorithm>
#include <cmath>

namespace OrcaWorks::Platform {

// Component-wise arithmetic on x right, y up and z forward, plus the length, direction and
// interpolation helpers that the rotation and matrix code builds on. Normalized is the shared
// guard against degenerate input: it yields zero for very short vectors, which callers can test
// for. Ray uses it on construction so that distances along the ray are true lengths.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    // Avoids the square root; a limit compared with it must be squared too.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // Too short to carry a reliable direction, and dividing by a zero length would give NaN.
        // Callers must allow for a zero result.
        return m > 1e-6f ? *this / m : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Argument order sets the sign: Cross(Right(), Up()) is Forward(), and swapping them gives
    // Back(). LookRotation depends on this when it derives its right and up axes.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Values of t outside 0 to 1 stop at a or b; LerpUnclamped continues past them.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
        const Vector3 d = to - from;
        const float m = d.Magnitude();
        // Landing exactly on the target prevents overshoot and a division by zero. Steps of 4 from
        // 0 towards 10 along one axis give 4, 8, then 10. A negative maxDistance moves away from
        // the target.
        if (m <= maxDistance || m < 1e-6f) return to;
        return from + d / m * maxDistance;
    }
    // Approximate equality used by comparisons of positions computed through transforms.
    static bool Approximately(Vector3 a, Vector3 b, float epsilon = 1e-4f) {
        // Both sides are squared, so epsilon is still a straight-line distance, not a per-axis
        // tolerance.
        return (a - b).SqrMagnitude() <= epsilon * epsilon;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A half-line: origin and (normalised) direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    // With d = (0, 0, 5), GetPoint(2) lies 2 units away, not 10. A zero d leaves a zero direction,
    // and GetPoint then returns the origin. Assigning direction later bypasses this step.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace OrcaWorks::Platform

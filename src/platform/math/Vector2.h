// Two-component vector for screen points, board coordinates and UI sizes.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

namespace OrcaWorks::Platform {

// Float pairs for continuous positions and integer pairs for cells, both plain values whose
// arithmetic returns new copies, apart from += and -=. Vector2Int has exact equality and a strict
// ordering, so it can key sorted containers directly and hashed ones together with Vector2IntHash.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison without tolerance, so values reached by different arithmetic may differ in
    // the last bit.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped here, unlike in Vector3::Lerp: from (0, 0) to (2, 0), t = 1.5 gives (3, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Integer cell coordinate: x is the column, y the row.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Column-major order: the order in which a board lists its cells.
    constexpr bool operator<(const Vector2Int& o) const { return x != o.x ? x < o.x : y < o.y; }

    // Up adds one to the row, so row numbers grow upwards. Nothing here checks bounds: (3, 0) +
    // Down() is (3, -1).
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }
};

// Pass it explicitly as the hasher, as in std::unordered_set<Vector2Int, Vector2IntHash>. Equal
// cells give equal hashes, as such containers require.
struct Vector2IntHash {
    std::size_t operator()(const Vector2Int& v) const noexcept {
        // x fills the upper 32 bits and y the lower. The unsigned cast stops a negative y from
        // sign-extending into x's half: (1, -1) packs to 0x1FFFFFFFF.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};

}  // namespace OrcaWorks::Platform

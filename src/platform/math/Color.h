// RGBA colour with float channels in [0, 1].
#pragma once

namespace OrcaWorks::Platform {

// A plain value colour, opaque white by default; its constructor stores channels as given, without
// clamping them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    // Transparent black, so Lerp from here to White at 0.5 gives half-transparent grey, (0.5, 0.5,
    // 0.5, 0.5).
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // A t outside 0..1 gives the nearer end: 1.5 acts as 1.
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace OrcaWorks::Platform

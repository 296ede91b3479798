// How a tween interpolates, offsets and repeats each kind of value it can animate.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

namespace Detail {
// Exact at both ends (a * 0 + b * 1 is b), unlike a + (b - a) * t, so a tween's last frame lands on its end value.
constexpr float ExactLerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
}  // namespace Detail

// Lerp(a, b, t): value at progress t, unclamped (eases overshoot); exactly a at 0 and b at 1.
// Add(start, by): the end of a relative tween. Shift(value, start, end, cycles): `value` moved on by `cycles`
// whole cycles of an incremental loop.
template <typename T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static float Lerp(float a, float b, float t) { return Detail::ExactLerp(a, b, t); }
    static float Add(float start, float by) { return start + by; }
    static float Shift(float value, float start, float end, int cycles) {
        return value + (end - start) * static_cast<float>(cycles);
    }
};

template <>
struct TweenValueTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {Detail::ExactLerp(a.x, b.x, t), Detail::ExactLerp(a.y, b.y, t)};
    }
    static Vector2 Add(Vector2 start, Vector2 by) { return start + by; }
    static Vector2 Shift(Vector2 value, Vector2 start, Vector2 end, int cycles) {
        return value + (end - start) * static_cast<float>(cycles);
    }
};

template <>
struct TweenValueTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {Detail::ExactLerp(a.x, b.x, t), Detail::ExactLerp(a.y, b.y, t), Detail::ExactLerp(a.z, b.z, t)};
    }
    static Vector3 Add(Vector3 start, Vector3 by) { return start + by; }
    static Vector3 Shift(Vector3 value, Vector3 start, Vector3 end, int cycles) {
        return value + (end - start) * static_cast<float>(cycles);
    }
};

template <>
struct TweenValueTraits<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {Detail::ExactLerp(a.r, b.r, t), Detail::ExactLerp(a.g, b.g, t), Detail::ExactLerp(a.b, b.b, t),
                Detail::ExactLerp(a.a, b.a, t)};
    }
    static Color Add(Color start, Color by) { return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a}; }
    static Color Shift(Color value, Color start, Color end, int cycles) {
        const auto shift = [cycles](float v, float s, float e) { return v + (e - s) * static_cast<float>(cycles); };
        return {shift(value.r, start.r, end.r), shift(value.g, start.g, end.g), shift(value.b, start.b, end.b),
                shift(value.a, start.a, end.a)};
    }
};

// Rotations turn the shortest way; a relative rotation turns on from the start in its own frame. Rotations do
// not accumulate over incremental loops: each cycle repeats the same turn.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        if (t <= 0.0f) return a;
        if (t >= 1.0f) return b;
        return Quaternion::Slerp(a, b, t);
    }
    static Quaternion Add(Quaternion start, Quaternion by) { return start * by; }
    static Quaternion Shift(Quaternion value, Quaternion /*start*/, Quaternion /*end*/, int /*cycles*/) {
        return value;
    }
};

}  // namespace OrcaWorks::Platform

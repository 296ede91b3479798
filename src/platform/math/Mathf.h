// Scalar helpers shared by tweens, cameras and game code.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrcaWorks::Platform::Mathf {

// Degree and radian factors plus interpolation helpers; Lerp and InverseLerp pass through Clamp01
// and hold at their ends, while LerpUnclamped extrapolates.
inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b, float epsilon = 1e-5f) { return std::fabs(a - b) <= epsilon; }
// Equal ends give 0 instead of a division by zero. Descending ranges work: (10, 0, 4) gives -6 /
// -10 = 0.6.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

}  // namespace OrcaWorks::Platform::Mathf

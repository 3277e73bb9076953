#pragma once
// Scalar helpers: clamping, interpolation, wrapping and approximate equality.
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Saturate(float v) { return Clamp(v, 0.0f, 1.0f); }

// 1 for zero as well: game code divides by it and expects a direction.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float MixUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Mix(float a, float b, float t) { return MixUnclamped(a, b, Saturate(t)); }

// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float Unmix(float a, float b, float v) { return a != b ? Saturate((v - a) / (b - a)) : 0.0f; }

// Eased interpolation from a to b: t clamped, then 3t^2 - 2t^3.
inline float Smooth(float a, float b, float t) {
  t = Saturate(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return b * t + a * (1.0f - t);
}

// t wrapped into [0, length). Rounding can land exactly on length; that maps to 0 so the
// result is always usable as an index or a phase.
inline float Wrap(float t, float length) {
  float r = t - std::floor(t / length) * length;
  if (r < 0.0f) r = 0.0f;
  if (r >= length) r = 0.0f;
  return r;
}
inline float Repeat(float t, float length) { return Wrap(t, length); }

// Goes 0 -> length -> 0 as t grows.
inline float Bounce(float t, float length) { return length - std::fabs(Wrap(t, length * 2.0f) - length); }
inline float PingPong(float t, float length) { return Bounce(t, length); }

// Moves current towards target by at most maxDelta without overshooting.
inline float StepTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Relative tolerance of 1e-6, with a floor just above the smallest float for values near 0.
inline bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  const float floor = std::numeric_limits<float>::denorm_min() * 8.0f;
  return std::fabs(b - a) < std::fmax(1e-6f * scale, floor);
}

}  // namespace engine

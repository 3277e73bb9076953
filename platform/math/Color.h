#pragma once
// Colours: float RGBA for arithmetic, Rgba8 bytes for pixels and stored values.
#include <cstdint>

#include "platform/math/Vec.h"

namespace engine {

struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr Vec4 ToVec4() const { return Vec4(r, g, b, a); }

  static const Color White, Black, Clear, Red, Green, Blue, Yellow, Cyan, Magenta, Gray;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure yellow: the engine's named yellow is this softer tone, and content relies on it.
inline constexpr Color Color::Yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }

// Same rule as VecEqual: squared distance below 1e-10.
inline bool ColorEqual(Color x, Color y) { return VecEqual(x.ToVec4(), y.ToVec4()); }

Color Mix(Color a, Color b, float t);
Color MixUnclamped(Color a, Color b, float t);

// Hue, saturation, value each in [0, 1]; alpha 1.
Color FromHsv(float h, float s, float v);
Vec3 ToHsv(Color c);

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

constexpr Color ToColor(Rgba8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
// Each channel clamped to [0, 1], scaled by 255 and rounded half to even.
Rgba8 ToRgba8(Color c);

}  // namespace engine

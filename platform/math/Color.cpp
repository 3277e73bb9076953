/*
 * Blends colours and converts them to bytes and to and from hue, saturation and value. Mix and
 * ToByte clamp their inputs first, while MixUnclamped extrapolates.
 */
#include "platform/math/Color.h"

#include <cmath>

#include "platform/math/IntRules.h"
#include "platform/math/Scalar.h"

namespace engine {

Color MixUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) { return MixUnclamped(a, b, Saturate(t)); }

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(RoundEvenToInt(Saturate(v) * 255.0f)); }
}  // namespace

Rgba8 ToRgba8(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color FromHsv(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  const float h6 = Wrap(h, 1.0f) * 6.0f;
  // Rounding may bring h6 up to 6, hence the clamp. For h = 0.25 with s = v = 1, h6 is 1.5: sector
  // 1, f = 0.5, giving (0.5, 1, 0).
  const int sector = Clamp(static_cast<int>(h6), 0, 5);
  const float f = h6 - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

Vec3 ToHsv(Color c) {
  const float mx = std::fmax(c.r, std::fmax(c.g, c.b));
  const float mn = std::fmin(c.r, std::fmin(c.g, c.b));
  const float d = mx - mn;
  // Greys have no hue, and returning here avoids dividing by zero.
  if (mx <= 0.0f || d <= 0.0f) return Vec3(0.0f, 0.0f, mx);
  float h;
  if (mx == c.r) h = (c.g - c.b) / d;
  else if (mx == c.g) h = 2.0f + (c.b - c.r) / d;
  else h = 4.0f + (c.r - c.g) / d;
  h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -1/12, wrapped to 11/12.
  if (h < 0.0f) h += 1.0f;
  return Vec3(h, d / mx, mx);
}

}  // namespace engine

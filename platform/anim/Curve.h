#pragma once
// Animation curves: Hermite keys with in and out tangents, clamped outside the keys.
// An infinite tangent makes a step (the value holds until the next key).
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"

namespace engine::anim {

struct Key {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class Curve {
 public:
  Curve();
  explicit Curve(std::vector<Key> keys);
  // A copy holds the same keys and so the same serial; a move hands it over and the
  // emptied curve takes a fresh one.
  Curve(const Curve&) = default;
  Curve& operator=(const Curve&) = default;
  Curve(Curve&& o) noexcept;
  Curve& operator=(Curve&& o) noexcept;

  static Curve Constant(float value);
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;
  // The same, starting from the segment a caller kept from its last sample (any value is
  // safe: one that does not hold is searched for as above and replaced).
  float Evaluate(float t, unsigned& segment) const;
  // Kept in time order; a key at an existing time replaces it.
  void AddKey(Key k);
  const std::vector<Key>& Keys() const { return m_keys; }
  bool Empty() const { return m_keys.empty(); }
  float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
  float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
  // Names the keys as they are: it changes with every change of them, and two curves with
  // the same serial hold the same keys, so what is found from keys can be kept by it.
  // Never 0.
  uint64_t Serial() const { return m_serial; }

 private:
  std::vector<Key> m_keys;
  uint64_t m_serial;
};

struct Curve3 {
  Curve x, y, z;
  Vec3 Evaluate(float t) const { return {x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)}; }
  Vec3 Evaluate(float t, unsigned* segments) const {
    return {x.Evaluate(t, segments[0]), y.Evaluate(t, segments[1]), z.Evaluate(t, segments[2])};
  }
  static Curve3 Constant(Vec3 v);
  static Curve3 Linear(float t0, Vec3 v0, float t1, Vec3 v1);
  static Curve3 EaseInOut(float t0, Vec3 v0, float t1, Vec3 v1);
};

struct ColorCurve {
  Curve r, g, b, a;
  Color Evaluate(float t) const { return {r.Evaluate(t), g.Evaluate(t), b.Evaluate(t), a.Evaluate(t)}; }
  static ColorCurve Linear(float t0, Color c0, float t1, Color c1);
};

}  // namespace engine::anim

#pragma once
// The key math of Curve::Evaluate, in line for the clip's pose loop, which samples a
// transform track's three curves there without a call for each, and once for curves
// with the same keys.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/math/Vec.h"

namespace engine::anim::span {

// Hermite between keys (t0, v0, out0) and (t1, v1, in1) at t0 <= t < t1.
inline float Hermite(float t0, float v0, float out0, float t1, float v1, float in1, float t) {
  const float dt = t1 - t0;
  const float s = (t - t0) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * v0 + h10 * dt * out0 + h01 * v1 + h11 * dt * in1;
}

// Where a curve stands at t, from the segment kept from its last sample (any value is
// safe: one that does not hold is searched for and replaced): the first of the two keys
// around t when the curve is smooth between them, else null and its value in `value`
// (no keys, outside them, or on a step).
inline const Key* Around(const std::vector<Key>& keys, float t, unsigned& segment, float& value) {
  if (keys.empty()) {
    value = 0.0f;
    return nullptr;
  }
  if (t <= keys.front().time) {
    value = keys.front().value;
    return nullptr;
  }
  if (t >= keys.back().time) {
    value = keys.back().value;
    return nullptr;
  }
  // Keys are in time order without repeats, so the kept segment is the one the search
  // finds whenever it holds t.
  const size_t i = segment;
  const Key* a;
  if (i + 1 < keys.size() && keys[i].time <= t && t < keys[i + 1].time) {
    a = &keys[i];
  } else {
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    segment = unsigned(hi - keys.begin() - 1);
    a = &*(hi - 1);
  }
  if (!std::isfinite(a->outTangent) || !std::isfinite(a[1].inTangent)) {
    value = a->value;
    return nullptr;
  }
  return a;
}

inline float At(const Key* a, float value, float t) {
  return a ? Hermite(a[0].time, a[0].value, a[0].outTangent, a[1].time, a[1].value, a[1].inTangent, t) : value;
}
inline float Sample(const Curve& c, float t, unsigned& segment) {
  float value = 0.0f;
  const Key* a = Around(c.Keys(), t, segment, value);
  return At(a, value, t);
}

// The same keys to the bit give the same bits at the same time. Compared in line, key by
// key as two words each: curves have a few keys.
inline bool SameKeys(const Curve& a, const Curve& b) {
  const auto& ka = a.Keys();
  const auto& kb = b.Keys();
  if (ka.size() != kb.size()) return false;
  static_assert(sizeof(Key) == 2 * sizeof(uint64_t));
  for (size_t i = 0; i < ka.size(); ++i) {
    uint64_t x[2], y[2];
    std::memcpy(x, &ka[i], sizeof x);
    std::memcpy(y, &kb[i], sizeof y);
    if (((x[0] ^ y[0]) | (x[1] ^ y[1])) != 0) return false;
  }
  return true;
}

// The values of Curve3::Evaluate(t, segments). When x lies between two keys, a curve with
// its keys (a uniform scale, the still axes of a turn) takes its value rather than the
// same terms again (outside the keys a sample costs less than the comparison); its own
// segment, only ever a place to start the search from, stays as it was.
inline Vec3 Together(const Curve3& c, float t, unsigned* segments) {
  float x = 0.0f;
  const Key* ax = Around(c.x.Keys(), t, segments[0], x);
  if (!ax) return {x, Sample(c.y, t, segments[1]), Sample(c.z, t, segments[2])};
  x = At(ax, x, t);
  const float y = SameKeys(c.y, c.x) ? x : Sample(c.y, t, segments[1]);
  const float z = SameKeys(c.z, c.x) ? x : Sample(c.z, t, segments[2]);
  return {x, y, z};
}

}  // namespace engine::anim::span

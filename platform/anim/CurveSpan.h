#pragma once
// The key math of Curve::Evaluate, in line for the clip's pose loop, which samples a
// transform track's three curves there without a call for each, and not at all for
// curves of one value or with the keys of another.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/anim/Curve.h"
#include "platform/math/Quat.h"
#include "platform/math/Scalar.h"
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

inline uint32_t Bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// True when the curve gives one value (`value`) at every time: no keys (0), one key, or
// keys of one value with steps or flat spans (zero tangents) between them. A flat span
// gives its value back to the bit only for +0 and 1: h00 is computed as 1 - h01 and h01 is
// never -0, so the sum rounds to exactly 1 (or +0 times all); others may move by a bit.
inline bool Fixed(const Curve& c, float& value) {
  const std::vector<Key>& keys = c.Keys();
  value = keys.empty() ? 0.0f : keys.front().value;
  const uint32_t bits = Bits(value);
  const bool exact = bits == Bits(0.0f) || bits == Bits(1.0f);
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    if (Bits(b.value) != bits) return false;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) continue;  // a step
    // A span too long for a float would give NaN terms.
    if (!exact || a.outTangent != 0.0f || b.inTangent != 0.0f || !std::isfinite(b.time - a.time)) return false;
  }
  return true;
}

// Fixed x and y angles and a z that moves: a turn of which only the roll changes.
inline bool RollOnly(const TrackFacts& f) { return f.fixed[0] && f.fixed[1] && !f.fixed[2]; }

inline void FindFacts(const Curve3& c, TrackFacts& f) {
  f.serials[0] = c.x.Serial();
  f.serials[1] = c.y.Serial();
  f.serials[2] = c.z.Serial();
  f.fixed[0] = Fixed(c.x, f.values.x);
  f.fixed[1] = Fixed(c.y, f.values.y);
  f.fixed[2] = Fixed(c.z, f.values.z);
  f.allFixed = f.fixed[0] && f.fixed[1] && f.fixed[2];
  f.yAsX = SameKeys(c.y, c.x);
  f.zAsX = SameKeys(c.z, c.x);
  f.turned = false;
  if (RollOnly(f)) {
    // The yaw and pitch factor of Euler(angles), made as it makes it, kept in `turn`.
    const Vec3 h = f.values * (DegToRad * 0.5f);
    const Quat qx(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
    const Quat qy(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
    f.turn = qy * qx;
  }
}

// Euler(angles) for a track of fixed x and y angles (RollOnly), from their kept factor and
// the roll: the same operations on the same values, so the same bits.
inline Quat RollTurn(const TrackFacts& f, const Vec3& angles) {
  const float hz = angles.z * (DegToRad * 0.5f);
  const Quat qz(std::cos(hz), 0.0f, 0.0f, std::sin(hz));
  return f.turn * qz;
}

// The values of Curve3::Evaluate(t, segments), by the facts of its keys (f.Holds(c)):
// a fixed axis takes its value and an axis with x's keys x's. An axis's segment, only ever
// a place to start the search from, stays as it was when it is not sampled.
[[gnu::always_inline]] inline Vec3 Together(const Curve3& c, float t, unsigned* segments, const TrackFacts& f) {
  const float x = f.fixed[0] ? f.values.x : Sample(c.x, t, segments[0]);
  const float y = f.fixed[1] ? f.values.y : f.yAsX ? x : Sample(c.y, t, segments[1]);
  const float z = f.fixed[2] ? f.values.z : f.zAsX ? x : Sample(c.z, t, segments[2]);
  return {x, y, z};
}

}  // namespace engine::anim::span

/*
 * Builds keyframe curves and samples them by time. Keys are kept sorted without repeats, because
 * the binary searches in AddKey and Evaluate depend on it. A change of keys takes a new serial
 * from one shared counter, so results derived from keys can be matched to them. The vector and
 * colour curves apply the same factories to each component.
 */
#include "platform/anim/Curve.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "platform/anim/CurveSpan.h"

namespace engine::anim {

namespace {
// Clips may be built off the main thread.
std::atomic<uint64_t> g_serials{0};
// fetch_add returns the old count, so the first serial is 1. Relaxed order is enough because only
// uniqueness matters.
uint64_t NextSerial() { return g_serials.fetch_add(1, std::memory_order_relaxed) + 1; }
}  // namespace

Curve::Curve() : m_serial(NextSerial()) {}

Curve::Curve(std::vector<Key> keys) : m_serial(NextSerial()) {
  // Keys given in time order, no two at one time, are what adding them one by one leaves.
  const bool ordered = std::adjacent_find(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
                         // The negated less-than rejects equal times and also a NaN, which
                         // compares false either way.
                         return !(a.time < b.time);
                       }) == keys.end();
  // A lone key has no neighbour to be checked against, so its time is compared with itself, which
  // fails only for NaN.
  if (ordered && (keys.empty() || keys.front().time == keys.front().time)) {
    m_keys = std::move(keys);
    return;
  }
  // The last of several keys at one time wins: times 0, 1, 1 with values 5, 6, 7 leave 5 at 0 and
  // 7 at 1.
  for (const Key& k : keys) AddKey(k);
}

Curve::Curve(Curve&& o) noexcept : m_keys(std::move(o.m_keys)), m_serial(o.m_serial) {
  o.m_keys.clear();
  // Without a fresh serial the emptied curve would share one with the curve that now holds the
  // keys.
  o.m_serial = NextSerial();
}

Curve& Curve::operator=(Curve&& o) noexcept {
  // A self-move would otherwise clear its own keys below.
  if (this == &o) return *this;
  m_keys = std::move(o.m_keys);
  m_serial = o.m_serial;
  o.m_keys.clear();
  o.m_serial = NextSerial();
  return *this;
}

Curve Curve::Constant(float value) { return Curve({Key{0.0f, value, 0.0f, 0.0f}}); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  if (t1 == t0) return Constant(v1);
  // Using the slope as both tangents makes the Hermite span a straight line: from (0, 0) to (2, 4)
  // it is 2, and t = 1 gives 2.
  const float slope = (v1 - v0) / (t1 - t0);
  return Curve({Key{t0, v0, slope, slope}, Key{t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t1 == t0) return Constant(v1);
  return Curve({Key{t0, v0, 0.0f, 0.0f}, Key{t1, v1, 0.0f, 0.0f}});
}

void Curve::AddKey(Key k) {
  m_serial = NextSerial();
  auto it = std::lower_bound(m_keys.begin(), m_keys.end(), k.time,
                             [](const Key& a, float t) { return a.time < t; });
  if (it != m_keys.end() && it->time == k.time) {
    *it = k;
  } else {
    m_keys.insert(it, k);
  }
}

namespace {
// Between two keys a and b, a.time <= t < b.time.
float Between(const Key& a, const Key& b, float t) {
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  return span::Hermite(a.time, a.value, a.outTangent, b.time, b.value, b.inTangent, t);
}
}  // namespace

float Curve::Evaluate(float t) const {
  if (m_keys.empty()) return 0.0f;
  if (t <= m_keys.front().time) return m_keys.front().value;
  if (t >= m_keys.back().time) return m_keys.back().value;
  // Finds the first key later than t, so a t exactly on a key starts the span after it: keys at 0,
  // 1, 2 and t = 1 use the span from 1 to 2.
  auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return Between(*(hi - 1), *hi, t);
}

float Curve::Evaluate(float t, unsigned& segment) const {
  return span::Sample(*this, t, segment);
}

Curve3 Curve3::Constant(Vec3 v) { return {Curve::Constant(v.x), Curve::Constant(v.y), Curve::Constant(v.z)}; }

Curve3 Curve3::Linear(float t0, Vec3 v0, float t1, Vec3 v1) {
  return {Curve::Linear(t0, v0.x, t1, v1.x), Curve::Linear(t0, v0.y, t1, v1.y), Curve::Linear(t0, v0.z, t1, v1.z)};
}

Curve3 Curve3::EaseInOut(float t0, Vec3 v0, float t1, Vec3 v1) {
  return {Curve::EaseInOut(t0, v0.x, t1, v1.x), Curve::EaseInOut(t0, v0.y, t1, v1.y),
          Curve::EaseInOut(t0, v0.z, t1, v1.z)};
}

ColorCurve ColorCurve::Linear(float t0, Color c0, float t1, Color c1) {
  return {Curve::Linear(t0, c0.r, t1, c1.r), Curve::Linear(t0, c0.g, t1, c1.g), Curve::Linear(t0, c0.b, t1, c1.b),
          Curve::Linear(t0, c0.a, t1, c1.a)};
}

}  // namespace engine::anim

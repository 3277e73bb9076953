#include "platform/anim/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/anim/ClipPose.h"
#include "platform/anim/CurveSpan.h"
#include "platform/anim/Paint.h"
#include "platform/core/Node.h"
#include "platform/core/StructureVersion.h"
#include "platform/math/Euler.h"
#include "platform/math/Quat.h"

namespace engine::anim {

Clip::Clip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(std::max(0.0f, length)), m_loop(loop) {}

float Clip::LocalTime(float t) const {
  if (m_length <= 0.0f) return 0.0f;
  if (!m_loop) return std::clamp(t, 0.0f, m_length);
  // In the first two loops the remainder is t or t - length, both exact (the difference of
  // floats within a factor of two of each other is), as fmod's is.
  if (t >= 0.0f && t < m_length) return t;
  if (t >= m_length && t - m_length < m_length) return t - m_length;
  if (t >= 2.0f * m_length) {
    // fmod takes longer the more loops there are (a state's time keeps growing). Its
    // result is exact, and so is this one: below 2^29 loops the count times the length
    // fits a double's 53 bits, and the difference, a multiple of the length's last bit
    // under twice the length, fits too. A count one off leaves [0, length): fmod then.
    const double loops = double(t) / double(m_length);
    if (loops < 0x1p29) {
      const double r = double(t) - double(int64_t(loops)) * double(m_length);
      if (r >= 0.0 && r < double(m_length)) return float(r);
    }
  }
  float r = std::fmod(t, m_length);
  return r < 0.0f ? r + m_length : r;
}

namespace {
using pose::Blend;

// The last key at or before t (the first key before any).
template <typename T>
const T& Stepped(const std::vector<std::pair<float, T>>& keys, float t) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].first <= t) ++i;
  return keys[i].second;
}

// In line in both loops over the transforms: it is most of their work.
[[gnu::always_inline]] inline void PoseTransform(Node* n, Channel channel, const Vec3& v, float weight) {
  switch (channel) {
    case Channel::Position:
      n->SetLocalPosition(Blend(n->LocalPosition(), v, weight));
      break;
    case Channel::Rotation:
      n->SetLocalRotation(weight >= 1.0f ? Euler(v) : Slerp(n->LocalRotation(), Euler(v), weight));
      break;
    case Channel::Scale:
      n->SetLocalScale(Blend(n->LocalScale(), v, weight));
      break;
  }
}

// The activation, sprite and colour tracks, after the transforms.
template <typename Find>
void PoseSwitchesAndColors(const Clip& clip, float t, float weight, Find&& find) {
  size_t i;
  if (weight >= 0.5f) {
    i = clip.FirstActive();
    for (const auto& a : clip.actives) {
      Node* n = a.keys.empty() ? nullptr : find(i, a.path);
      ++i;
      if (n && n->IsOwnActive() != Stepped(a.keys, t)) n->Activate(Stepped(a.keys, t));
    }
    i = clip.FirstSprite();
    for (const auto& s : clip.sprites) {
      const size_t at = i++;
      Node* n = s.keys.empty() ? nullptr : find(at, s.path);
      if (n) Paint::SetSprite(n, find.PaintOf(at, n), Stepped(s.keys, t));
    }
  }
  i = clip.FirstColor();
  for (const auto& c : clip.colors) {
    const size_t at = i++;
    Node* n = find(at, c.path);
    if (!n) continue;
    Color now = Paint::GetColor(n, find.PaintOf(at, n)).value_or(Color::White);
    Color target = c.curve.Evaluate(t);
    if (c.alphaOnly) target = Color(now.r, now.g, now.b, target.a);
    Paint::SetColor(n, find.PaintOf(at, n), Blend(now, target, weight));
  }
}
}  // namespace

template <typename Find>
void Clip::ApplyWith(Node* root, float t, float weight, Find&& find) const {
  if (!root || weight <= 0.0f) return;
  size_t i = 0;
  for (const auto& tr : transforms) {
    Node* n = find(i++, tr.path);
    if (!n) continue;
    PoseTransform(n, tr.channel, find.Sample(i - 1, tr.curve, t), weight);
  }
  PoseSwitchesAndColors(*this, t, weight, find);
}

namespace {
struct ByPath {
  Node* root;
  Node* operator()(size_t, const std::string& path) const { return root->FindPath(path); }
  Paintable* PaintOf(size_t, Node* n) const { return Paint::Find(n); }
  Vec3 Sample(size_t, const Curve3& c, float t) const { return c.Evaluate(t); }
};
// Each lookup checks the binding first: a key that switches activation runs hooks,
// which may change the tree before the next track is posed.
struct ByBinding {
  const Clip& clip;
  Node* root;
  ClipBinding& b;
  Node* operator()(size_t i, const std::string&) const { return b.Refresh(clip, root) ? b.NodeAt(i) : nullptr; }
  Paintable* PaintOf(size_t i, Node* n) const {
    return b.Refresh(clip, root) && b.NodeAt(i) == n ? b.PaintAt(i) : Paint::Find(n);
  }
};

}  // namespace

void Clip::Apply(Node* root, float t, float weight) const { ApplyWith(root, t, weight, ByPath{root}); }

namespace {
// Clip::Apply through a binding; time() gives the clip time.
template <typename Time>
[[gnu::always_inline]] inline void ApplyBound(const Clip& clip, Node* root, Time&& time, float weight,
                                              ClipBinding& binding) {
  if (!root || weight <= 0.0f) return;
  // Posing a transform runs nobody's code, so the binding checked before the first one
  // holds for them all; a switch or a paint may (hooks, a paintable's own code), so each
  // of those tracks checks it again.
  if (!clip.transforms.empty() && binding.Refresh(clip, root)) pose::Transforms(clip, binding, time, weight);
  if (clip.actives.empty() && clip.sprites.empty() && clip.colors.empty()) return;
  PoseSwitchesAndColors(clip, time(), weight, ByBinding{clip, root, binding});
}
}  // namespace

void Clip::Apply(Node* root, float t, float weight, ClipBinding& binding) const {
  ApplyBound(*this, root, [t] { return t; }, weight, binding);
}

void Clip::ApplySince(Node* root, float sinceStart, float weight, ClipBinding& binding) const {
  float t = 0.0f;
  bool known = false;
  auto time = [&] {
    if (!known) t = LocalTime(sinceStart);
    known = true;
    return t;
  };
  ApplyBound(*this, root, time, weight, binding);
}

bool ClipBinding::Rebind(const Clip& clip, Node* root) {
  m_clip = &clip;
  m_root = root;
  m_version = ShapeVersion();
  m_bytes[0] = Bytes(clip.transforms);
  m_bytes[1] = Bytes(clip.actives);
  m_bytes[2] = Bytes(clip.sprites);
  m_bytes[3] = Bytes(clip.colors);
  m_nodes.clear();
  m_paint.clear();
  for (const auto& tr : clip.transforms) m_nodes.push_back(root->FindPath(tr.path));
  for (const auto& a : clip.actives) m_nodes.push_back(root->FindPath(a.path));
  for (const auto& s : clip.sprites) m_nodes.push_back(root->FindPath(s.path));
  for (const auto& c : clip.colors) m_nodes.push_back(root->FindPath(c.path));
  m_paint.resize(m_nodes.size(), nullptr);
  m_segments.assign(3 * clip.transforms.size(), 0);
  m_facts.assign(clip.transforms.size(), TrackFacts{});
  for (size_t i = clip.FirstSprite(); i < m_nodes.size(); ++i) {
    if (m_nodes[i]) m_paint[i] = Paint::Find(m_nodes[i]);
  }
  return true;
}

}  // namespace engine::anim

#include "platform/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Paint.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"
#include "platform/math/Quat.h"

namespace engine::anim {

Clip::Clip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(std::max(0.0f, length)), m_loop(loop) {}

float Clip::LocalTime(float t) const {
  if (m_length <= 0.0f) return 0.0f;
  if (!m_loop) return std::clamp(t, 0.0f, m_length);
  float r = std::fmod(t, m_length);
  return r < 0.0f ? r + m_length : r;
}

namespace {
template <typename V>
V Blend(V from, V to, float w) {
  return w >= 1.0f ? to : from + (to - from) * w;
}

// The last key at or before t (the first key before any).
template <typename T>
const T& Stepped(const std::vector<std::pair<float, T>>& keys, float t) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].first <= t) ++i;
  return keys[i].second;
}
}  // namespace

void Clip::Apply(Node* root, float t, float weight) const {
  if (!root || weight <= 0.0f) return;
  for (const auto& tr : transforms) {
    Node* n = root->FindPath(tr.path);
    if (!n) continue;
    const Vec3 v = tr.curve.Evaluate(t);
    switch (tr.channel) {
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
  if (weight >= 0.5f) {
    for (const auto& a : actives) {
      Node* n = a.keys.empty() ? nullptr : root->FindPath(a.path);
      if (n && n->IsOwnActive() != Stepped(a.keys, t)) n->Activate(Stepped(a.keys, t));
    }
    for (const auto& s : sprites) {
      Node* n = s.keys.empty() ? nullptr : root->FindPath(s.path);
      if (n) Paint::SetSprite(n, Stepped(s.keys, t));
    }
  }
  for (const auto& c : colors) {
    Node* n = root->FindPath(c.path);
    if (!n) continue;
    Color now = Paint::GetColor(n).value_or(Color::White);
    Color target = c.curve.Evaluate(t);
    if (c.alphaOnly) target = Color(now.r, now.g, now.b, target.a);
    Paint::SetColor(n, Blend(now, target, weight));
  }
}

}  // namespace engine::anim

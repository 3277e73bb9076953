/*
 * Collects tracks and event keys in the builder's own lists and copies them into a new clip on
 * Build, so the builder can be added to and built again without altering the lists of earlier
 * clips. Switch keys and events are put in time order as they arrive, because stepped key lookup
 * stops at the first later key.
 */
#include "platform/anim/ClipBuilder.h"

#include <algorithm>

namespace engine::anim {

ClipBuilder& ClipBuilder::Position(std::string path, Curve3 curve) {
  m_transforms.push_back({std::move(path), Channel::Position, std::move(curve)});
  return *this;
}
ClipBuilder& ClipBuilder::Rotation(std::string path, Curve3 eulerDegrees) {
  m_transforms.push_back({std::move(path), Channel::Rotation, std::move(eulerDegrees)});
  return *this;
}
ClipBuilder& ClipBuilder::Scale(std::string path, Curve3 curve) {
  m_transforms.push_back({std::move(path), Channel::Scale, std::move(curve)});
  return *this;
}

ClipBuilder& ClipBuilder::Active(std::string path, std::vector<std::pair<float, bool>> keys) {
  // Stable, so keys at one time keep their given order and the last of them wins: with {0.5,
  // false}, {0.5, true}, sampling at 0.5 steps past the first and gives true.
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
  m_actives.push_back({std::move(path), std::move(keys)});
  return *this;
}

ClipBuilder& ClipBuilder::Sprite(std::string path, std::vector<std::pair<float, std::string>> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
  m_sprites.push_back({std::move(path), std::move(keys)});
  return *this;
}

ClipBuilder& ClipBuilder::Tint(std::string path, ColorCurve curve) {
  m_colors.push_back({std::move(path), std::move(curve), false});
  return *this;
}

ClipBuilder& ClipBuilder::Alpha(std::string path, Curve alpha) {
  ColorCurve c;
  // Only the alpha curve is filled; the true flag below makes posing keep the node's present red,
  // green and blue.
  c.a = std::move(alpha);
  m_colors.push_back({std::move(path), std::move(c), true});
  return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string method, std::string text) {
  EventKey k;
  k.time = time;
  k.method = std::move(method);
  k.text = std::move(text);
  return Event(std::move(k));
}

ClipBuilder& ClipBuilder::Event(EventKey key) {
  // Finds the slot after events of the same time: adding 0.4 to 0.2, 0.4, 0.9 inserts at index 2,
  // so equal times keep the order of the calls.
  auto at = std::upper_bound(m_events.begin(), m_events.end(), key.time,
                             [](float t, const EventKey& k) { return t < k.time; });
  m_events.insert(at, std::move(key));
  return *this;
}

std::shared_ptr<Clip> ClipBuilder::Build(std::string name) const {
  auto c = std::make_shared<Clip>(std::move(name), m_length, m_loop);
  c->transforms = m_transforms;
  c->actives = m_actives;
  c->sprites = m_sprites;
  c->colors = m_colors;
  c->events = m_events;
  return c;
}

}  // namespace engine::anim

#pragma once
// Animation clips: curves and keys on paths below the animated node ("" is the node
// itself) for position, rotation (Euler degrees), scale, activation, sprite, colour and
// alpha, plus event keys that call named methods.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/core/StructureVersion.h"
#include "platform/math/Quat.h"

namespace engine {
class Node;
}

namespace engine::anim {

class Clip;
class Paintable;

// What a transform track's three curves come to, found from their keys and kept while
// their serials stay: an axis that gives one value at every time, and a y or z curve with
// the keys of x (a uniform scale, the still axes of a turn), which takes x's value.
struct TrackFacts {
  uint64_t serials[3] = {};  // 0: not found yet
  bool fixed[3] = {};
  bool allFixed = false;
  bool yAsX = false;
  bool zAsX = false;
  bool turned = false;  // `turn` is Euler(`angles`), angles compared by their bits
  Vec3 values{0.0f};    // of the fixed axes
  Vec3 angles{0.0f};
  Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  bool Holds(const Curve3& c) const {
    return serials[0] == c.x.Serial() && serials[1] == c.y.Serial() && serials[2] == c.z.Serial();
  }
};

// The nodes a clip's tracks drive below one root, and the paintable component of each
// sprite and colour target, found by path once and kept while no tree anywhere changes
// shape, names or components (ShapeVersion: activity does not count, paths and the
// paintable search find inactive ones alike) and the root and the clip's track lists
// stay the same.
class ClipBinding {
 public:
  // Resolves again when stale; false while nothing is bound (no root).
  bool Refresh(const Clip& clip, Node* root) { return root && (Fresh(clip, root) || Rebind(clip, root)); }
  Node* NodeAt(size_t track) const { return m_nodes[track]; }
  Paintable* PaintAt(size_t track) const { return m_paint[track]; }
  // The key segments of a transform track's three curves at its last sample.
  unsigned* SegmentsAt(size_t track) { return &m_segments[3 * track]; }
  TrackFacts& FactsAt(size_t track) { return m_facts[track]; }

 private:
  // In line: every track posed asks first.
  inline bool Fresh(const Clip& clip, const Node* root) const;
  bool Rebind(const Clip& clip, Node* root);
  template <typename T>
  static size_t Bytes(const std::vector<T>& v) {
    return size_t(reinterpret_cast<const char*>(v.data() + v.size()) - reinterpret_cast<const char*>(v.data()));
  }
  const Clip* m_clip = nullptr;
  const Node* m_root = nullptr;
  uint64_t m_version = 0;
  // The track lists' sizes in bytes: the same test as their counts, without a division.
  size_t m_bytes[4] = {};
  // Transform tracks first, then activation, sprite and colour tracks, in clip order.
  std::vector<Node*> m_nodes;
  std::vector<Paintable*> m_paint;
  std::vector<unsigned> m_segments;
  std::vector<TrackFacts> m_facts;  // of the transform tracks
};

struct EventKey {
  float time = 0.0f;
  std::string method;
  std::string text;  // the optional argument
  float number = 0.0f;
  int integer = 0;
};

enum class Channel { Position, Rotation, Scale };

class Clip {
 public:
  Clip(std::string name, float length, bool loop);

  const std::string& Name() const { return m_name; }
  float Length() const { return m_length; }
  bool Loop() const { return m_loop; }
  // Clip time for a time since the clip started: wrapped when looping, else held at the end.
  float LocalTime(float t) const;

  // Poses the subtree at clip time t. Continuous values move weight of the way from what
  // the node shows now; keys that switch (activation, sprite) apply from weight 0.5.
  void Apply(Node* root, float t, float weight = 1.0f) const;
  // The same through a binding kept by the caller for this root.
  void Apply(Node* root, float t, float weight, ClipBinding& binding) const;
  // And at LocalTime(sinceStart), reckoned only when a track reads it (a clip of fixed
  // values poses without).
  void ApplySince(Node* root, float sinceStart, float weight, ClipBinding& binding) const;

  struct TransformTrack {
    std::string path;
    Channel channel;
    Curve3 curve;
  };
  struct ActiveTrack {
    std::string path;
    std::vector<std::pair<float, bool>> keys;
  };
  struct SpriteTrack {
    std::string path;
    std::vector<std::pair<float, std::string>> keys;
  };
  struct ColorTrack {
    std::string path;
    ColorCurve curve;
    bool alphaOnly = false;
  };

  std::vector<TransformTrack> transforms;
  std::vector<ActiveTrack> actives;
  std::vector<SpriteTrack> sprites;
  std::vector<ColorTrack> colors;
  std::vector<EventKey> events;  // in time order

  // Track index of the first track of each kind in a binding.
  size_t FirstActive() const { return transforms.size(); }
  size_t FirstSprite() const { return FirstActive() + actives.size(); }
  size_t FirstColor() const { return FirstSprite() + sprites.size(); }
  size_t TrackCount() const { return FirstColor() + colors.size(); }

  // Events with a key in the clip-time span walked from `from` to `to` (state time since
  // the clip started, unwrapped): once per pass, so a loop fires its keys every loop.
  // includeFrom counts a key exactly at `from` (the first evaluation of a state).
  template <typename F>
  void ForEachEvent(float from, float to, bool includeFrom, F&& fn) const;

 private:
  template <typename Find>
  void ApplyWith(Node* root, float t, float weight, Find&& find) const;

  std::string m_name;
  float m_length;
  bool m_loop;
};

bool ClipBinding::Fresh(const Clip& clip, const Node* root) const {
  return m_root == root && m_clip == &clip && m_version == ShapeVersion() &&
         m_bytes[0] == Bytes(clip.transforms) && m_bytes[1] == Bytes(clip.actives) &&
         m_bytes[2] == Bytes(clip.sprites) && m_bytes[3] == Bytes(clip.colors);
}

template <typename F>
void Clip::ForEachEvent(float from, float to, bool includeFrom, F&& fn) const {
  if (events.empty() || to < from || (to == from && !includeFrom)) return;
  auto inSpan = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  if (!m_loop || m_length <= 0.0f) {
    for (const EventKey& k : events) {
      if (k.time <= m_length && inSpan(k.time)) fn(k);
    }
    return;
  }
  // Loops walked one by one; a huge step is cut to a few passes.
  const float firstLoop = std::max(0.0f, std::floor(from / m_length));
  const float lastLoop = std::floor(to / m_length);
  for (float n = firstLoop; n <= lastLoop && n < firstLoop + 64.0f; n += 1.0f) {
    for (const EventKey& k : events) {
      if (k.time < m_length && inSpan(n * m_length + k.time)) fn(k);
    }
  }
}

}  // namespace engine::anim

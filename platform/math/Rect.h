#pragma once
// Axis-aligned 2D rectangle from its bottom-left corner (y up).
#include "platform/math/Vec.h"

namespace engine {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Position() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Half-open: the min edges are inside, the max edges are not, so tiled rects never
  // both claim a point on their shared edge.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // True when the interiors overlap; touching edges do not count.
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

#pragma once
// The walk over one drawing unit (a root canvas or an overriding nested one): its
// graphics in drawing order (pre-order, sibling order) with what the groups and clip
// rects above each make of it. Drawing and the pointer raycast both use it.
#include <vector>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

class Canvas;

struct WalkEntry {
  Graphic* graphic = nullptr;
  EmitContext ctx;
  bool blocksHits = true;
};

struct UnitWalk {
  ScreenMap map;
  std::vector<WalkEntry> entries;
  std::vector<Rect> clips;  // screen pixels; WalkEntry::ctx.clip indexes them
};

void WalkUnit(const Canvas& unit, UnitWalk& out);

// The graphics of the unit in drawing order, then the letterbox bars of its fit.
void DrawUnit(const Canvas& unit, DrawList& out);

// Screen bounding box of a node's rect (a point for a node without a layout).
Rect ScreenRectOf(const Node& n, const ScreenMap& map);

// Intersection; empty (zero size at a's corner) when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::ui

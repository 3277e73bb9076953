#include "platform/ui/CanvasWalk.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/KeptStamp.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

Rect Intersect(const Rect& a, const Rect& b) {
  Vec2 min = glm::max(a.Min(), b.Min());
  Vec2 max = glm::min(a.Max(), b.Max());
  if (max.x < min.x || max.y < min.y) return {a.x, a.y, 0.0f, 0.0f};
  return Rect::FromMinMax(min, max);
}

Rect ScreenRectOf(const Node& n, const ScreenMap& map) {
  auto* l = n.Get<RectLayout>();
  if (!l) {
    Vec2 p = map.ToScreen(n.Position());
    return {p.x, p.y, 0.0f, 0.0f};
  }
  auto c = l->LocalCorners();
  Vec2 min{0.0f}, max{0.0f};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = map.ToScreen(n.TransformPoint(c[i]));
    min = i == 0 ? p : glm::min(min, p);
    max = i == 0 ? p : glm::max(max, p);
  }
  return Rect::FromMinMax(min, max);
}

namespace {

struct WalkState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksHits = true;
  int clip = -1;
};

bool Counts(const Component& c) { return !c.IsDestroyed() && c.enabled(); }

bool IsOtherUnit(const Node& n, const Canvas& unit) {
  for (auto& c : n.Components()) {
    if (!Counts(*c)) continue;
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv != &unit && cv->OverrideSorting()) return true;
  }
  return false;
}

// What the walk meets on one node, found when the tree last changed: only the values
// (alphas, rects, positions) are read again each walk.
struct PlanNode {
  const Node* node = nullptr;
  const RectLayout* layout = nullptr;  // synced on the way down (nodes of the unit only)
  int parent = -1;                     // the plan node whose state it starts from; -1: the start
  uint32_t groups = 0, groupsEnd = 0;  // into UnitPlan::groups
  uint32_t graphics = 0, graphicsEnd = 0;  // into UnitPlan::graphics
  bool clip = false;
};

struct UnitPlan {
  const Canvas* unit = nullptr;
  KeptStamp chain;  // of the unit's node: the nodes above it, it and all below it
  uint64_t canvases = ~uint64_t(0);
  std::vector<PlanNode> nodes;  // the nodes above the unit (top down), then the unit's in pre-order
  std::vector<const GroupAlpha*> groups;
  std::vector<Graphic*> graphics;
  std::vector<WalkState> states;  // one walk's, kept for its storage
};

void AddParts(const Node& n, UnitPlan& plan, PlanNode& p, bool clips, bool graphics) {
  p.groups = uint32_t(plan.groups.size());
  p.graphics = uint32_t(plan.graphics.size());
  for (auto& c : n.Components()) {
    if (!Counts(*c)) continue;
    Component* raw = c.get();
    if (auto* g = dynamic_cast<GroupAlpha*>(raw)) plan.groups.push_back(g);
    if (clips && !p.clip && dynamic_cast<ClipRect*>(raw)) p.clip = true;
    if (graphics) {
      if (auto* g = dynamic_cast<Graphic*>(raw)) plan.graphics.push_back(g);
    }
  }
  p.groupsEnd = uint32_t(plan.groups.size());
  p.graphicsEnd = uint32_t(plan.graphics.size());
}

void PlanTree(const Node& n, const Canvas& unit, int parent, UnitPlan& plan) {
  if (!n.IsActiveInTree()) return;
  if (IsOtherUnit(n, unit)) return;  // drawn as a unit of its own
  PlanNode p;
  p.node = &n;
  p.layout = n.Get<RectLayout>();
  p.parent = parent;
  AddParts(n, plan, p, true, true);
  const int self = int(plan.nodes.size());
  plan.nodes.push_back(p);
  for (size_t i = 0; i < n.ChildCount(); ++i) PlanTree(*n.Child(i), unit, self, plan);
}

void BuildPlan(const Canvas& unit, UnitPlan& plan) {
  plan.nodes.clear();
  plan.groups.clear();
  plan.graphics.clear();
  Node* n = unit.node();
  if (!n || !n->IsActiveInTree()) return;
  // Groups and clip rects above the unit still apply to it.
  std::vector<const Node*> above;
  for (Node* p = n->Parent(); p; p = p->Parent()) above.push_back(p);
  int parent = -1;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    PlanNode p;
    p.node = *it;
    p.parent = parent;
    AddParts(**it, plan, p, CanvasOf(*it) != nullptr, false);
    parent = int(plan.nodes.size());
    plan.nodes.push_back(p);
  }
  PlanTree(*n, unit, parent, plan);
}

// The plan of a unit for the trees as they are now. A change of its chain (the nodes
// above it, their activity or components, or anything in its subtree), or of a canvas's
// settings makes it again; the nodes and components a plan points at live at least until
// then. Changes in other trees leave it.
UnitPlan& PlanOf(const Canvas& unit) {
  static std::vector<std::unique_ptr<UnitPlan>> plans;
  const uint64_t canvases = UiSystem::CanvasChanges();
  UnitPlan* found = nullptr;
  for (auto& p : plans) {
    if (p->unit == &unit) {
      found = p.get();
      break;
    }
  }
  if (!found) {
    // Plans of units gone or no longer drawn are made again when asked for: reuse one.
    constexpr size_t kKept = 32;
    if (plans.size() < kKept) {
      found = plans.emplace_back(std::make_unique<UnitPlan>()).get();
    } else {
      std::rotate(plans.begin(), plans.begin() + 1, plans.end());
      found = plans.back().get();
    }
    found->unit = &unit;
    found->chain = {};
  }
  const Node* n = unit.node();
  const bool chainHolds = found->chain.Holds([n] { return n ? n->ChainStructureVersion() : 0; });
  if (!chainHolds || found->canvases != canvases) {
    BuildPlan(unit, *found);
    found->canvases = canvases;
  }
  return *found;
}

void ApplyClip(const Node& n, WalkState& s, UnitWalk& out) {
  Rect r = ScreenRectOf(n, out.map);
  if (s.clip >= 0) r = Intersect(out.clips[size_t(s.clip)], r);
  out.clips.push_back(r);
  s.clip = int(out.clips.size()) - 1;
}

}  // namespace

void WalkUnit(const Canvas& unit, UnitWalk& out) {
  out.entries.clear();
  out.clips.clear();
  out.map = ScreenMapOf(unit);
  UnitPlan& plan = PlanOf(unit);
  plan.states.resize(plan.nodes.size());
  for (size_t i = 0; i < plan.nodes.size(); ++i) {
    const PlanNode& p = plan.nodes[i];
    WalkState s = p.parent >= 0 ? plan.states[size_t(p.parent)] : WalkState{};
    if (p.layout) p.layout->Sync();
    for (uint32_t k = p.groups; k < p.groupsEnd; ++k) {
      const GroupAlpha* g = plan.groups[k];
      s.alpha *= g->Alpha();
      s.interactable = s.interactable && g->Interactable();
      s.blocksHits = s.blocksHits && g->BlocksHits();
    }
    if (p.clip) ApplyClip(*p.node, s, out);
    for (uint32_t k = p.graphics; k < p.graphicsEnd; ++k) {
      WalkEntry& e = out.entries.emplace_back();
      e.graphic = plan.graphics[k];
      e.ctx.map = out.map;
      e.ctx.alpha = s.alpha;
      e.ctx.clip = s.clip;
      e.ctx.interactable = s.interactable;
      e.blocksHits = s.blocksHits;
    }
    plan.states[i] = s;
  }
}

void DrawUnit(const Canvas& unit, DrawList& out) {
  // The walk's storage is kept for the next unit; a draw made inside another makes its own.
  static UnitWalk kept;
  static bool keptInUse = false;
  UnitWalk own;
  const bool useKept = !keptInUse;
  UnitWalk& walk = useKept ? kept : own;
  struct Release {
    bool on;
    ~Release() {
      if (on) keptInUse = false;
    }
  } release{useKept};
  keptInUse = true;
  WalkUnit(unit, walk);
  int clipBase = int(out.clips.size());
  out.clips.insert(out.clips.end(), walk.clips.begin(), walk.clips.end());
  for (auto& e : walk.entries) {
    EmitContext ctx = e.ctx;
    if (ctx.clip >= 0) ctx.clip += clipBase;
    e.graphic->Emit(out, ctx);
  }
  Node* n = unit.node();
  auto* fit = n ? n->Get<CanvasFit>() : nullptr;
  if (!fit || !fit->enabled() || !fit->Letterbox() || !unit.IsRoot()) return;
  Vec2 screen = UiSystem::Current().ScreenSize();
  FitResult f = fit->FitFor(screen);
  for (const Rect& bar : f.bars) {
    if (bar.width <= 0.0f || bar.height <= 0.0f) continue;
    DrawItem& item = out.items.emplace_back();
    item.corners = {Vec2(bar.x, bar.y), Vec2(bar.x, bar.y + bar.height), Vec2(bar.x + bar.width, bar.y + bar.height),
                    Vec2(bar.x + bar.width, bar.y)};
    item.tint = Color::Black;
    item.source = n;
  }
}

}  // namespace engine::ui

#include "platform/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/GroupAlpha.h"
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

void ApplyGroups(const Node& n, WalkState& s) {
  for (auto& c : n.Components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<GroupAlpha*>(c.get())) {
      s.alpha *= g->Alpha();
      s.interactable = s.interactable && g->Interactable();
      s.blocksHits = s.blocksHits && g->BlocksHits();
    }
  }
}

bool HasClip(const Node& n) {
  for (auto& c : n.Components()) {
    if (!c->IsDestroyed() && c->enabled() && dynamic_cast<ClipRect*>(c.get())) return true;
  }
  return false;
}

void ApplyClip(const Node& n, WalkState& s, UnitWalk& out) {
  if (!HasClip(n)) return;
  Rect r = ScreenRectOf(n, out.map);
  if (s.clip >= 0) r = Intersect(out.clips[size_t(s.clip)], r);
  out.clips.push_back(r);
  s.clip = int(out.clips.size()) - 1;
}

bool IsOtherUnit(const Node& n, const Canvas& unit) {
  for (auto& c : n.Components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv != &unit && cv->OverrideSorting()) return true;
  }
  return false;
}

void Visit(const Node& n, const Canvas& unit, WalkState s, UnitWalk& out) {
  if (!n.IsActiveInTree()) return;
  if (IsOtherUnit(n, unit)) return;  // drawn as a unit of its own
  if (auto* l = n.Get<RectLayout>()) l->Sync();
  ApplyGroups(n, s);
  ApplyClip(n, s, out);
  for (auto& c : n.Components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      WalkEntry& e = out.entries.emplace_back();
      e.graphic = g;
      e.ctx.map = out.map;
      e.ctx.alpha = s.alpha;
      e.ctx.clip = s.clip;
      e.ctx.interactable = s.interactable;
      e.blocksHits = s.blocksHits;
    }
  }
  for (size_t i = 0; i < n.ChildCount(); ++i) Visit(*n.Child(i), unit, s, out);
}

}  // namespace

void WalkUnit(const Canvas& unit, UnitWalk& out) {
  out.entries.clear();
  out.clips.clear();
  out.map = ScreenMapOf(unit);
  Node* n = unit.node();
  if (!n || !n->IsActiveInTree()) return;
  // Groups and clip rects above the unit still apply to it.
  WalkState s;
  std::vector<const Node*> above;
  for (Node* p = n->Parent(); p; p = p->Parent()) above.push_back(p);
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    ApplyGroups(**it, s);
    if (CanvasOf(*it)) ApplyClip(**it, s, out);
  }
  Visit(*n, unit, s, out);
}

void DrawUnit(const Canvas& unit, DrawList& out) {
  UnitWalk walk;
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

/*
 * Scrolls a content rect behind a viewport and keeps the scroll bars in agreement with it. Both
 * rects are compared in the viewport's local space, and drags, inertia and normalized positions
 * all end in MoveContent, which clamps the offset, moves the content's layout and then reports
 * through Moved. Bars are written with silent setters, while a bar the user moves comes back
 * through BarMoved. During a drag the pointer drives the content; otherwise OnAfterFrame applies
 * inertia or pulls the content back inside.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"

namespace engine::ui {

RectLayout* ScrollView::Viewport() const {
  if (m_viewport) return m_viewport.Get();
  return Get<RectLayout>();
}

ScrollBar* ScrollView::HorizontalBar() const { return m_hBar.Get(); }
ScrollBar* ScrollView::VerticalBar() const { return m_vBar.Get(); }

// The old bar is unlinked first, or it would go on reporting its moves to this view. Setting the
// same bar again leaves the link in place.
void ScrollView::SetHorizontalBar(ScrollBar* b) {
  if (ScrollBar* old = m_hBar.Get(); old && old != b) old->LinkView(nullptr);
  m_hBar = b;
  if (b) b->LinkView(this);
  UpdateBars();
}

void ScrollView::SetVerticalBar(ScrollBar* b) {
  if (ScrollBar* old = m_vBar.Get(); old && old != b) old->LinkView(nullptr);
  m_vBar = b;
  if (b) b->LinkView(this);
  UpdateBars();
}

Rect ScrollView::ViewBounds() const {
  RectLayout* vp = Viewport();
  return vp ? vp->LocalRect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
  RectLayout* vp = Viewport();
  RectLayout* c = m_content.Get();
  if (!vp || !c || !vp->node() || !c->node()) return {};
  // Going through world space allows for scale and rotation between content and viewport; the
  // result is the box around the four corners.
  auto corners = c->WorldCorners();
  Node* vn = vp->node();
  Vec2 min{0.0f}, max{0.0f};
  for (int i = 0; i < 4; ++i) {
    Vec3 p = vn->InverseTransformPoint(corners[i]);
    // The first corner seeds both ends. Starting from zero would stretch the box to the viewport's
    // origin.
    min = i == 0 ? Vec2(p) : glm::min(min, Vec2(p));
    max = i == 0 ? Vec2(p) : glm::max(max, Vec2(p));
  }
  return Rect::FromMinMax(min, max);
}

Vec2 ScrollView::NormalizedPosition() const {
  Rect c = ContentBounds(), v = ViewBounds();
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    // Content that fits has no scroll range, and dividing by the difference would fail or flip the
    // sign. Otherwise, with a view at x -50 and width 100 and content at x -100 and width 300, the
    // result is 50 / 200 = 0.25.
    if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
    return std::clamp((vMin - cMin) / (cSize - vSize), 0.0f, 1.0f);
  };
  return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  p = glm::clamp(p, Vec2(0.0f), Vec2(1.0f));
  Rect c = ContentBounds(), v = ViewBounds();
  Vec2 off{0.0f};
  // Solves NormalizedPosition for the content's edge: in the same example 0.25 wants the edge at
  // -50 - 0.25 * 200 = -100. An axis whose content fits gets no offset.
  if (c.width > v.width) off.x = (v.x - p.x * (c.width - v.width)) - c.x;
  if (c.height > v.height) off.y = (v.y - p.y * (c.height - v.height)) - c.y;
  // Leftover inertia would otherwise carry the content away from the position just set.
  m_velocity = Vec2(0.0f);
  MoveContent(off);
}

void ScrollView::SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollView::SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

Vec2 ScrollView::Clamped(Vec2 off) const {
  Rect c = ContentBounds(), v = ViewBounds();
  auto axis = [](float o, float cMin, float cSize, float vMin, float vSize) {
    if (cSize <= vSize) return 0.0f;  // a content smaller than the view stays put
    // The content's lower edge may lie between the point where the upper edges meet and the view's
    // own lower edge. For a view from -50 to 50 and a size of 300 that is -250 to -50. The early
    // return above keeps the lower limit below the upper one, as std::clamp requires.
    float want = std::clamp(cMin + o, vMin + vSize - cSize, vMin);
    return want - cMin;
  };
  return {axis(off.x, c.x, c.width, v.x, v.width), axis(off.y, c.y, c.height, v.y, v.height)};
}

Vec2 ScrollView::MoveContent(Vec2 off) {
  RectLayout* c = m_content.Get();
  RectLayout* vp = Viewport();
  if (!c || !vp || !c->node() || !vp->node()) return Vec2(0.0f);
  off = Clamped(off);
  // No move means no bar update and no event, so the call made on idle frames stays silent.
  if (off == Vec2(0.0f)) return off;
  // The offset from the viewport's space into the content's parent space.
  Vec3 world = vp->node()->LocalToWorld() * Vec4(off, 0.0f, 0.0f);
  Node* parent = c->node()->Parent();
  Vec3 local = parent ? Vec3(parent->WorldToLocal() * Vec4(world, 0.0f)) : world;
  c->SetAnchoredPosition(c->AnchoredPosition() + Vec2(local));
  Moved();
  return off;
}

void ScrollView::Moved() {
  UpdateBars();
  m_changed.Emit(NormalizedPosition());
}

void ScrollView::UpdateBars() {
  if (m_updatingBars) return;
  m_updatingBars = true;
  Rect c = ContentBounds(), v = ViewBounds();
  Vec2 p = NormalizedPosition();
  if (ScrollBar* b = m_hBar.Get()) {
    b->SetSize(c.width > 0 ? std::min(1.0f, v.width / c.width) : 1.0f);
    b->SetValueSilently(p.x);
  }
  if (ScrollBar* b = m_vBar.Get()) {
    b->SetSize(c.height > 0 ? std::min(1.0f, v.height / c.height) : 1.0f);
    b->SetValueSilently(p.y);
  }
  m_updatingBars = false;
}

// Bars are told apart by address, so a bar not set on this view is ignored.
void ScrollView::BarMoved(const ScrollBar& b) {
  if (m_updatingBars) return;
  if (&b == m_hBar.Get()) SetHorizontalPosition(b.Value());
  else if (&b == m_vBar.Get()) SetVerticalPosition(b.Value());
}

bool ScrollView::PointerLocal(Vec2 screen, Vec2& local) const {
  RectLayout* vp = Viewport();
  Node* n = vp ? vp->node() : nullptr;
  Canvas* canvas = n ? CanvasOf(n) : nullptr;
  if (!canvas) return false;
  Vec3 origin, dir;
  ScreenMapOf(*canvas).Ray(screen, origin, dir);
  glm::mat4 inv = n->WorldToLocal();
  Vec3 o = Vec3(inv * Vec4(origin, 1.0f));
  Vec3 d = Vec3(inv * Vec4(dir, 0.0f));
  // A ray parallel to the viewport's plane never meets it. Otherwise the point is where local z
  // becomes 0.
  if (std::fabs(d.z) < 1e-12f) return false;
  Vec3 p = o + d * (-o.z / d.z);
  local = Vec2(p);
  return true;
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
  // From the press on, so the content stays under the finger past the drag threshold.
  if (!PointerLocal(e.pressPosition, m_pointerStart)) return;
  m_dragging = true;
  m_velocity = Vec2(0.0f);
  // Holds the lower-left corner of the content's bounds in viewport space, the same space as
  // m_pointerStart, so OnDrag can add the two.
  m_contentStart = ContentBounds().Min();
}

void ScrollView::OnDrag(PointerEventData& e) {
  if (!m_dragging) return;
  Vec2 now;
  if (!PointerLocal(e.position, now)) return;
  Vec2 delta = now - m_pointerStart;
  if (!m_horizontal) delta.x = 0.0f;
  if (!m_vertical) delta.y = 0.0f;
  // Towards where the grabbed point would be, kept inside.
  Vec2 applied = MoveContent(m_contentStart + delta - ContentBounds().Min());
  float dt = Engine::Current().Time().unscaledDelta;
  // Uses the offset really applied, so pushing against an edge adds no speed. The blend smooths
  // out jumps: a frame of 0.02 s takes 20 percent of the new speed, and one of 0.1 s or more takes
  // it all.
  if (dt > 0.0f) m_velocity = glm::mix(m_velocity, applied / dt, std::min(1.0f, dt * 10.0f));
}

void ScrollView::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollView::OnAfterFrame() {
  if (m_dragging) return;
  float dt = Engine::Current().Time().unscaledDelta;
  if (m_inertia && m_velocity != Vec2(0.0f) && dt > 0.0f) {
    // The power makes the decay independent of frame rate: at 0.135, two steps of half a second
    // leave the same share as one of a second.
    m_velocity *= std::pow(m_deceleration, dt);
    if (std::fabs(m_velocity.x) < 1.0f) m_velocity.x = 0.0f;
    if (std::fabs(m_velocity.y) < 1.0f) m_velocity.y = 0.0f;
    Vec2 want = m_velocity * dt;
    Vec2 got = MoveContent(want);
    if (got.x != want.x) m_velocity.x = 0.0f;
    if (got.y != want.y) m_velocity.y = 0.0f;
  } else {
    m_velocity = Vec2(0.0f);
    MoveContent(Vec2(0.0f));  // content that grew or moved is brought back inside
  }
}

void ScrollView::OnDeactivate() {
  // A drag still marked as active would make OnAfterFrame return early once the view is active
  // again.
  m_dragging = false;
  m_velocity = Vec2(0.0f);
}

}  // namespace engine::ui

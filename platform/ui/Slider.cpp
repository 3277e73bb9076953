/*
 * Drives sliders and scroll bars by converting between a value, a fraction along a track and the
 * anchors of a child rect. Pointer input goes through TrackOf and FractionAt to a fraction and
 * then to the value setter, which redraws through SetSpan before it emits its event. A slider maps
 * the fraction to its range, while a scroll bar also allows for the length of its handle and the
 * point where it was grabbed. A linked scroll view hears of a bar's change before the bar's
 * listeners do.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"

namespace engine::ui {

namespace {

bool Horizontal(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft; }
bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

// The anchors of a span [a, b] (fractions along the direction) across the other axis.
void SetSpan(RectLayout& r, SlideDirection d, float a, float b) {
  // Mirrors the span for the reversed directions: 0 to 0.3 becomes 0.7 to 1. The ends swap as
  // well, so that the minimum stays below the maximum.
  if (Reversed(d)) {
    float t = a;
    a = 1.0f - b;
    b = 1.0f - t;
  }
  Vec2 min = Horizontal(d) ? Vec2(a, 0.0f) : Vec2(0.0f, a);
  Vec2 max = Horizontal(d) ? Vec2(b, 1.0f) : Vec2(1.0f, b);
  // Visuals are refreshed often, and equal anchors need no layout work.
  if (r.AnchorMin() != min || r.AnchorMax() != max) r.SetAnchors(min, max);
}

// The rect a pointer slides along: the handle's parent, the fill's parent, or own.
RectLayout* TrackOf(const Component& owner, RectLayout* handle, RectLayout* fill) {
  for (RectLayout* r : {handle, fill}) {
    if (!r || !r->node()) continue;
    // A handle directly under the widget does not settle the track: the fill's parent is tried
    // next, and the widget's own rect comes last.
    if (Node* p = r->node()->Parent(); p && p != owner.node()) {
      if (auto* track = p->Get<RectLayout>()) return track;
    }
  }
  return owner.Get<RectLayout>();
}

}  // namespace

// Returns false and leaves the fraction untouched when the track has no canvas or the ray runs
// parallel to it. On a track from x -50 to 50, a point at 25 gives 0.75, or 0.25 when reversed.
// Points beyond the ends are clamped, so a drag may leave the track.
bool FractionAt(const RectLayout& track, SlideDirection dir, Vec2 screen, float& fraction) {
  Node* n = track.node();
  Canvas* canvas = n ? CanvasOf(n) : nullptr;
  if (!canvas) return false;
  ScreenMap map = ScreenMapOf(*canvas);
  // The pointer's point in the track's plane, in its local units.
  Vec3 origin, d;
  map.Ray(screen, origin, d);
  glm::mat4 inv = n->WorldToLocal();
  Vec3 o = Vec3(inv * Vec4(origin, 1.0f));
  Vec3 v = Vec3(inv * Vec4(d, 0.0f));
  if (std::fabs(v.z) < 1e-12f) return false;
  Vec3 p = o + v * (-o.z / v.z);
  Rect r = track.LocalRect();
  float t = Horizontal(dir) ? (r.width > 0 ? (p.x - r.x) / r.width : 0.0f)
                            : (r.height > 0 ? (p.y - r.y) / r.height : 0.0f);
  if (Reversed(dir)) t = 1.0f - t;
  fraction = std::clamp(t, 0.0f, 1.0f);
  return true;
}

// --- Slider ---

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  SetValue(m_value);
  // Needed even when the value survives the new range, as SetValue then returns early: 5 moves
  // from the middle to a quarter when 0..10 becomes 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  m_whole = on;
  SetValue(m_value);
}

void Slider::SetDirection(SlideDirection d) {
  m_dir = d;
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The range may run backwards, but std::clamp needs its limits in order.
  float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
  v = std::clamp(v, lo, hi);
  if (m_whole) v = std::round(v);
  return v;
}

void Slider::SetValueSilently(float v) {
  m_value = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float c = Clamp(v);
  if (c == m_value) return;
  m_value = c;
  UpdateVisuals();
  m_changed.Emit(m_value);
}

float Slider::Normalized() const {
  // An empty range would divide by zero. A backwards range works, as both differences change sign:
  // 7.5 in 10..0 gives 0.25.
  if (m_max == m_min) return 0.0f;
  return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetFill(RectLayout* r) {
  m_fill = r;
  UpdateVisuals();
}
void Slider::SetHandle(RectLayout* r) {
  m_handle = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = Normalized();
  if (RectLayout* f = m_fill.Get()) SetSpan(*f, m_dir, 0.0f, t);
  // The handle's span has no length, so its size along the track comes from its size delta alone.
  if (RectLayout* h = m_handle.Get()) SetSpan(*h, m_dir, t, t);
}

void Slider::FromPointer(Vec2 screen) {
  RectLayout* track = TrackOf(*this, m_handle.Get(), m_fill.Get());
  float t = 0.0f;
  if (track && FractionAt(*track, m_dir, screen, t)) SetNormalized(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base goes first to set the pressed state and tint; the value then jumps to the pointer
  // without waiting for a drag.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FromPointer(e.position);
}
void Slider::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnActivate() {
  Selectable::OnActivate();
  UpdateVisuals();
}

// --- ScrollBar ---

void ScrollBar::SetValueSilently(float v) {
  m_value = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void ScrollBar::SetValue(float v) {
  float c = std::clamp(v, 0.0f, 1.0f);
  if (c == m_value) return;
  m_value = c;
  UpdateVisuals();
  // The view moves its content and may silently write its settled position back into this bar, so
  // the event below carries the value after that.
  if (ScrollView* v = m_view.Get()) v->BarMoved(*this);
  m_changed.Emit(m_value);
}

ScrollView* ScrollBar::View() const { return m_view.Get(); }
// Sets only the bar's side of the link. The view's bar setters call this and keep the other side,
// without which BarMoved ignores the bar.
void ScrollBar::LinkView(ScrollView* v) { m_view = v; }

void ScrollBar::SetSize(float s) {
  m_size = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void ScrollBar::SetDirection(SlideDirection d) {
  m_dir = d;
  UpdateVisuals();
}

void ScrollBar::SetHandle(RectLayout* r) {
  m_handle = r;
  UpdateVisuals();
}

void ScrollBar::UpdateVisuals() {
  RectLayout* h = m_handle.Get();
  if (!h) return;
  // The handle can travel only the part of the track it does not cover: size 0.25 and value 0.5
  // give a span from 0.375 to 0.625.
  float start = m_value * (1.0f - m_size);
  SetSpan(*h, m_dir, start, start + m_size);
}

void ScrollBar::FromPointer(Vec2 screen) {
  RectLayout* track = TrackOf(*this, m_handle.Get(), nullptr);
  float f = 0.0f;
  if (!track || !FractionAt(*track, m_dir, screen, f)) return;
  float room = 1.0f - m_size;
  // Undoes the mapping in UpdateVisuals: with size 0.25 and grab 0.125, a pointer at 0.5 gives
  // 0.375 / 0.75 = 0.5. A handle filling the track has no room to move, so the value is 0 and
  // nothing is divided by zero.
  SetValue(room > 0.0f ? (f - m_grab) / room : 0.0f);
}

void ScrollBar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Grabbed inside the handle: keep that point under the pointer; else centre it.
  RectLayout* track = TrackOf(*this, m_handle.Get(), nullptr);
  float f = 0.0f;
  m_grab = m_size * 0.5f;
  if (track && FractionAt(*track, m_dir, e.position, f)) {
    float start = m_value * (1.0f - m_size);
    // For a handle starting at 0.375, a press at 0.4 stores 0.025, so FromPointer finds the
    // current value again and the handle does not jump.
    if (f >= start && f <= start + m_size) m_grab = f - start;
  }
  FromPointer(e.position);
}
// The press has already stored the grab point, and OnDrag goes on using it.
void ScrollBar::OnBeginDrag(PointerEventData&) {}
void ScrollBar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}

void ScrollBar::OnActivate() {
  Selectable::OnActivate();
  UpdateVisuals();
}

}  // namespace engine::ui

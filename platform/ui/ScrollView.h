#pragma once
// A scroll view: a content rect moved inside a viewport by dragging, with inertia, kept
// inside (the content never leaves a gap at an edge). Normalized positions are 0..1 and
// clamped when set: horizontal 0 is the left end, vertical 1 is the top. A drag it takes
// ends the press below it, so a button in the list gets no click.
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class RectLayout;
class ScrollBar;

class ScrollView : public Component, public DragHandler {
 public:
  static constexpr float kDefaultDeceleration = 0.135f;

  RectLayout* Content() const { return m_content.Get(); }
  void SetContent(RectLayout* r) { m_content = r; }
  // None: the scroll view's own rect.
  RectLayout* Viewport() const;
  void SetViewport(RectLayout* r) { m_viewport = r; }
  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool on) { m_horizontal = on; }
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool on) { m_vertical = on; }
  bool Inertia() const { return m_inertia; }
  void SetInertia(bool on) { m_inertia = on; }
  // Share of the velocity left after one second.
  float Deceleration() const { return m_deceleration; }
  void SetDeceleration(float d) { m_deceleration = d; }

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  void SetHorizontalPosition(float x);
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float y);
  Vec2 Velocity() const { return m_velocity; }
  void StopMovement() { m_velocity = Vec2(0.0f); }
  bool Dragging() const { return m_dragging; }
  Event<Vec2>& Changed() { return m_changed; }

  ScrollBar* HorizontalBar() const;
  void SetHorizontalBar(ScrollBar* b);
  ScrollBar* VerticalBar() const;
  void SetVerticalBar(ScrollBar* b);

  // The content's bounds and the view, both in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnAfterFrame() override;
  void OnDeactivate() override;

 private:
  bool PointerLocal(Vec2 screen, Vec2& local) const;
  // Moves the content by a viewport-space offset, kept inside; returns the offset applied.
  Vec2 MoveContent(Vec2 offset);
  Vec2 Clamped(Vec2 offset) const;
  void Moved();
  void UpdateBars();
  friend class ScrollBar;
  void BarMoved(const ScrollBar& b);

  Ref<RectLayout> m_content;
  Ref<RectLayout> m_viewport;
  Ref<ScrollBar> m_hBar;
  Ref<ScrollBar> m_vBar;
  bool m_horizontal = true;
  bool m_vertical = true;
  bool m_inertia = true;
  float m_deceleration = kDefaultDeceleration;
  bool m_dragging = false;
  Vec2 m_pointerStart{0.0f};
  Vec2 m_contentStart{0.0f};  // anchored position at the drag's start
  Vec2 m_velocity{0.0f};
  Vec2 m_lastContent{0.0f};
  bool m_updatingBars = false;
  Event<Vec2> m_changed;
};

}  // namespace engine::ui

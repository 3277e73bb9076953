#pragma once
// Sliders and scroll bars: a value along the widget's rect set by pressing and dragging,
// or from code. Setting a different value raises Changed either way.
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class RectLayout;
class ScrollView;

enum class SlideDirection : int { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

// The fraction of a rect's extent along a direction at a screen point, clamped to [0, 1].
bool FractionAt(const RectLayout& track, SlideDirection dir, Vec2 screen, float& fraction);

class Slider : public Selectable, public DragHandler {
 public:
  float Min() const { return m_min; }
  float Max() const { return m_max; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return m_whole; }
  void SetWholeNumbers(bool on);
  SlideDirection Direction() const { return m_dir; }
  void SetDirection(SlideDirection d);

  float Value() const { return m_value; }
  // Clamped to the range (rounded with whole numbers); raises Changed when it changed.
  void SetValue(float v);
  void SetValueSilently(float v);
  float Normalized() const;
  void SetNormalized(float t) { SetValue(m_min + (m_max - m_min) * t); }
  Event<float>& Changed() { return m_changed; }

  // The fill spans the track up to the value; the handle sits at it. Both optional.
  RectLayout* Fill() const { return m_fill.Get(); }
  void SetFill(RectLayout* r);
  RectLayout* Handle() const { return m_handle.Get(); }
  void SetHandle(RectLayout* r);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnActivate() override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void FromPointer(Vec2 screen);

  float m_min = 0.0f;
  float m_max = 1.0f;
  float m_value = 0.0f;
  bool m_whole = false;
  SlideDirection m_dir = SlideDirection::LeftToRight;
  Ref<RectLayout> m_fill;
  Ref<RectLayout> m_handle;
  Event<float> m_changed;
};

class ScrollBar : public Selectable, public DragHandler {
 public:
  // Where the handle is, 0..1 along the direction.
  float Value() const { return m_value; }
  void SetValue(float v);
  void SetValueSilently(float v);
  // The handle's share of the track, 0..1.
  float Size() const { return m_size; }
  void SetSize(float s);
  SlideDirection Direction() const { return m_dir; }
  void SetDirection(SlideDirection d);
  Event<float>& Changed() { return m_changed; }

  RectLayout* Handle() const { return m_handle.Get(); }
  void SetHandle(RectLayout* r);
  // The scroll view this bar moves (set by the view; a copy follows the copied view).
  ScrollView* View() const;
  void LinkView(ScrollView* v);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnActivate() override;

 private:
  void UpdateVisuals();
  void FromPointer(Vec2 screen);

  Ref<ScrollView> m_view;

  float m_value = 0.0f;
  float m_size = 0.2f;
  SlideDirection m_dir = SlideDirection::LeftToRight;
  Ref<RectLayout> m_handle;
  Event<float> m_changed;
  float m_grab = 0.0f;  // where in the handle the drag took it
};

}  // namespace engine::ui

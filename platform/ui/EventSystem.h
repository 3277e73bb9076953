#pragma once
// The event system: once a frame (phase 7) it reads the one pointer, casts the pointer
// raycast and delivers enter, exit, down, up, click and drag events. Touch semantics:
// nothing is entered while the pointer is up; the release exits what was entered.
#include "platform/core/EngineSystem.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class TextField;

// The pointer as one frame sees it.
struct PointerState {
  Vec2 position{0.0f};
  bool pressed = false;   // went down this frame
  bool held = false;      // down now
  bool released = false;  // went up this frame
  bool canceled = false;  // the release was a cancel: no click
};

class EventSystem final : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;  // pixels before a press becomes a drag
  static constexpr double kMultiClickSeconds = 0.3;

  static EventSystem& Current();

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool on) { m_enabled = on; }
  float DragThreshold() const { return m_dragThreshold; }
  void SetDragThreshold(float px) { m_dragThreshold = px; }

  // The pointer of this frame: the input module's primary pointer.
  PointerState ReadPointer();
  // One dispatch for a pointer state (UiDispatch calls it with ReadPointer()).
  void Process(const PointerState& p);

  const PointerEventData& Data() const { return m_data; }
  Node* PressedNode() const { return m_data.pressNode.Get(); }
  Node* EnteredNode() const { return m_data.enteredNode.Get(); }
  bool PointerHeld() const { return m_held; }

  // The widget that takes typed text; a press anywhere outside it ends its editing.
  TextField* Focus() const;
  void SetFocus(TextField* f);

  void UiDispatch() override;

 private:
  void UpdateEntered(Node* front);
  void Press(const PointerHit& hit);
  void Move();
  void Release(const PointerHit& hit, bool canceled);

  bool m_enabled = true;
  float m_dragThreshold = kDragThreshold;
  bool m_held = false;
  PointerEventData m_data;
  Ref<Node> m_clickTarget;
  Ref<TextField> m_focus;
  int m_textHook = 0;  // input hook that routes typed text to the focused field
};

}  // namespace engine::ui

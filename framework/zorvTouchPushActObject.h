#pragma once
// A touchable control of a screen outside the field: its click and focus events, and the
// click rule that lets a click through only while its group takes touches.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

namespace engine::ui {
struct PointerEventData;
}
class zorvTouchPushActGroup;

class zorvTouchPushActObject : public engine::Component {
 public:
  using FocusOnEvent = engine::Event<bool>;

  engine::Event<> m_AtachOnClickEvent;
  FocusOnEvent m_AtachFocusON_Event;
  engine::Event<> m_AtachFocusOFF_Event;
  std::string m_CtrlName;
  bool m_IsNoFocus = false;
  bool m_IsFocusOnClick = false;
  engine::Ref<zorvTouchPushActGroup> m_AtachParentGroup;

  // Whether the wrapped control can be clicked now.
  virtual bool _IsAtachObjectEnable() { return true; }
  virtual void _Focus_ON(bool _IsClickNow);
  virtual void _Focus_OFF();
  // Whether the engine object is the wrapped control.
  virtual bool _CheckAtachObject(engine::Object* /*_CheckObj*/) { return false; }

  void _CtrlOnClick(bool _bFocusCancel);
  void _CtrlOnClick() { _CtrlOnClick(false); }
  void _CtrlOnClick(engine::ui::PointerEventData& /*baseEventData*/) { _CtrlOnClick(false); }
  // A click from code; true keeps the focus where it is.
  void _OutCall_CtrlOnClick(bool _bFocusCancel) { _CtrlOnClick(_bFocusCancel); }
  void _ButtonPushCall() { _CtrlOnClick(false); }
  void _SetParentGroup(zorvTouchPushActGroup* _AtachParentGroup);
};

/*
 * A click goes out only while the control is enabled and its parent group is set, active and
 * taking touches. It first makes this object the group's focus, unless the caller or m_IsNoFocus
 * keeps the focus still, and then emits the click event.
 */
#include "framework/zorvTouchPushActObject.h"

#include "framework/zorvTouchPushActGroup.h"
#include "platform/core/Log.h"

void zorvTouchPushActObject::_Focus_ON(bool _IsClickNow) {
  engine::Log::Info("_Focus_ON : {}", m_CtrlName);
  m_AtachFocusON_Event.Emit(_IsClickNow);
  if (m_IsFocusOnClick || _IsClickNow) _CtrlOnClick(false);
}

void zorvTouchPushActObject::_Focus_OFF() {
  engine::Log::Info("_Focus_OFF : {}", m_CtrlName);
  m_AtachFocusOFF_Event.Emit();
}

void zorvTouchPushActObject::_CtrlOnClick(bool _bFocusCancel) {
  zorvTouchPushActGroup* group = m_AtachParentGroup.Get();
  if (!_IsAtachObjectEnable() || !group || !group->_IsActive() || !group->m_TouchActionEnalbe) return;
  if (!_bFocusCancel && !m_IsNoFocus) group->_SetFocusObject(this, false);
  m_AtachOnClickEvent.Emit();
}

void zorvTouchPushActObject::_SetParentGroup(zorvTouchPushActGroup* _AtachParentGroup) {
  m_AtachParentGroup = _AtachParentGroup;
}

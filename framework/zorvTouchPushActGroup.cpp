/*
 * Keeps an ordered list of touch objects with at most one in focus, and emits the input event
 * while the group is active. Focus changes by index, name or step all end in the pointer form of
 * _SetFocusObject, which turns the old object off before the new one on. That form also raises
 * m_ReqOneFramesSkip, which OnFrame reads and clears.
 */
#include "framework/zorvTouchPushActGroup.h"

#include "framework/zorvTouchPushActObject.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/core/Log.h"

zorvTouchPushActObject* zorvTouchPushActGroup::m_RefNowFocusObject() const { return m_priv_NowFocusObject.Get(); }

void zorvTouchPushActGroup::_Add(zorvTouchPushActObject* _AddObj) {
  if (!_AddObj) return;
  m_AtachActionObjects.emplace_back(_AddObj);
  _AddObj->_SetParentGroup(this);
}

void zorvTouchPushActGroup::_Insert(int _idx, zorvTouchPushActObject* _AddObj) {
  // An index equal to the count is allowed and appends.
  if (!_AddObj || _idx < 0 || _idx > _GetSetObjectCount()) return;
  m_AtachActionObjects.insert(m_AtachActionObjects.begin() + _idx, engine::Ref<zorvTouchPushActObject>(_AddObj));
  _AddObj->_SetParentGroup(this);
}

void zorvTouchPushActGroup::_RemoveAt(int _idx) {
  if (_idx < 0 || _idx >= _GetSetObjectCount()) return;
  m_AtachActionObjects.erase(m_AtachActionObjects.begin() + _idx);
}

void zorvTouchPushActGroup::_Remove(zorvTouchPushActObject* obj) {
  // An object outside the list gives index -1, which _RemoveAt ignores.
  if (obj) _RemoveAt(IndexOf(obj));
}

bool zorvTouchPushActGroup::_IsActive() {
  zorvTouchPushTransition* t = zorvTouchPushTransition::Instance();
  // Without a transition instance no group counts as active, so the input event stays silent.
  return t && t->_IsCheckActiveGroup(this);
}

bool zorvTouchPushActGroup::_IsCheckFocus(const std::string& _CtrlName) const {
  zorvTouchPushActObject* f = m_priv_NowFocusObject.Get();
  return f && f->m_CtrlName == _CtrlName;
}

bool zorvTouchPushActGroup::_IsCheckFocus(int _idx) const {
  // The test for _idx >= 0 keeps -1 from matching a focused object that has left the list, whose
  // index is also -1.
  return _idx >= 0 && m_priv_NowFocusObject && RefNowFocusObjectIdx() == _idx;
}

bool zorvTouchPushActGroup::_ReqEnableFocusObjectOnClickCall() {
  zorvTouchPushActObject* f = m_priv_NowFocusObject.Get();
  if (!f || !f->_IsAtachObjectEnable()) return false;
  f->_CtrlOnClick(false);
  return true;
}

void zorvTouchPushActGroup::_SetFocusObject(zorvTouchPushActObject* _obj, bool IsClickNow) {
  // Set ahead of the early returns, so even a call that leaves the focus unchanged skips an input
  // event.
  m_ReqOneFramesSkip = true;
  engine::Ref<zorvTouchPushActObject> next(_obj);
  // An object that is not a member is treated as null: it clears the focus instead of taking it.
  if (!_obj || IndexOf(next) < 0) next = nullptr;
  if (next == m_priv_NowFocusObject || (!next && !m_priv_NowFocusObject)) return;
  if (zorvTouchPushActObject* old = m_priv_NowFocusObject.Get()) old->_Focus_OFF();
  // Stored before _Focus_ON, so code run from there already sees the new focus.
  m_priv_NowFocusObject = next;
  zorvTouchPushActObject* now = next.Get();
  if (!now) return;
  now->_Focus_ON(IsClickNow);
  engine::Log::Info("------>New Focus = {}.{}", m_GroupName, now->m_CtrlName);
}

void zorvTouchPushActGroup::_SetFocusObject(int _idx, bool IsClickNow) {
  if (_idx < 0 || _idx >= _GetSetObjectCount()) return;
  _SetFocusObject(m_AtachActionObjects[static_cast<size_t>(_idx)].Get(), IsClickNow);
}

void zorvTouchPushActGroup::_SetFocusObject(const std::string& _CtrlName, bool IsClickNow) {
  for (auto& m : m_AtachActionObjects) {
    if (m && m->m_CtrlName == _CtrlName) {
      _SetFocusObject(m.Get(), IsClickNow);
      return;
    }
  }
  // An unknown name drops the focus, whereas the index form leaves it alone for a bad index.
  _SetFocusObject(static_cast<zorvTouchPushActObject*>(nullptr), IsClickNow);
}

void zorvTouchPushActGroup::_ReqFocusNext(bool IsClickNow) { Step(1, IsClickNow); }
void zorvTouchPushActGroup::_ReqFocusBack(bool IsClickNow) { Step(-1, IsClickNow); }

void zorvTouchPushActGroup::Step(int delta, bool IsClickNow) {
  const int count = _GetSetObjectCount();
  if (count == 0) return;
  const int i = RefNowFocusObjectIdx();
  if (i < 0) return;
  // Adding count keeps the sum from going negative. With 4 members, back from 0 gives (0 + 4 - 1)
  // % 4 = 3, and next from 3 gives (3 + 4 + 1) % 4 = 0.
  _SetFocusObject(m_AtachActionObjects[static_cast<size_t>((i + count + delta) % count)].Get(), IsClickNow);
}

int zorvTouchPushActGroup::RefNowFocusObjectIdx() const {
  return m_priv_NowFocusObject ? IndexOf(m_priv_NowFocusObject) : -1;
}

bool zorvTouchPushActGroup::IsNoFocus(int idx) const {
  if (idx < 0 || idx >= _GetSetObjectCount()) return false;
  zorvTouchPushActObject* o = m_AtachActionObjects[static_cast<size_t>(idx)].Get();
  return o && o->m_IsNoFocus;
}

int zorvTouchPushActGroup::IndexOf(const engine::Ref<zorvTouchPushActObject>& obj) const {
  for (size_t i = 0; i < m_AtachActionObjects.size(); ++i) {
    if (m_AtachActionObjects[i] == obj) return static_cast<int>(i);
  }
  return -1;
}

void zorvTouchPushActGroup::OnStart() {
  // Objects placed in the list without _Add or _Insert get their parent group here.
  for (auto& m : m_AtachActionObjects) {
    if (m) m->_SetParentGroup(this);
  }
}

void zorvTouchPushActGroup::OnFrame() {
  if (m_InputActionEnable && !m_ReqOneFramesSkip && _IsActive()) m_AtachInputUpdateEvent.Emit(this);
  // Cleared after the test, so a request holds back one frame. One raised by a listener during
  // Emit is cleared here as well and does not reach the next frame.
  m_ReqOneFramesSkip = false;
}

#pragma once
// A group of touch objects of one screen or window: the focus (moved next and back with
// wrap-around), the per-frame input callback and the switches that let its objects take
// input. Whether it is active at all is the transition's stack's call.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

class zorvTouchPushActObject;

class zorvTouchPushActGroup : public engine::Component {
 public:
  using InputUpdateEvent = engine::Event<zorvTouchPushActGroup*>;

  std::vector<engine::Ref<zorvTouchPushActObject>> m_AtachActionObjects;
  InputUpdateEvent m_AtachInputUpdateEvent;
  // A plain reference: removing the object from the group leaves it here.
  engine::Ref<zorvTouchPushActObject> m_priv_NowFocusObject;
  std::string m_GroupName = "Unknow";
  bool m_ReqOneFramesSkip = false;
  bool m_InputActionEnable = false;
  bool m_TouchActionEnalbe = false;

  zorvTouchPushActObject* m_RefNowFocusObject() const;

  void _SetActionEanble(bool _status) {
    m_InputActionEnable = _status;
    m_TouchActionEnalbe = _status;
  }
  void _Add(zorvTouchPushActObject* _AddObj);
  // The index must lie within 0..count; others are ignored.
  void _Insert(int _idx, zorvTouchPushActObject* _AddObj);
  void _RemoveAt(int _idx);
  void _Remove(zorvTouchPushActObject* obj);
  void _Clear() { m_AtachActionObjects.clear(); }
  int _GetSetObjectCount() const { return static_cast<int>(m_AtachActionObjects.size()); }
  void _ReqOneFrameSkip() { m_ReqOneFramesSkip = true; }
  bool _IsActive();

  bool _IsCheckFocus(const std::string& _CtrlName) const;
  bool _IsCheckFocus(int _idx) const;
  // The pad's decide button: clicks the focused object when it can be clicked.
  bool _ReqEnableFocusObjectOnClickCall();

  void _SetFocusOff() { _SetFocusObject(static_cast<zorvTouchPushActObject*>(nullptr), false); }
  void _SetFocusObject(zorvTouchPushActObject* _obj, bool IsClickNow);
  void _SetFocusObject(int _idx, bool IsClickNow);
  void _SetFocusObject(const std::string& _CtrlName, bool IsClickNow);
  void _ReqFocusNext(bool IsClickNow);
  void _ReqFocusNext() { _ReqFocusNext(false); }
  void _ReqFocusBack(bool IsClickNow);
  void _ReqFocusBack() { _ReqFocusBack(false); }

  // -1 when nothing is focused or the focused object is no longer a member.
  int RefNowFocusObjectIdx() const;
  // False for an index out of range.
  bool IsNoFocus(int idx) const;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  // By identity, so a destroyed member is never taken for another.
  int IndexOf(const engine::Ref<zorvTouchPushActObject>& obj) const;
  void Step(int delta, bool IsClickNow);
};

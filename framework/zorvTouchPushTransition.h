#pragma once
// The stack of touch groups and the free list: only the group on top of the stack and
// the free groups take input, so a window's group pushed on top blocks the screen below
// until it is removed. One instance for the whole run.
#include <optional>
#include <vector>

#include "framework/SingletonComponent.h"

class zorvTouchPushActGroup;
class zorvTouchPushActObject;

class zorvTouchPushTransition : public SingletonComponent<zorvTouchPushTransition> {
 public:
  class TouchPushActGroupsI {
   public:
    // In the stack index 0 is the bottom; duplicates are not refused.
    std::vector<engine::Ref<zorvTouchPushActGroup>> m_AtachGroups;

    // The focused object of the first group in list order that has one.
    zorvTouchPushActObject* _GetNowFocusObjects() const;
    int IndexOf(const zorvTouchPushActGroup* grp) const;
  };

  std::optional<TouchPushActGroupsI> m_RootGrpsI;  // absent until the first push
  TouchPushActGroupsI m_FreeGrpsI;

  void _SetGroup(zorvTouchPushActGroup* _grp, bool IsClear);
  void _SetGroup(zorvTouchPushActGroup* _grp) { _SetGroup(_grp, false); }
  // Removes the group's first occurrence and every group above it.
  void _RemoveGroup(zorvTouchPushActGroup* _grp);
  void _Clear() { m_RootGrpsI.reset(); }
  // There is no way to take a free group back.
  void _SetFreeGroup(zorvTouchPushActGroup* _grp);
  bool _IsCheckActiveGroup(const zorvTouchPushActGroup* _grp) const;

 protected:
  void OnCreate() override;
};

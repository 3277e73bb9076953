/*
 * Keeps the order of touch groups and answers whether a group may take input. _SetGroup pushes
 * onto the stack, _RemoveGroup cuts it back, and _IsCheckActiveGroup looks at the top of the stack
 * and then at the free list.
 */
#include "framework/zorvTouchPushTransition.h"

#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

zorvTouchPushActObject* zorvTouchPushTransition::TouchPushActGroupsI::_GetNowFocusObjects() const {
  for (auto& g : m_AtachGroups) {
    if (g && g->m_RefNowFocusObject()) return g->m_RefNowFocusObject();
  }
  return nullptr;
}

int zorvTouchPushTransition::TouchPushActGroupsI::IndexOf(const zorvTouchPushActGroup* grp) const {
  // Refused first, because a null argument would otherwise match an entry whose reference reads
  // null.
  if (!grp) return -1;
  for (size_t i = 0; i < m_AtachGroups.size(); ++i) {
    if (m_AtachGroups[i].Get() == grp) return static_cast<int>(i);
  }
  return -1;
}

// A second instance goes with its node; the first survives scene changes.
void zorvTouchPushTransition::OnCreate() {
  if (Instance() != this) {
    engine::Destroy(node());
    return;
  }
  engine::Node* root = node();
  if (root && !root->Parent()) engine::Engine::Current().MarkPersistent(root);
}

void zorvTouchPushTransition::_SetGroup(zorvTouchPushActGroup* _grp, bool IsClear) {
  // Clearing comes before the null test, so a null group with IsClear set just empties the stack.
  if (IsClear) _Clear();
  if (!_grp) return;
  if (!m_RootGrpsI) m_RootGrpsI.emplace();
  m_RootGrpsI->m_AtachGroups.emplace_back(_grp);
  engine::Log::Info("SetGroup ==> {} : {}", m_RootGrpsI->m_AtachGroups.size(), _grp->m_GroupName);
}

void zorvTouchPushTransition::_RemoveGroup(zorvTouchPushActGroup* _grp) {
  if (!m_RootGrpsI) return;
  const int i = m_RootGrpsI->IndexOf(_grp);
  if (i < 0) return;
  auto& groups = m_RootGrpsI->m_AtachGroups;
  // With A, B, C and D on the stack, removing B finds index 1 and erases B, C and D, which leaves
  // A on top.
  groups.erase(groups.begin() + i, groups.end());
}

void zorvTouchPushTransition::_SetFreeGroup(zorvTouchPushActGroup* _grp) {
  if (_grp) m_FreeGrpsI.m_AtachGroups.emplace_back(_grp);
}

bool zorvTouchPushTransition::_IsCheckActiveGroup(const zorvTouchPushActGroup* _grp) const {
  if (m_RootGrpsI && !m_RootGrpsI->m_AtachGroups.empty()) {
    const int top = static_cast<int>(m_RootGrpsI->m_AtachGroups.size()) - 1;
    if (m_RootGrpsI->IndexOf(_grp) == top) return true;
  }
  // Also reached when the stack is absent or empty; a free group counts as active whatever lies on
  // the stack.
  return m_FreeGrpsI.IndexOf(_grp) >= 0;
}

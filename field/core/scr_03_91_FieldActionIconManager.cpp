// The action-icon registry: additions, removals and the left-to-right order.
#include "field/core/scr_03_91_FieldActionIconManager.h"

#include <algorithm>
#include <limits>

#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/core/Node.h"

using M = scr_03_91_FieldActionIconManager;

namespace {
// Gives plus infinity for an icon that is gone or has no node. Two such icons then compare as
// equal, neither less than the other, so the comparer stays a valid strict ordering for the sort.
float WorldX(const engine::Ref<scr_03_95_TEC_ActionIconCtrl>& icon) {
  scr_03_95_TEC_ActionIconCtrl* c = icon.Get();
  engine::Node* n = c ? c->node() : nullptr;
  return n ? n->Position().x : std::numeric_limits<float>::infinity();
}
}  // namespace

bool M::ActIcnPosXComparer::operator()(const engine::Ref<scr_03_95_TEC_ActionIconCtrl>& a,
                                       const engine::Ref<scr_03_95_TEC_ActionIconCtrl>& b) const {
  return WorldX(a) < WorldX(b);
}

void M::AddActionIcon(scr_03_95_TEC_ActionIconCtrl* addActIcn) {
  engine::LockGuard lock(m_oLockList);
  m_lstActIcnCtrls.emplace_back(addActIcn);
  // Only an empty selection is filled, so icons added later leave the current choice alone.
  if (!m_pNowSelActIcnCtrl) m_pNowSelActIcnCtrl = addActIcn;
  // Positions are read here only: an icon that moves afterwards keeps its place until the next
  // addition sorts again. The stable sort keeps icons with the same x in the order they were
  // added.
  std::stable_sort(m_lstActIcnCtrls.begin(), m_lstActIcnCtrls.end(), ActIcnPosXComparer{});
}

void M::DelActionIcon(scr_03_95_TEC_ActionIconCtrl* delActIcn) {
  // By identity, so an icon that is going still finds its entry.
  const engine::Ref<scr_03_95_TEC_ActionIconCtrl> del(delActIcn);
  engine::LockGuard lock(m_oLockList);
  // The selection stays empty until SelectActIcon or the next AddActionIcon fills it.
  if (m_pNowSelActIcnCtrl == del) m_pNowSelActIcnCtrl = nullptr;
  auto it = std::find(m_lstActIcnCtrls.begin(), m_lstActIcnCtrls.end(), del);
  if (it != m_lstActIcnCtrls.end()) m_lstActIcnCtrls.erase(it);
}

void M::SelectActIcon(scr_03_95_TEC_ActionIconCtrl* actIcn) { m_pNowSelActIcnCtrl = actIcn; }

void M::Clear() {
  {
    engine::LockGuard lock(m_oLockList);
    m_lstActIcnCtrls.clear();
  }
  m_pNowSelActIcnCtrl = nullptr;
}

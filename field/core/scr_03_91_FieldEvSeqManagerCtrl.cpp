// The event-sequence queue's requests and queries as an empty queue answers them.
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"

#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldEvSeqManagerCtrl;

void Q::ReqPlaySequence(engine::Node*, scr_03_95_TouchEventBaseCtrl*, Callback, Callback, Callback, bool) {}
bool Q::IsPlaySequence(const engine::Node*) const { return false; }
bool Q::IsPlaySequence(const std::string&) const { return false; }
scr_03_95_TouchEventBaseCtrl* Q::GetNowPlayTchEvCtrl(const engine::Node*) const { return nullptr; }
void Q::StopPlaySequence(const engine::Node*) {}
void Q::StopPlaySequence(bool) {}
void Q::ReqWaitTchEv(scr_03_95_TouchEventBaseCtrl*, const engine::Node*) {}
void Q::ReqPostCancelTchEvInSeq(scr_03_95_TouchEventBaseCtrl*, const engine::Node*) {}
void Q::ReqCharLookAtInSeq(engine::Node*) {}

void Q::AddBootInSeqActIcnCtrl(scr_03_95_TEC_ActionIconCtrl* actIcnCtrl) {
  engine::LockGuard lock(m_pLockObjBootInSeqActIcnsCtrls);
  m_lstBootInSeqActIcnsCtrls.emplace_back(actIcnCtrl);
}

int Q::GetBootInSeqActIcnCtrlCnt() const {
  engine::LockGuard lock(m_pLockObjBootInSeqActIcnsCtrls);
  return static_cast<int>(m_lstBootInSeqActIcnsCtrls.size());
}

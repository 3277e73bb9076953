// The event-sequence queue's requests and queries: each request plays its node's
// director once to its end.
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"

#include <algorithm>

#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldEvSeqManagerCtrl;
using engine::timeline::Director;

void Q::ReqPlaySequence(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl*, Callback fpStart, Callback fpUpdate,
                        Callback fpComplete, bool) {
  if (!seqObject) return;
  auto p = std::make_shared<PlayI>();
  p->m_pObj = seqObject;
  p->m_fpStart = std::move(fpStart);
  p->m_fpUpdate = std::move(fpUpdate);
  p->m_fpComplete = std::move(fpComplete);
  m_lstPlay.push_back(std::move(p));
}

void Q::CallUpdate() {
  // A copy: callbacks may request, stop or end the field.
  const std::vector<std::shared_ptr<PlayI>> list = m_lstPlay;
  for (const auto& p : list) {
    if (std::find(m_lstPlay.begin(), m_lstPlay.end(), p) == m_lstPlay.end()) continue;
    engine::Node* obj = p->m_pObj.Get();
    Director* dir = obj ? obj->Get<Director>() : nullptr;
    if (!dir) {
      // Nothing could ever end it, and it would keep the field busy.
      engine::Log::Warning("field sequence dropped: {} has no director", obj ? obj->Name() : std::string("(gone)"));
      std::erase(m_lstPlay, p);
      continue;
    }
    if (!p->m_bStarted) {
      p->m_bStarted = true;
      dir->SetTime(0.0);
      dir->Play();
      if (p->m_fpStart) p->m_fpStart();
      continue;
    }
    if (p->m_bJumpToEnd || !dir->IsPlaying() || dir->Time() >= dir->Duration()) {
      dir->Stop();
      std::erase(m_lstPlay, p);
      if (p->m_fpComplete) p->m_fpComplete();
      continue;
    }
    if (p->m_fpUpdate) p->m_fpUpdate();
  }
}

bool Q::IsPlaySequence() const { return !m_lstPlay.empty(); }

bool Q::IsPlaySequence(const engine::Node* seqObj) const {
  return seqObj && std::any_of(m_lstPlay.begin(), m_lstPlay.end(),
                               [&](const auto& p) { return p->m_pObj.Get() == seqObj; });
}

bool Q::IsPlaySequence(const std::string& seqObjName) const {
  return std::any_of(m_lstPlay.begin(), m_lstPlay.end(),
                     [&](const auto& p) { return p->m_pObj && p->m_pObj->Name() == seqObjName; });
}

scr_03_95_TouchEventBaseCtrl* Q::GetNowPlayTchEvCtrl(const engine::Node*) const { return nullptr; }

void Q::StopPlaySequence(const engine::Node* seqObj) {
  std::erase_if(m_lstPlay, [&](const std::shared_ptr<PlayI>& p) {
    if (p->m_pObj.Get() != seqObj) return false;
    if (Director* dir = p->m_pObj->Get<Director>()) dir->Stop();
    return true;
  });
}

// With a touch cancel the sequences complete through their callbacks at the next
// update; otherwise they are dropped without them.
void Q::StopPlaySequence(bool IsTchCancel) {
  if (IsTchCancel) {
    for (const auto& p : m_lstPlay) p->m_bJumpToEnd = p->m_bStarted;
    return;
  }
  for (const auto& p : m_lstPlay) {
    if (Director* dir = p->m_pObj ? p->m_pObj->Get<Director>() : nullptr) dir->Stop();
  }
  m_lstPlay.clear();
}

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

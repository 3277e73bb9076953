#pragma once
// The event-sequence queue: sequence requests of touch events, timelines and scripts,
// played side by side, with the character and camera steps before and while they start.
// Owned by the hub, stepped first every frame, paused with the field. The character and
// camera steps, waits and cancels come with the sequence issue; until then a request
// plays its node's director once to its end (start, update and completion callbacks),
// and every wait and cancel test answers true (no controller), no booting touch event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Lock.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
namespace timeline {
class Director;
}
}  // namespace engine
class scr_03_95_TouchEventBaseCtrl;
class scr_03_95_TEC_ActionIconCtrl;

class scr_03_91_FieldEvSeqManagerCtrl {
 public:
  using Callback = std::function<void()>;

  virtual ~scr_03_91_FieldEvSeqManagerCtrl() = default;

  virtual void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { m_pFieldMngCtrl = pFieldMngCtrl; }
  virtual void CallUpdate();
  virtual void ReqPause() {}
  virtual void ReqReleasePause() {}
  // The stage scene has loaded (held requests may go on).
  virtual void CompleteLoadStageScene() {}

  virtual void ReqPlaySequence(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, Callback fpStart,
                               Callback fpUpdate, Callback fpComplete, bool bIsBootFrmBootAICtrl);
  virtual bool IsPlaySequence() const;
  bool IsPlaySequence(const engine::Node* seqObj) const;
  bool IsPlaySequence(const std::string& seqObjName) const;
  virtual bool IsSequenceWaitTchEv() const { return true; }
  virtual bool IsSequenceCancelTchEv() const { return true; }
  scr_03_95_TouchEventBaseCtrl* GetNowPlayTchEvCtrl(const engine::Node* seqObj) const;
  void StopPlaySequence(const engine::Node* seqObj);
  void StopPlaySequence(bool IsTchCancel);
  void ReqWaitTchEv(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, const engine::Node* seqObject);
  void ReqPostCancelTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, const engine::Node* seqObject);
  void ReqCharLookAtInSeq(engine::Node* trans);
  void AddBootInSeqActIcnCtrl(scr_03_95_TEC_ActionIconCtrl* actIcnCtrl);
  int GetBootInSeqActIcnCtrlCnt() const;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  float MoveCharLengthBefSeqStart = 1.0f;
  std::vector<engine::Ref<scr_03_95_TEC_ActionIconCtrl>> m_lstBootInSeqActIcnsCtrls;

 protected:
  mutable engine::Lock m_pLockObjBootInSeqActIcnsCtrls;

 private:
  struct PlayI {
    engine::Ref<engine::Node> m_pObj;
    Callback m_fpStart, m_fpUpdate, m_fpComplete;
    bool m_bStarted = false;
    bool m_bJumpToEnd = false;
  };
  std::vector<std::shared_ptr<PlayI>> m_lstPlay;
};

#pragma once
// The event-sequence queue: sequence requests of touch events, timelines and scripts.
// Each request gets a controller with its own sequence player, so sequences play side
// by side. Before a sequence starts, two small step queues bring the character and the
// camera into place; when the last sequence has ended the character, the cat and the
// camera go back to normal play. Owned by the hub, stepped first every frame.
//   scr_03_91_FieldEvSeqManagerCtrl.cpp        requests, the frame, stops, queries
//   scr_03_91_FieldEvSeqManagerCtrl_Steps.cpp  before-start and with-start steps
//   scr_03_91_FieldEvSeqPlaySeqCtrlI.cpp       one request's controller
//   scr_03_91_FieldEvSeqProcessPlaySeq.cpp     the step queues and their steps
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Lock.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_95_TouchEventBaseCtrl;
class scr_03_95_TEC_ActionIconCtrl;

class scr_03_91_FieldEvSeqManagerCtrl {
 public:
  using Callback = std::function<void()>;
  class PlaySeqI;
  class PlaySeqCtrlI;
  class ProcessPlaySeqI;
  class ProcessPlaySeqCtrl;
  class ProcessPlaySeqMng;

  scr_03_91_FieldEvSeqManagerCtrl();
  virtual ~scr_03_91_FieldEvSeqManagerCtrl();

  virtual void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  virtual void CallUpdate();
  virtual void ReqPause();
  virtual void ReqReleasePause();
  virtual void ReqPlaySequence(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, Callback fpStart,
                               Callback fpUpdate, Callback fpComplete, bool bIsBootFrmBootAICtrl);
  void ReqWaitTchEv(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, const engine::Node* seqObject);
  void ReqPostCancelTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, const engine::Node* seqObject);
  void ReqCharLookAtInSeq(engine::Node* trans);
  void ReqLoadStageScene();
  // The stage scene has loaded: sequences held for it end now.
  virtual void CompleteLoadStageScene();

  virtual bool IsPlaySequence() const;
  // This frame's tap may still walk: every sequence that plays was requested since the
  // queue's last step while nothing else played, one of them by a sequence touch event,
  // and none moves the character before it starts or drives it.
  bool LetsTapWalk() const { return m_bTapMayWalk; }
  // Started sequences only, not queued ones.
  bool IsPlaySequence(const engine::Node* seqObj) const;
  // Whether any sequence has started: without one, no object's sequence plays.
  bool HasStartedSequence() const { return !m_aryPlaySeqCtrls.empty(); }
  bool IsPlaySequence(const std::string& seqObjName) const;
  virtual bool IsSequenceWaitTchEv() const;
  virtual bool IsSequenceCancelTchEv() const;
  scr_03_95_TouchEventBaseCtrl* GetNowPlayTchEvCtrl(const engine::Node* seqObj) const;

  void StopPlaySequence(const engine::Node* seqObj);
  void StopPlaySequence(bool IsTchCancel);

  void AddBootInSeqActIcnCtrl(scr_03_95_TEC_ActionIconCtrl* actIcnCtrl);
  int GetBootInSeqActIcnCtrlCnt() const;

  float MoveCharLengthBefSeqStart = 1.0f;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::vector<std::shared_ptr<PlaySeqCtrlI>> m_aryPlaySeqCtrls;
  std::vector<std::shared_ptr<PlaySeqCtrlI>> m_aryReqPlaySeqCtrls;
  std::shared_ptr<ProcessPlaySeqMng> m_pProcBefPlaySeqMng;
  std::shared_ptr<ProcessPlaySeqMng> m_pProcWithPlaySeqMng;
  std::vector<engine::Ref<scr_03_95_TEC_ActionIconCtrl>> m_lstBootInSeqActIcnsCtrls;

 protected:
  mutable engine::Lock m_pLockObj;
  mutable engine::Lock m_pLockObjBootInSeqActIcnsCtrls;

 private:
  // Each reports whether the character is left standing.
  bool ProcBefPlaySeq(const PlaySeqI& req, bool bIsPlaySeq);
  bool ProcWithStartPlaySeq(const PlaySeqI& req, bool bIsPlaySeq, bool bIsBootFrmBootAICtrl);
  void CharProcWithPlaySeq_Complete();
  void EndOfQueue();

  std::vector<std::shared_ptr<PlaySeqCtrlI>> m_aryUpdateCopy;
  bool m_bTapMayWalk = false;
  bool m_bPlayedBeforeReqs = false;  // something played when this frame's first request came
  bool m_bFrameReqsFree = false;     // no request since leaves the character to be moved
  bool m_bFrameSeqEvent = false;     // one of them was booted by a sequence touch event
};

#include "field/core/scr_03_91_FieldEvSeqPlaySeqCtrlI.h"
#include "field/core/scr_03_91_FieldEvSeqProcessPlaySeq.h"

#pragma once
// One sequence request of the event-sequence queue and its controller. The controller
// owns a sequence player of its own; it is busy while its request waits or its
// sequence runs, and idle (removed on the next frame) when both are gone.
#include <memory>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_94_FieldSequenceManagerCtrl;
namespace engine::timeline {
class Director;
}
class scr_03_91_ProcAftSeqMng;

class scr_03_91_FieldEvSeqManagerCtrl::PlaySeqI {
 public:
  PlaySeqI(engine::Node* seqObj, scr_03_95_TouchEventBaseCtrl* bootTchEv, Callback fpOnStart, Callback fpOnUpdate,
           Callback fpOnComplete);
  PlaySeqI(const PlaySeqI& o) = default;

  engine::Ref<engine::Node> m_pPlaySeqObj;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pBootTchEvCtrl;
  Callback m_fpOnStart;
  Callback m_fpOnUpdate;
  Callback m_fpOnComplete;
};

class scr_03_91_FieldEvSeqManagerCtrl::PlaySeqCtrlI {
 public:
  // What a timeline's bindings take over: the character's animation (bound to
  // "obj_CharModel" other than through the motion track) and the cat's.
  struct BindFlags {
    bool chara = false;
    bool cat = false;
  };
  static BindFlags BindingsOf(const engine::timeline::Director* d);

  explicit PlaySeqCtrlI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  ~PlaySeqCtrlI();

  // The last flag is not used.
  void ReqPlaySequence(engine::Node* seqObj, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, Callback fpStart,
                       Callback fpUpdate, Callback fpComplete, bool bIsBootFrmBootAICtrl);
  void CallUpdate();
  void OnStartPlaySeq();
  void OnEndPlaySeq();
  void OnCompletePlaySeq();
  void Stop();
  void StopSeq();
  void ReqPause();
  void ReqReleasePause();
  void ReqWaitTchEvSequence(scr_03_95_TouchEventBaseCtrl* ev) { m_pWaitTchEvCtrl = ev; }
  void ReqPostCancelTchEvSequence(scr_03_95_TouchEventBaseCtrl* ev) { m_pCancelTchEvCtrl = ev; }
  bool IsPlaySequence() const { return m_pReqPlaySeqI || m_pExecPlaySeqI; }
  bool IsSequenceWaitTchEv() const { return m_pExecPlaySeqI && m_pWaitTchEvCtrl; }
  bool IsSequenceCancelTchEv() const { return m_pExecPlaySeqI && m_pCancelTchEvCtrl; }
  bool IsExecSeqObj(const engine::Node* seqObj) const;
  void ReqLoadStageScene() { m_bWaitLoadStgScn = true; }
  void CompleteLoadStageScene();

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::unique_ptr<scr_03_94_FieldSequenceManagerCtrl> m_pSeqMngCtrl;
  std::shared_ptr<PlaySeqI> m_pReqPlaySeqI;
  std::shared_ptr<PlaySeqI> m_pExecPlaySeqI;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pWaitTchEvCtrl;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pCancelTchEvCtrl;
  bool m_bWaitLoadStgScn = false;
  engine::Ref<scr_03_91_ProcAftSeqMng> m_pProcAftPlayMng;

 private:
  // The request cannot play (object gone, no director): dropped with a warning.
  bool DropUnplayable();
};

#pragma once
// Balloons: small choice menus over stage objects, open exactly while their node is
// active. A balloon is touchable as soon as it opens; a touch that ends outside it (not
// on the HUD, not while the carousel's get-item presentation runs) closes it, or plays
// its closing sequence with the balloon as booting touch event, and leaves it
// untouchable until it opens again. The call-sequence kinds play a boot sequence on a
// tap; the step kinds advance the quest at the tap or when that sequence completes.
// Under --trace: "field balloon <path> open|close|tap|outside".
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}

class scr_03_95_TEC_BalloonCtrl : public scr_03_95_TouchEventCtrl {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void OnClick() override;
  bool bIsNotTouch() override;
  // Acts on a touch outside, or at once when bFLAG is set: the closing sequence when
  // there is one, otherwise Close; then the touch is reset.
  virtual void ReqBootTouchEvent(bool bFLAG);
  // Switches the node off and lets every executing sequence jump to its end.
  void Close();
  MAIN_Q_TYPE GetMainQueType() const { return MainQueType; }
  // Closed (or closing) because a touch ended outside it; cleared when it opens again.
  bool IsClosedByTouchOutside() const { return m_bClosedByTouchOutside; }
  engine::Node* GetPlaySequenceTouchOutside() const { return PlaySequence_TouchOutside.Get(); }

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  engine::Ref<engine::Node> PlaySequence_TouchOutside;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override { SetEnableTouch(); }
  // The balloon step: nothing while the carousel's get-item presentation runs; else the
  // outside test, then ReqBootTouchEvent(false).
  void OnFrame() override;
  void Trace(const char* what) const;

 private:
  bool m_bClosedByTouchOutside = false;
};

// Plays BootSequenceObject on a tap, booted by the balloon, with OnCompleteSeq as its
// completion.
class scr_03_95_TEC_BalloonCallSeqCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq() {}
  engine::Node* GetBootSequenceObject() const { return BootSequenceObject.Get(); }

  engine::Ref<engine::Node> BootSequenceObject;
};

// Advances the quest when its boot sequence completes.
class scr_03_95_TEC_BalloonCallSeqStepCtrl : public scr_03_95_TEC_BalloonCallSeqCtrl {
 public:
  void OnCompleteSeq() override;

  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP Achieve_MainQueStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
};

// Advances the quest in the tap itself, after requesting its boot sequence (which starts
// only at the queue's next update).
class scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl : public scr_03_95_TEC_BalloonCallSeqCtrl {
 public:
  void OnClick() override;

  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP Achieve_MainQueStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
};

#pragma once
// The kinds of action icon and what a tap on each starts: a sequence, the treasure box,
// the exit door, a stage change, or (quest icons, shown only within a window of the
// quest's steps) a sequence, a quest step, an item or a paint.
// Under --trace the door writes "field door closed" (the cannot-open sequence) or
// "field door open" (the door sequence, then stage clear).
#include <string>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/StageChangeProc.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/core/Object.h"

class scr_03_00_FieldCmn_TreBoxMngCtrl;
class scr_03_95_SubStepCtrl;

// Requests BootSequenceObject, booted by the icon, without callbacks.
class scr_03_95_TEC_ActionIconCallSeqCtrl : public scr_03_95_TEC_ActionIconCtrl {
 public:
  void OnClick() override;

  engine::Ref<engine::Node> BootSequenceObject;
};

// Requests the treasure box's TRE_BOX_IN sequence, booted by the icon.
class scr_03_95_TEC_ActionIconBootTreBoxCtrl : public scr_03_95_TEC_ActionIconCtrl {
 public:
  void OnClick() override;

  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> m_pTreBoxMngCtrl;

 protected:
  void OnCreate() override;
};

// The stage's exit door: below CAT_COME_STEP of the cat quest the character's
// cannot-open sequence; from it on the stage's door sequence, then stage clear.
class scr_03_95_TEC_ActionIconDoorOpenCtrl : public scr_03_95_TEC_ActionIconCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void OnClick() override;
  // The door sequence has ended: stage clear.
  virtual void OnCompleteSeq();

  MAIN_Q_STEP CAT_COME_STEP = MAIN_Q_STEP::STEP_16;
};

// Changes to another sub-stage once, through the shared stage-change procedure.
class scr_03_95_TEC_ActionIconStgChgCtrl : public scr_03_95_TEC_ActionIconCtrl {
 public:
  void OnClick() override;
  // The change itself, when no sequence plays before it.
  virtual void LoadStageScn();

  fieldinteraction::StageChangeProc StageChange;
};

// A quest's icon: shows only while the quest's step lies in
// [Enable_MainQueStep, Disable_MainQueStep) and SubStepInfo allows, or, with a sub-step
// rule on its node, from Enable_MainQueStep on while that rule is not complete.
class scr_03_95_TEC_ActionIconMQCtrl : public scr_03_95_TEC_ActionIconCtrl {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  // The tap: state TOUCH, hidden until both areas were left, then this quest goes.
  void OnClick() override;
  void UpdateAnimate() override;
  bool EnableArea_Enter() override;
  void BootFromBootActIcnCtrl() override;
  MAIN_Q_TYPE GetMainQueType() const { return MainQueType; }
  MAIN_Q_STEP GetEnableMainQueStep() const { return Enable_MainQueStep; }
  MAIN_Q_STEP GetDisableMainQueStep() const { return Disable_MainQueStep; }

  // The two orderings of quest icons.
  static bool LessByQueType(const scr_03_95_TEC_ActionIconMQCtrl& a, const scr_03_95_TEC_ActionIconMQCtrl& b);
  // By enable step, then disable step, then icons with an enable area first.
  static bool LessBySteps(const scr_03_95_TEC_ActionIconMQCtrl& a, const scr_03_95_TEC_ActionIconMQCtrl& b);

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  MAIN_Q_STEP Enable_MainQueStep = MAIN_Q_STEP::STEP_00;
  MAIN_Q_STEP Disable_MainQueStep = MAIN_Q_STEP::STEP_00;
  scr_03_91_FieldQueSubStepInfoI SubStepInfo;
  engine::Ref<scr_03_95_SubStepCtrl> m_AddProc_StepUp;

 protected:
  // The base start, then the node's sub-step rule.
  void OnStart() override;
  // The quest's current step; NONE without the hub's quest manager.
  MAIN_Q_STEP CurrentStep() const;
  bool InStepWindow() const;
};

// Requests BootSequenceObject, booted by the icon, with OnCompleteSeq as completion.
class scr_03_95_TEC_ActionIconMQCallSeqCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq() {}

  engine::Ref<engine::Node> BootSequenceObject;

 protected:
  // The chosen sequence, requested with the proxy flag read before the click cleared it.
  void RequestSequence(engine::Node* seq, bool bootFromProxy);
};

// Raises the quest's step and sub-step when its sequence completes.
class scr_03_95_TEC_ActionIconMQCallSeqStepCtrl : public scr_03_95_TEC_ActionIconMQCallSeqCtrl {
 public:
  void OnCompleteSeq() override;

  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
};

// Plays HaveItemBootSequenceObject while the player has the item of its keyword, else
// BootSequenceObject; the going quest is left as it is.
class scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl : public scr_03_95_TEC_ActionIconMQCallSeqCtrl {
 public:
  void OnClick() override;

  std::string HaveItemCodeKeyWord;
  engine::Ref<engine::Node> HaveItemBootSequenceObject;
};

// Hands out an item through its get rule.
class scr_03_95_TEC_ActionIconMQGetItemCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;

  scr_03_95_GetItemCtrl GetItem;

 protected:
  void OnCreate() override;
};

// Hands out a paint through its get rule.
class scr_03_95_TEC_ActionIconMQGetPaintCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;

  scr_03_95_GetPaintCtrl GetPaint;

 protected:
  void OnCreate() override;
};

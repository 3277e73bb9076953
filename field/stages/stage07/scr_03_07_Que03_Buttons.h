#pragma once
// The tilting floor's buttons: the red button's icon (its sequence by whether the red
// button is held) and balloon (an item use, or the quest raised when none is taken), the
// multi-process actions of the floor's balloons: a call-sequence that raises its quest,
// the lift's button (to the first floor while the blue button is held, else to the
// second) and the yellow button on the second floor (the stone falls at the first push,
// sub-step 0 of quest 3).
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_GimickCtrl.h"
#include "platform/core/Object.h"

class scr_03_07_Que03_AICallRedBtnCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq() {}

  engine::Ref<engine::Node> BootSequenceObject_BefBallSet;
  engine::Ref<engine::Node> BootSequenceObject_AftBallSet;
  engine::Ref<scr_03_07_Que03_GimickCtrl> m_pGimickCtrl;

 protected:
  void OnStart() override;
};

class scr_03_07_Que03_BlnNmlRedBtnCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq();
  MAIN_Q_STEP GetAchieveMainQueStep() const { return UseItem.GetAchieveMainQueStep(); }
  engine::Node* GetPlaySequenceCorrect() const { return UseItem.GetPlaySequenceCorrect(); }

  scr_03_95_UseItemCtrl UseItem;
  MAIN_Q_STEP ArchiveMainStep = MAIN_Q_STEP::NONE;
  engine::Ref<scr_03_07_Que03_GimickCtrl> m_pGimickCtrl;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
};

class scr_03_07_Que03_BlnMulAddProc : public scr_03_95_BlnMul_AddProc_CallSeqCtrl {
 public:
  void CallOnClick() override;

  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP ArchiveMainStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE;
};

class scr_03_07_Que03_BlnMulAddProc_PnlBtnCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  enum class eBUTTON_TYPE : int { TO_UP = 0, TO_DOWN = 1 };

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  void CallOnClick() override;

  // A scene value nothing reads.
  eBUTTON_TYPE ButtonType = eBUTTON_TYPE::TO_UP;
  engine::Ref<engine::Node> SeqObj_Lift2F;
  engine::Ref<engine::Node> SeqObj_Lift1F;
  engine::Ref<scr_03_07_Que03_GimickCtrl> m_pGimickCtrl;
};

class scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  // Sub-step of quest 3 set at the first push.
  static constexpr int kSubStoneFallen = 0;

  void CallOnClick() override;
  virtual void OnCompleteSeq();

  engine::Ref<engine::Node> SeqObj_BefFallStone;
  engine::Ref<engine::Node> SeqObj_AftFallStone;
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP Achieve_MainQueStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
};

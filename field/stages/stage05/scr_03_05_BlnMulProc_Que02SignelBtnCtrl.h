#pragma once
// The signal button of a multi-process balloon: its first press (sub-step 1 of quest 2
// not yet set) plays SeqObj_FirstPush and, when that ends, advances the button's quest;
// every later press only plays SeqObj_Push.
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"

class scr_03_05_BlnMulProc_Que02SignelBtnCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void CallOnClick() override;
  void OnCompleteSeq();

  engine::Ref<engine::Node> SeqObj_FirstPush;
  engine::Ref<engine::Node> SeqObj_Push;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
};

#pragma once
// The ready-made actions of multi-process balloons: play a sequence (optionally
// advancing the action's quest when it completes), close the balloon, hand out an item
// or a paint with the balloon's quest, or use the selected item (re-armed after each
// completed use, so the same balloon takes it again).
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"

class scr_03_95_BlnMul_AddProc_CallSeqCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void CallOnClick() override;
  virtual void OnCompleteSeq() {}

  engine::Ref<engine::Node> BootSequenceObject;
};

class scr_03_95_BlnMul_AddProc_CallSeqStepCtrl : public scr_03_95_BlnMul_AddProc_CallSeqCtrl {
 public:
  void OnCompleteSeq() override;

  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP Achieve_MainQueStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
};

class scr_03_95_BlnMul_AddProc_CloseBlnCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void CallOnClick() override;
};

class scr_03_95_BlnMul_AddProc_GeItemCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  void CallOnClick() override { GetItem.OnClick(false); }
  void Reset() { GetItem.Reset(); }

  scr_03_95_GetItemCtrl GetItem;
};

class scr_03_95_BlnMul_AddProc_GetPaintCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  void CallOnClick() override { GetPaint.OnClick(false); }

  scr_03_95_GetPaintCtrl GetPaint;
};

class scr_03_95_BlnMul_AddProc_UseItemCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  void CallOnClick() override;
  // The use's completion, then the rule re-armed.
  void OnCompleteSeq();
  void Reset() { UseItem.Reset(); }

  scr_03_95_UseItemCtrl UseItem;
};

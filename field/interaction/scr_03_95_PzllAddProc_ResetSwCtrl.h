#pragma once
// The reset switch of a puzzle: a plain switch whose tap hands itself to its puzzle.
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_BaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_PzlAddProcBaseCtrl;

class scr_03_95_PzllAddProc_ResetSwCtrl : public scr_03_95_PzlAddProc_SwitchI_BaseCtrl {
 public:
  void Init() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) override;
  void SetParentCtrl(scr_03_95_PzlAddProcBaseCtrl* parCtrl);

  engine::Ref<scr_03_95_PzlAddProcBaseCtrl> m_pParCtrl;
};

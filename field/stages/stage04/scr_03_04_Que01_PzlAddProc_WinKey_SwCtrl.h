#pragma once
// A key of the station's window: until it is put in (its key object shown by the use of
// its panel item through Proc_UseItem) a tap tries that use; once in, taps turn it. Only
// a key that is in can be correct.
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"

class scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl;

class scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl : public scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl {
 public:
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl,
                   int pnlAdd) override;
  bool IsCorrect() override;
  // Proc_UseItem with the hub and no balloon.
  void ProcInit(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  bool IsKeyIn() const;

  engine::Ref<scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl> Proc_UseItem;
};

#pragma once
// The stump of quest 2: a tap with an item puts it on (the acorn and the bell only onto
// the branch), a tap without one takes the top piece back or, with the bell on, rings it,
// with success exactly when an acorn is set. Sub-steps 3 (branch), 4 (acorn) and 5 (bell)
// of the balloon's quest. Under --trace: "field stump <process>" for each process run.
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "platform/core/Object.h"

class scr_03_08_Que02_Bln_Stubble_00_Ctrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  static constexpr int SUB_STEP_SET_ACORNBRA = 3;
  static constexpr int SUB_STEP_SET_ACORN = 4;
  static constexpr int SUB_STEP_SET_BELL = 5;
  static constexpr int kAcorn = 69;     // STAGE08_ACORN
  static constexpr int kAcornBra = 70;  // STAGE08_ACORN_BRA
  static constexpr int kBell = 113;     // STAGE08_BELL
  static constexpr int kAcornSet = 114; // STAGE08_ACORN_SET

  void OnClick() override;

  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_SetAcornBra;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_SetAcorn;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_SetAcornBra_Set;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_SetBell;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_GetAcornBra;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_GetAcornBra_Set;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_UseBellMiss;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_UseBellSucc;

 protected:
  void OnCreate() override;

 private:
  void Click(scr_03_95_BlnMul_AddProcBaseCtrl* proc, const char* name);
  bool Flag(int n) const;
  void SetFlag(int n, bool on);
};

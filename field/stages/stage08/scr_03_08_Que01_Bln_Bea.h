#pragma once
// The beaver pencil sharpener of quest 1, seen from the front and from the back: the
// blunt pencil goes in at the front, the crank on the back, and turning the crank with
// both in wins the sharp pencil (sub-steps 0, 1 and 2 of the balloon's quest). Any other
// touch turns the beaver about. The icon plays the sequence of the beaver shown.
// Under --trace: "field beaver <process>" for each process a touch runs.
#include <string>

#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "platform/core/Object.h"

class scr_03_08_Que01_Bln_Bea_BaseCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  static constexpr int SUB_STEP_USE_NOT_SHARP_PENCIL = 0;
  static constexpr int SUB_STEP_USE_CRANK = 1;
  static constexpr int SUB_STEP_GET_SHARP_PENCIL = 2;
  static constexpr int kPencilBrk = 85;  // STAGE08_PENCIL_BRK
  static constexpr int kCrank = 73;      // STAGE08_CRANK

  // False without an event; else keeps it touchable and takes a TOUCH (reset).
  bool CheckTouch(scr_03_95_TouchEventBaseCtrl* tchEv);
  void RotateBeaver();

  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_RotBeaver;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_RotCrank;
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_RotCrank_Pencil;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> TchEv_RotBeaver;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> TchEv_RotCrank;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  // Runs the process, named for the trace.
  void Click(scr_03_95_BlnMul_AddProcBaseCtrl* proc, const char* name);
  void InitProc(scr_03_95_BlnMul_AddProcBaseCtrl* proc);
  bool Flag(int n) const;
  void SetFlag(int n);
  // The crank with the crank fitted: the sharp pencil once, then the crank only.
  void TurnCrank();
  // The item selected in the carousel; 0 without one.
  int SelectedItem() const;
};

class scr_03_08_Que01_Bln_Bea_Bef_Ctrl : public scr_03_08_Que01_Bln_Bea_BaseCtrl {
 public:
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_SetPencil;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> TchEv_SetPencil;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

class scr_03_08_Que01_Bln_Bea_Bac_Ctrl : public scr_03_08_Que01_Bln_Bea_BaseCtrl {
 public:
  engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl> Proc_SetCrank;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

class scr_03_08_Que01_AI_Bea_AftGetKeyCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;
  void OnCompleteSeq() {}

  engine::Ref<scr_03_08_Que01_Bln_Bea_BaseCtrl> BeaverBlnCtrl_BeaverFront;
  engine::Ref<scr_03_08_Que01_Bln_Bea_BaseCtrl> BeaverBlnCtrl_BeaverBack;
  engine::Ref<engine::Node> BootSeqObj_BeaverFront;
  engine::Ref<engine::Node> BootSeqObj_BeaverBack;
};

#pragma once
// The forest's dial puzzle: the large and middle dials are dragged (each turning the small
// dial with it); solved when all three stand at 0. A reset move started by its timeline
// track turns the large dial back over the given seconds, then every dial snaps to its
// reset angle; during it there is neither dragging nor an answer. Saves nothing.
// Under --trace: "field rotpzl dials <large> <mid> <small>" at each drag end, reset and
// reset-move end, and "field rotpzl resetmove <deg> <sec>".
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_RotPzl_Dial.h"
#include "platform/core/Object.h"

class scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using DialCtrl = scr_03_06_PhtmForst_RotPzl_DialCtrl;
  using DialObj = scr_03_06_PhtmForst_RotPzl_DialObjCtrl;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallOnCorrect() override;
  SaveDataPtr SaveData() override { return NewSaveData(); }
  void RefLoadData() override {}
  void ResetSetDial();
  // The track's call: the dial balloon re-reads its puzzle, then the move starts.
  virtual void ReqStartRotPzlResetMove(float deg, float sec);

  engine::Ref<DialCtrl> DialCtrl_Large;
  engine::Ref<DialCtrl> DialCtrl_Mid;
  engine::Ref<DialObj> DialObj_Large;
  engine::Ref<DialObj> DialObj_Mid;
  engine::Ref<DialObj> DialObj_Small;
  int Reset_DialObj_Large = 0;
  int Reset_DialObj_Mid = 0;
  int Reset_DialaObj_Small = 0;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEvResetBtn;
  float m_fResetMoveSecMax = 0.0f;
  float m_fResetMoveSec = 0.0f;
  float m_fResetMoveDeg = 0.0f;
  int m_iResetMoveTmpDeg = 0;
  int m_iResetMoveTmpDegBef = 0;

 private:
  void TraceDials() const;
  bool m_bDragging = false;
};

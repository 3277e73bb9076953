#pragma once
// The plaza's snowman: the first move of its hand plays DoorOpenSeqObj_1st, the second
// DoorOpenSeqObj_2nd, later ones nothing of the snowman's; the count starts at 0 at every
// stage start and is not saved. Its hand is moved by the multi-process balloon's hand
// process, which plays its own sequence at every move.
// Under --trace: "field snowman hand <step>" at each move, the step counted from 0.
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_06_Que04_SnowmanCtrl : public engine::Component {
 public:
  void CallOnHandMove();

  engine::Ref<engine::Node> DoorOpenSeqObj_1st;
  engine::Ref<engine::Node> DoorOpenSeqObj_2nd;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  int m_iHandMoveStep = 0;

 protected:
  void OnStart() override;
};

class scr_03_06_Que04_BlnMulAddProc_CallSeq_SnowmanHandCtrl : public scr_03_95_BlnMul_AddProc_CallSeqCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  // The hand's sequence when there is one, then the snowman's move in every case.
  void CallOnClick() override;

  engine::Ref<scr_03_06_Que04_SnowmanCtrl> m_pSnowmanCtrl;
};

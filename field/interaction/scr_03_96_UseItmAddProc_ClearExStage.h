#pragma once
// The use-item add-procedure that clears the extra stage: the right item's use switches
// the field's controls off before its correct sequence, and the completion of that use
// clears the extra stage. Under --trace: "field exstage clear" at the clear.
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/core/Object.h"

class scr_03_96_UseItmAddProc_ClearExStage : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  void OnUseItem();
  void OnComplete();

  // Set in the scene; this procedure reads neither.
  scr_03_07_Que01_PotMng::ePOT Pot = scr_03_07_Que01_PotMng::ePOT::L;
  scr_03_07_Que01_PotMng::ePUT_GOODS PutOffGoods = scr_03_07_Que01_PotMng::ePUT_GOODS::GROUND_L;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

 protected:
  // The hub, and the use and completion actions; the click action stays unset.
  void OnCreate() override;
};

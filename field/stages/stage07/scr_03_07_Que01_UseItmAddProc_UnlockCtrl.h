#pragma once
// The use-item hook that frees a pot: when the item use it belongs to completes, the
// ground or the ivy lets go of the pot (its goods value leaves the pot), which then
// rises. Nothing on a stage without a pot manager.
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"

class scr_03_07_Que01_UseItmAddProc_UnlockCtrl : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  void OnComplete();

  scr_03_07_Que01_PotMng::ePOT Pot = scr_03_07_Que01_PotMng::ePOT::L;
  scr_03_07_Que01_PotMng::ePUT_GOODS PutOffGoods = scr_03_07_Que01_PotMng::ePUT_GOODS::GROUND_L;

 protected:
  void OnCreate() override;
};

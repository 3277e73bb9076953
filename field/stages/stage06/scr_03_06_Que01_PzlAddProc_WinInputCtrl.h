#pragma once
// The plaza's input window: a placement puzzle over its input switches with the coin
// slot beside them. Solved when every switch shows its panel (the coins do not count);
// never wrong. Taps are taken while every switch and the slot are at rest. Its record:
// the switches' panels, then the four coin flags (1 in).
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl.h"
#include "platform/core/Object.h"

class scr_03_06_Que01_PzlAddProc_WinInputCtrl : public scr_03_95_PzlAddProc_PlacementPzlCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override;
  // A record of any other length than the switches and the four flags is dropped with a
  // Warning.
  void RefLoadData() override;

  engine::Ref<scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl> Sw_UseCoin;
};

#pragma once
// The station's window: a placement puzzle of window keys, solved when every key is in
// and turned to its place.
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"

class scr_03_04_Que01_PzlAddProv_WinKeyCtrl : public scr_03_95_PzlAddProc_PlacementPzlCtrl {
 public:
  // The placement puzzle's Init, then each key's use-item procedure with the hub.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
};

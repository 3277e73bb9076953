#pragma once
// The plaza's garden lantern: once sub-steps 0, 1 and 2 of quest 2 are set it closes
// every candle tree of its scene and answers correct; it saves nothing, and locks the
// trees again at its first step after a restart while the flags are still set.
// Under --trace: "field lantern locked" when it locks them.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_06_Que02_PzlAddProc_CandleTreeCtrl;

class scr_03_06_Que02_PzlAddProc_GLanternCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override { return NewSaveData(); }
  void RefLoadData() override {}

  std::vector<engine::Ref<scr_03_06_Que02_PzlAddProc_CandleTreeCtrl>> m_aryCdltReeAddProcs;
};

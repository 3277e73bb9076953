#pragma once
// The coin slot of the plaza's input window: a tap with one of its coins selected uses
// the coin and plays that coin's sequence (ArrayUseCoinPlaySeqObj, by keyword), marks
// the coin as in and, once all four are in, hides the slot's touch object. Another
// selection does nothing, not even a sound. At most four keywords: one per coin flag;
// more are an Error at Init and left out.
// Under --trace: "field coin <i> in".
#include <array>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_BaseCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "platform/core/Object.h"

class scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl : public scr_03_95_PzlAddProc_SwitchI_BaseCtrl {
 public:
  static constexpr int kCoins = 4;

  void Init() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) override;
  void OnCompeltePlaySeq() { UseItem.Reset(); }
  bool IsAllCoinIn() const;

  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE MainQueType = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE;
  std::vector<std::string> ArrayUseItemKW;
  std::vector<engine::Ref<engine::Node>> ArrayUseCoinPlaySeqObj;
  scr_03_95_UseItemCtrl UseItem;
  std::array<bool, kCoins> m_aryUseCoin{};
};

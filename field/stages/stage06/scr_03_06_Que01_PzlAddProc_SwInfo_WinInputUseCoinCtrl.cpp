/*
 * Turns a tap with a coin selected into a use of that coin. CallOnClick matches the selected item
 * against the keywords, hands the item code and the coin's sequence to UseItem, and sets the
 * coin's flag only if the use was accepted. When the sequence ends, the callback resets UseItem.
 * The flags are public because the input window saves and restores them.
 */
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl.h"

#include <fmt/format.h>

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Slot = scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl;

void Slot::Init() {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::Init();
  // Clears every flag, so saved flags have to be restored after Init, not before.
  m_aryUseCoin.fill(false);
  if (ArrayUseItemKW.size() > static_cast<size_t>(kCoins)) {
    engine::Log::Error("coin slot {}: {} coin keywords, only the first {} are taken",
                       node() ? node()->FullPath() : std::string(), ArrayUseItemKW.size(), kCoins);
  }
}

bool Slot::IsAllCoinIn() const {
  return std::all_of(m_aryUseCoin.begin(), m_aryUseCoin.end(), [](bool b) { return b; });
}

void Slot::CallOnClick(scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventCtrl* tchEvCtrl) {
  if (!hub || !hub->m_pItemMngCtrl) return;
  const scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
  const auto sel = items->GetSelItemCode();
  if (sel == scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE00_NONE) return;
  const size_t n = std::min(ArrayUseItemKW.size(), static_cast<size_t>(kCoins));
  // The value n stands for "no match" and also ends the loop at the first hit. With four keywords
  // and the third one selected, coin stops at 2; with no keywords n is 0 and the tap is dropped.
  size_t coin = n;
  for (size_t i = 0; i < n && coin == n; ++i)
    if (items->GetItemCode(ArrayUseItemKW[i]) == sel) coin = i;
  if (coin == n) return;
  UseItem.OverrideItemCode(sel);
  // A coin without a sequence entry passes null, which also replaces the sequence of the coin used
  // before.
  UseItem.OverridePlaySequence_Correct(coin < ArrayUseCoinPlaySeqObj.size() ? ArrayUseCoinPlaySeqObj[coin].Get()
                                                                            : nullptr);
  const bool used = UseItem.OnClick(
      hub, tchEvCtrl,
      [self = engine::Ref<Slot>(this)] {
        if (self) self->OnCompeltePlaySeq();
      },
      MainQueType, true);
  // A coin still busy with its sequence is not taken: nothing is marked as in.
  if (!used) return;
  // The wait starts only after an accepted use, so a refused tap costs no delay.
  m_fClickWaitNoAnim = m_fClickWaitNoAnimMAX;
  PlayPzlPushSE(hub, PushSEData.Get());
  m_aryUseCoin[coin] = true;
  fieldcore::Trace(fmt::format("coin {} in", coin));
  if (IsAllCoinIn() && TouchEvent_Forward && TouchEvent_Forward->node()) TouchEvent_Forward->node()->Activate(false);
}

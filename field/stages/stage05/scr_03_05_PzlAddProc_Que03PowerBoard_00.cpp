/*
 * Two touch areas drive two flags, m_bUseBattery and m_bSwitch, and the board is solved when both
 * hold. Each action also reports to quest 3 through the hub. The battery flag is restored from the
 * saved record, the switch from the quest's sub-step, so the hub and its quest steps must be ready
 * before RefLoadData runs.
 */
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_00.h"

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using B = scr_03_05_PzlAddProc_Que03PowerBoard_00;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Item = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

B::eANSWER_STATE B::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float /*deltaTime*/) {
  // Tested before the touches, so a solved board takes no more presses and the switch can't be
  // turned off again. A change made below is therefore answered as CORRECT at the next call.
  if (m_bUseBattery && m_bSwitch) return eANSWER_STATE::CORRECT;
  PzlSwitchCheckTouch(BatteryTouchEvCtrl.Get(), [&] { UseBattery(pFieldMngCtrl); });
  PzlSwitchCheckTouch(SwitchTouchEvCtrl.Get(), [&] { ToggleSwitch(pFieldMngCtrl); });
  if (Switch_ON) Switch_ON->Activate(m_bSwitch);
  if (Switch_OFF) Switch_OFF->Activate(!m_bSwitch);
  return eANSWER_STATE::BEF;
}

void B::UseBattery(scr_03_91_FieldManagerCtrl* hub) {
  scr_03_91_FieldItemMngCtrl* items = hub ? hub->m_pItemMngCtrl.Get() : nullptr;
  // Items come from the hub, so past this test the hub is known to be non-null and is used below
  // without a check.
  if (!items || items->GetSelItemCode() != Item::STAGE05_BATTERY) return;
  if (UseBatteryPlaySequenceObject) {
    engine::Ref<B> self(this);
    hub->ReqBootTouchEvent_CallSeq(UseBatteryPlaySequenceObject.Get(), BatteryTouchEvCtrl.Get(), nullptr, nullptr, [self] {
      if (B* b = self.Get()) b->OnCompletePlayUseBatterySeq();
    });
  } else {
    // Nothing would ever complete: the battery goes in at once rather than being lost.
    engine::Log::Warning("power board {}: no battery sequence, the battery is in at once", PathOf(node()));
    m_bUseBattery = true;
  }
  // Marked at the press, while m_bUseBattery waits for the end of the sequence if there is one.
  if (hub->m_pQueStepMngCtrl) hub->m_pQueStepMngCtrl->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, SUB_STEP_USE_BATTERY);
  // UseItem is the fallback for when CallOnUseItem returns 0 or less.
  if (items->CallOnUseItem(Item::STAGE05_BATTERY) <= 0) items->UseItem(Item::STAGE05_BATTERY);
}

void B::ToggleSwitch(scr_03_91_FieldManagerCtrl* hub) {
  // The switch flips even without a hub; only the quest mark is skipped then.
  m_bSwitch = !m_bSwitch;
  if (Q* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr) {
    if (m_bSwitch)
      steps->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, SUB_STEP_SWITCH_ON);
    else
      steps->SetSubStepFlagOFF(Q::MAIN_Q_TYPE::NO_3, SUB_STEP_SWITCH_ON);
  }
  PlayPzlPushSE(hub, SwitchPushSEData.Get());
}

B::SaveDataPtr B::SaveData() {
  SaveDataPtr r = NewSaveData();
  r->AddIntVal(m_bUseBattery ? 1 : 0);
  return r;
}

void B::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // Any value other than 1 means not in, and an empty record keeps the current flag.
  if (!in.empty()) m_bUseBattery = in[0] == 1;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const Q* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  // Without a hub or its steps the switch comes back off.
  m_bSwitch = steps && steps->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, SUB_STEP_SWITCH_ON);
}

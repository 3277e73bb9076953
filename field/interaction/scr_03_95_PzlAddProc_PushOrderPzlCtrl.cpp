/*
 * Keeps a fixed-length history of presses and compares it with the wanted order at the start of
 * each update. CallUpdate steps the switches in array order, turns each reported touch into an
 * AddPushOrder call with that switch's index, and then lets the reset switch restore the default
 * look and wipe the history. Init gives the history its length, so it has to run before presses
 * are added or a record is restored.
 */
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_95_PzlOrderValues.h"
#include "platform/core/Clock.h"

using P = scr_03_95_PzlAddProc_PushOrderPzlCtrl;

void P::SwitchInfo::ReplacePanels() { PzlShowSprite(ReplaceTarget.Get(), ReplaceSprite); }

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // One slot per expected press, with -1 for no press: a correct order of three starts as -1, -1,
  // -1.
  m_aryPushOrder.assign(ArrayCorrectPushOrder.size(), -1);
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->Init();
}

void P::ClearPushOrder() { pzl::ClearPresses(m_aryPushOrder); }

// With a correct order of 0, 2, 1, the presses 2, 0, 2, 1 solve the puzzle, since the last three
// match.
void P::AddPushOrder(int pushIdx) {
  pzl::AddPress(m_aryPushOrder, pushIdx);
  if (fieldcore::Tracing()) fieldcore::Trace("press " + PathOf(node()) + " " + std::to_string(pushIdx));
}

void P::ReflectSwitchInfo(SwitchInfo& sInfo) {
  sInfo.ReplacePanels();
  sInfo.SwitchObject.ExecSwitchObject();
}

void P::CallOnEnable() {
  // With a reset switch the presses outlast disabling and enabling, so a half-finished attempt can
  // be continued.
  if (!ResetSwitch) ClearPushOrder();
}

void P::CallOnDisable() {
  if (!ResetSwitch) ReflectSwitchInfo(DefaultInfo);
}

P::eANSWER_STATE P::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float /*deltaTime*/) {
  if (pzl::PressesMatch(ArrayCorrectPushOrder, m_aryPushOrder)) return eANSWER_STATE::CORRECT;
  const float dt = engine::Clock::Delta();
  for (size_t i = 0; i < ArraySwitchInfos.size(); ++i) {
    auto* sw = ArraySwitchInfos[i].Get();
    if (!sw) continue;
    sw->CallUpdate(pFieldMngCtrl, dt, ClickWaitSecNoAnimation, true);
    if (sw->m_bIsTouch) AddPushOrder(int(i));
  }
  // Handled after the other switches, so a reset also drops a press added earlier in the same
  // update.
  if (ResetSwitch) {
    ResetSwitch->CallUpdate(pFieldMngCtrl, dt, ClickWaitSecNoAnimation, true);
    if (ResetSwitch->m_bIsTouch) {
      ReflectSwitchInfo(DefaultInfo);
      ClearPushOrder();
    }
  }
  return eANSWER_STATE::BEF;
}

void P::CallLateUpdate() {
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->CallLateUpdate();
}

P::SaveDataPtr P::SaveData() {
  SaveDataPtr r = NewSaveData();
  for (int v : m_aryPushOrder) r->AddIntVal(v);
  return r;
}

void P::RefLoadData() {
  if (!m_pLoadData) return;
  // Cleared first, so slots that a shorter record does not reach count as no press.
  ClearPushOrder();
  const auto& in = m_pLoadData->m_lstIntVal;
  const int switches = int(ArraySwitchInfos.size());
  for (size_t i = 0; i < m_aryPushOrder.size() && i < in.size(); ++i)
    m_aryPushOrder[i] = pzl::RestoredPress(in[i], switches);
}

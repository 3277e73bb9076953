/*
 * Decides whether a tap uses the selected item and runs the consequences in a fixed order. Init
 * turns the keyword into an item code, and OnClick compares that code with the current selection.
 * m_bIsBoot guards against a second use: once set, OnClick refuses until Init, Reset or
 * ClearBooted lowers it.
 */
#include "field/interaction/scr_03_95_UseItemCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/core/Node.h"

using U = scr_03_95_UseItemCtrl;

void U::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  m_bIsBoot = false;
  scr_03_91_FieldItemMngCtrl* items = pFieldMngCtrl ? pFieldMngCtrl->m_pItemMngCtrl.Get() : nullptr;
  m_eItemCode = items ? items->GetItemCode(UseItemCodeKeyWord) : ITEM_CODE::STAGE00_NONE;
}

bool U::OnClick(scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, Callback fpOnComplete,
                MAIN_Q_TYPE eMainQueType, bool bIsPlayWrong) {
  // A code of zero or below refuses the tap before anything is traced, so not even the wrong
  // sequence plays.
  if (m_bIsBoot || static_cast<int>(m_eItemCode) <= 0 || !hub) return false;
  scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
  const ITEM_CODE selected = items ? items->GetSelItemCode() : ITEM_CODE::STAGE00_NONE;
  const std::string code = std::to_string(static_cast<int>(m_eItemCode));
  if (selected != m_eItemCode) {
    fieldcore::Trace("use " + code + " wrong");
    if (bIsPlayWrong && PlaySequence_Wrong) PlaySeqWrong(hub, tchEvCtrl);
    // The rule stays unbooted after a wrong item, so the player can try again.
    return false;
  }
  fieldcore::Trace("use " + code + " ok");
  fieldinteraction::AdvanceQuest(hub, eMainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
  const bool hasCorrect = static_cast<bool>(PlaySequence_Correct);
  if (hasCorrect) {
    // This hook runs only when there is a correct sequence; m_fpOnClick below runs for every
    // accepted tap, after the objects have switched.
    if (AddProc && AddProc->m_fpOnUseItem) AddProc->m_fpOnUseItem();
    hub->ReqBootTouchEvent_CallSeq(PlaySequence_Correct.Get(), tchEvCtrl, nullptr, nullptr, fpOnComplete);
  }
  SwitchObject.ExecSwitchObject();
  if (AddProc && AddProc->m_fpOnClick) AddProc->m_fpOnClick(hub, tchEvCtrl, eMainQueType, this);
  if (UseItemType == eUSE_TYPE::DEFAULT && items) {
    // CallOnUseItem goes first, and UseItem follows only if it returned zero or less. RE_USE makes
    // neither call.
    if (items->CallOnUseItem(m_eItemCode) <= 0) items->UseItem(m_eItemCode);
  }
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = hub->m_pUIMngCtrl.Get()) ui->PlayUseItemEff();
  // Booted before an immediate completion, so a host re-arming there keeps the rule armed.
  m_bIsBoot = true;
  // With a correct sequence the callback was already handed to the request above, so it is called
  // directly only without one.
  if (!hasCorrect && fpOnComplete) fpOnComplete();
  return true;
}

void U::OnComplete() {
  if (AddProc && AddProc->m_fpOnComplete) AddProc->m_fpOnComplete();
}

void U::PlaySeqWrong(scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* tchEvCtrl) {
  // No completion callback is passed, so a wrong item does not complete the host.
  if (hub && PlaySequence_Wrong) hub->ReqBootTouchEvent_CallSeq(PlaySequence_Wrong.Get(), tchEvCtrl, nullptr, nullptr, nullptr);
}

bool U::IsCheckEnable() const { return CheckSprite && CheckSprite->IsOwnActive(); }

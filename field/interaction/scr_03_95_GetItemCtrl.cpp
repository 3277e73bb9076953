// The get-item and get-paint rules: set-up, start and the steps of the presentation.
#include "field/interaction/scr_03_95_GetItemCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Node.h"

namespace {
scr_03_00_FieldCmn_UIExMngCtrl* Hud(scr_03_91_FieldManagerCtrl* hub) { return hub ? hub->m_pUIMngCtrl.Get() : nullptr; }

// Null when the hub, its HUD or the picture is missing. OnClick refuses to start on null, while
// HideGetPicture simply has nothing to hide.
engine::Node* GetPicture(scr_03_91_FieldManagerCtrl* hub) {
  scr_03_00_FieldCmn_UIExMngCtrl* ui = Hud(hub);
  return ui ? ui->GetItemSeqDrawObj.Get() : nullptr;
}

void HideGetPicture(scr_03_91_FieldManagerCtrl* hub) {
  if (engine::Node* pic = GetPicture(hub)) pic->Activate(false);
}

// No completion callback is passed, so the caller is not told when the sequence ends and goes on
// with its next step.
void PlayPlain(scr_03_91_FieldManagerCtrl* hub, engine::Node* seq) {
  if (hub && seq) hub->ReqBootTouchEvent_CallSeq(seq, nullptr, nullptr, nullptr, nullptr);
}
}  // namespace

void scr_03_95_GetItemCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl,
                                 MAIN_Q_TYPE eMainQType) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pParTchEvCtrl = parCtrl;
  m_eMainQueType = eMainQType;
  m_bIsBoot = false;
  if (!pFieldMngCtrl) return;
  scr_03_91_FieldItemMngCtrl* items = pFieldMngCtrl->m_pItemMngCtrl.Get();
  // Overwrites the code on every Init with a hub, so OverrideItemCode has effect only when called
  // after Init.
  m_eItemCode = items ? items->GetItemCode(GetItemCodeKeyWord) : ITEM_CODE::STAGE00_NONE;
}

void scr_03_95_GetItemCtrl::OnClick(bool bBootFromBootActIcnCtrl) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (m_bIsBoot || !hub || m_eItemCode == ITEM_CODE::STAGE00_NONE) return;
  const engine::Node* pic = GetPicture(hub);
  // A visible picture means a get presentation is still on screen. A second one would use the same
  // HUD picture, so the tap is dropped and the rule stays armed.
  if (!pic || pic->IsActiveInTree()) return;
  scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
  // The mark is set after CallGetItemIn returns, so IsBoot still reports false while the manager
  // is handling the request.
  if (items && items->CallGetItemIn(this, bBootFromBootActIcnCtrl)) m_bIsBoot = true;
}

void scr_03_95_GetItemCtrl::OnStartSeq_IN() {
  SwitchObject.ExecSwitchObject();
  if (AddProc && AddProc->m_fpOnClick) {
    AddProc->m_fpOnClick(m_pFieldMngCtrl.Get(), m_pParTchEvCtrl.Get(), m_eMainQueType, this);
  }
}

// The order matters to the completion hook: when it runs, the item has been reported to the
// manager, the quest advance made and the completion sequence requested, while the picture has not
// yet been hidden by this method.
void scr_03_95_GetItemCtrl::OnCompleteSeq_OUT() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || m_eItemCode == ITEM_CODE::STAGE00_NONE) return;
  if (scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get()) items->CallOnGetItem(m_eItemCode);
  fieldinteraction::AdvanceQuest(hub, m_eMainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
  PlayPlain(hub, PlaySequence_Complete.Get());
  if (AddProc && AddProc->m_fpOnComplete) AddProc->m_fpOnComplete(this);
  HideGetPicture(hub);
}

// Without a component, or with one that installed no condition, the answer is true, so a plain
// item needs no script to be obtainable.
bool scr_03_95_GetItemCtrl::IsAchieveAddProcCondi(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  if (AddProc && AddProc->m_fpIsAchieveCondi) return AddProc->m_fpIsAchieveCondi(pFieldMngCtrl, this);
  return true;
}

void scr_03_95_GetPaintCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl,
                                  MAIN_Q_TYPE eMainQType) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pParTchEvCtrl = parCtrl;
  m_eMainQueType = eMainQType;
  m_bIsBoot = false;
}

// Unlike the item rule, this one does not look at the get picture itself; whether another
// presentation is in the way is left to CallGetPaintIn, and a refusal keeps the rule armed.
void scr_03_95_GetPaintCtrl::OnClick(bool bBootFromBootActIcnCtrl) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (m_bIsBoot || !hub || GetPaintIndex == PAINT_IDX_CODE::NONE) return;
  scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
  if (items && items->CallGetPaintIn(this, bBootFromBootActIcnCtrl)) m_bIsBoot = true;
}

void scr_03_95_GetPaintCtrl::OnStartSeq() {
  SwitchObject.ExecSwitchObject();
  scr_03_00_FieldCmn_UIExMngCtrl* ui = Hud(m_pFieldMngCtrl.Get());
  if (ui && ui->GetPaintEffObj) ui->GetPaintEffObj->Activate(true);
}

void scr_03_95_GetPaintCtrl::OnCompleteSeq() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Only the hand-out depends on a paint index and a paint manager. The quest advance, the
  // completion sequence and the hook below are reached even when no paint is given.
  if (GetPaintIndex != PAINT_IDX_CODE::NONE && hub && hub->m_pPaintMngCtrl) {
    hub->m_pPaintMngCtrl->GetPaint(static_cast<int>(GetPaintIndex));
  }
  fieldinteraction::AdvanceQuest(hub, m_eMainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
  PlayPlain(hub, PlaySequence_Complete.Get());
  if (AddProc && AddProc->m_fpOnComplete) AddProc->m_fpOnComplete(hub, m_pParTchEvCtrl.Get(), m_eMainQueType);
  HideGetPicture(hub);
}

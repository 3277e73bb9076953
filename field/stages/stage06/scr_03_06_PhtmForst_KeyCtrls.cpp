#include "field/stages/stage06/scr_03_06_PhtmForst_KeyCtrls.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "platform/core/Find.h"

using M = scr_03_06_PhantomForestMng;
using UseKey = scr_03_06_TEC_PhtmForst_BlnUseItemCtrl::PhtmForst_UseKeyCtrl;
using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

namespace {
M* Maze() { return engine::FindFirst<M>(true); }
}  // namespace

void scr_03_06_PhntmForst_AIGetItemAddProc_KeyCtrl::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  m_fpOnClick = [](scr_03_91_FieldManagerCtrl*, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE,
                   scr_03_95_GetItemCtrl* getItem) {
    M* maze = Maze();
    if (maze && getItem) maze->GetKey(static_cast<int>(getItem->m_eItemCode));
  };
}

void UseKey::CallOnStart() { m_pPhtmForstMng = Maze(); }

void UseKey::CallOnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE mainQueType,
                         scr_03_95_TouchEventBaseCtrl* pTchEvBaseCtrl) {
  M* maze = m_pPhtmForstMng.Get();
  if (!maze) return;
  const int need = maze->GetGateNeedKeyItemCode(GateID);
  if (need == 0) return;
  const int sel = hub && hub->m_pItemMngCtrl ? static_cast<int>(hub->m_pItemMngCtrl->GetSelItemCode()) : 0;
  const bool ok = sel != 0 && sel == need;
  fieldcore::Trace(fmt::format("forest key {} {} {}", M::GateName(GateID), sel, ok ? "ok" : "wrong"));
  if (!ok) {
    if (hub && PlaySequence_Wrong) hub->ReqBootTouchEvent_CallSeq(PlaySequence_Wrong.Get(), pTchEvBaseCtrl, nullptr, nullptr, nullptr);
    return;
  }
  if (hub && PlaySequence_Correct) {
    hub->ReqBootTouchEvent_CallSeq(PlaySequence_Correct.Get(), pTchEvBaseCtrl, nullptr, nullptr, [] {});  // OnCompleteSeq does nothing
  }
  maze->UseKey(GateID, need);
  if (hub && hub->m_pItemMngCtrl) {
    const auto code = static_cast<ITEM_CODE>(need);
    if (hub->m_pItemMngCtrl->CallOnUseItem(code) < 1) hub->m_pItemMngCtrl->UseItem(code);
  }
  const M::MAIN_Q_STEP step = M::GetUseGateKeyArchiveStep(need);
  if (step != M::MAIN_Q_STEP::NONE && hub && hub->m_pQueStepMngCtrl) hub->m_pQueStepMngCtrl->SetMainQueStep(mainQueType, step);
}

void scr_03_06_TEC_PhtmForst_BlnUseItemCtrl::OnStart() {
  scr_03_95_TEC_BalloonCtrl::OnStart();
  UseKeyCtrl.CallOnStart();
}

void scr_03_06_TEC_PhtmForst_BlnUseItemCtrl::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  UseKeyCtrl.CallOnClick(m_pFieldMngCtrl.Get(), MainQueType, this);
}

void scr_03_06_PhtmForst_BlnMulAddProc_UseKeyCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                        scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProcBaseCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  UseKeyCtrl.CallOnStart();
}

void scr_03_06_PhtmForst_BlnMulAddProc_UseKeyCtrl::CallOnClick() {
  scr_03_95_BlnMul_AddProcBaseCtrl::CallOnClick();
  UseKeyCtrl.CallOnClick(m_pFieldMngCtrl.Get(), MainQueType, m_pParBlnCtrl.Get());
}

void scr_03_06_PhtmForst_BlnMulAddProc_ReturnMapCtrl::CallOnClick() {
  scr_03_95_BlnMul_AddProcBaseCtrl::CallOnClick();
  fieldcore::Trace("forest return");
  if (M* maze = Maze()) maze->ReqMapChage(M::eMAP_ID::_01, M::eGATE_ID::NONE);
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_00_FieldAudioClipData* se = SEData.Get();
  if (hub && hub->SoundMngCtrl && se && se->AudioClipData && !hub->SoundMngCtrl->IsPlaySE(se))
    hub->SoundMngCtrl->PlaySE(se, false);
  if (scr_03_95_TEC_BalloonCtrl* bln = m_pParBlnCtrl.Get()) bln->Close();
}

void scr_03_06_PhtmForst_AI_ReturnStartMapCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCtrl::OnStart();
  m_pPhtmForstMng = Maze();
}

void scr_03_06_PhtmForst_AI_ReturnStartMapCtrl::OnClick() {
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  fieldcore::Trace("forest return");
  if (M* maze = m_pPhtmForstMng.Get()) maze->ReqMapChage(M::eMAP_ID::_01, M::eGATE_ID::NONE);
}

void scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCtrl::OnStart();
  m_pPhtmForstMng = Maze();
}

void scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  M* maze = m_pPhtmForstMng.Get();
  if (!hub) return;
  engine::Node* seq = maze && maze->m_isCallReqReturnStartMap ? BootSequenceObject_2nd.Get() : BootSequenceObject.Get();
  if (!seq) return;
  engine::Ref<scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl> self(this);
  hub->ReqBootTouchEvent_CallSeq(
      seq, this, nullptr, nullptr,
      [self] {
        if (self) self->OnCompleteSeq();
      },
      proxy);
  if (maze) maze->ReqRetuenStartMap();
}

void scr_03_06_TEC_PhtmForst_ActIcnMQCallSeqCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCtrl::OnStart();
  m_pPhtmForstMng = Maze();
}

void scr_03_06_TEC_PhtmForst_ActIcnMQCallSeqCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && BootSequenceObject_NotKeySet)
    hub->ReqBootTouchEvent_CallSeq(BootSequenceObject_NotKeySet.Get(), this, nullptr, nullptr, nullptr, proxy);
}

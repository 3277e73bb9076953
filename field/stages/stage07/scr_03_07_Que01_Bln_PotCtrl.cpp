/*
 * Turns taps on the shared pot balloon into goods going into or out of the called pot. Activation
 * reads the pot from the pot manager, moves the balloon there and hands the pot to one layout,
 * whose touch events come back through CallOnClickGetItem. Goods changes go through the pot
 * manager, which weighs the pot again, and the layout is then refreshed. m_eUseItemCode links the
 * two kinds of tap: it tells a take-back whether the same tap was already spent on using an item.
 */
#include "field/stages/stage07/scr_03_07_Que01_Bln_PotCtrl.h"

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using B = scr_03_07_Que01_Bln_PotCtrl;
using Item = B::ITEM_CODE;

namespace {
bool IsPotItem(Item code) {
  return code == Item::STAGE07_ICE_S || code == Item::STAGE07_ICE_L || code == Item::STAGE07_LOCK;
}
}  // namespace

void B::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  if (!m_pPotMng) m_pPotMng = engine::FindFirst<scr_03_07_Que01_PotMng>();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  UseItem.Init(hub);
  GetItem.Init(hub, this, MainQueType);
}

// The ends are tested first, so pot R at step 2 is MID_BTM only when 2 is not its last step. With
// a last step of 3, pot R runs TOP, MID, MID_BTM, BTM, while pot L has MID at both 1 and 2.
B::ePOT_BLN_POS B::LayoutFor(ePOT pot, int step, int lastStep) {
  if (step == 0) return ePOT_BLN_POS::TOP;
  if (step == lastStep) return ePOT_BLN_POS::BTM;
  if (pot == ePOT::R && step == 2) return ePOT_BLN_POS::MID_BTM;
  return ePOT_BLN_POS::MID;
}

void B::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  scr_03_07_Que01_PotMng* mng = m_pPotMng.Get();
  if (!mng) return;
  const ePOT pot = mng->m_eCallPotBln;
  if (engine::Node* at = ArrayPos[static_cast<size_t>(pot)].Get(); at && node()) {
    node()->SetLocalPosition(at->LocalPosition());
  }
  scr_03_07_Que01_PotCtrl* potCtrl = mng->GetPotCtrl(pot);
  // During a move m_iPosIdx is still the step being left, so the layout follows that step and not
  // the target.
  const ePOT_BLN_POS pos =
      potCtrl ? LayoutFor(pot, potCtrl->m_iPosIdx, potCtrl->LastStep()) : ePOT_BLN_POS::MID;
  // All layouts are closed first, since an earlier opening may have left a different one active.
  for (const auto& layout : ArrayPotBln) {
    if (layout && layout->node()) layout->node()->Activate(false);
  }
  m_pTargetPosRotBln = ArrayPotBln[static_cast<size_t>(pos)];
  if (scr_03_07_Que01_PosPotBlnCtrl* shown = m_pTargetPosRotBln.Get()) shown->SetActive(this, potCtrl, pot);
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (pos == ePOT_BLN_POS::TOP && hub && SeqObjTopOpen) {
    hub->ReqBootTouchEvent_CallSeq(SeqObjTopOpen.Get(), nullptr, nullptr, nullptr, nullptr);
  }
}

void B::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldItemMngCtrl* items = hub ? hub->m_pItemMngCtrl.Get() : nullptr;
  const Item selected = items ? items->GetSelItemCode() : Item::STAGE00_NONE;
  // Cleared at each click, so that afterwards it tells only what this click tried to use.
  m_eUseItemCode = Item::STAGE00_NONE;
  const scr_03_07_Que01_PosPotBlnCtrl* shown = m_pTargetPosRotBln.Get();
  const bool top = shown && shown->Pos == ePOT_BLN_POS::TOP;
  engine::Ref<B> self(this);
  if (!top) {
    if (!IsPotItem(selected)) return;
    // Set before the use is attempted, so even a refused use stops CallOnClickGetItem from taking
    // goods out with the same tap.
    m_eUseItemCode = selected;
    UseItem.OverrideItemCode(selected);
    UseItem.OverridePlaySequence_Correct(nullptr);
    const bool ok = UseItem.OnClick(
        hub, this, [self] { if (B* b = self.Get()) b->OnCompleteSeq_UseItem(); }, MainQueType, false);
    if (!ok) return;
    // Below the top the goods go in as soon as the use is accepted, without waiting for the
    // completion callback.
    PutOnGoods(selected);
    UseItem.Reset();
    PlaySE(selected == Item::STAGE07_ICE_S ? SE_UseIceSmall.Get()
           : selected == Item::STAGE07_ICE_L ? SE_UseIceBig.Get()
                                             : SE_UseKey.Get());
    return;
  }
  // With ice selected at the top, m_eUseItemCode stays STAGE00_NONE, so a tap on goods there still
  // goes on to the take-back.
  if (selected != Item::STAGE07_LOCK) return;
  m_eUseItemCode = Item::STAGE07_LOCK;
  UseItem.OverrideItemCode(Item::STAGE07_LOCK);
  const ePOT pot = m_pPotMng ? m_pPotMng->m_eCallPotBln : ePOT::L;
  UseItem.OverridePlaySequence_Correct(ArraySeqObjUseKeyTop[static_cast<size_t>(pot)].Get());
  UseItem.OnClick(hub, this, [self] { if (B* b = self.Get()) b->OnCompleteSeq_UseKeyTop(); }, MainQueType, false);
}

void B::OnCompleteSeq_UseItem() { UseItem.OnComplete(); }

void B::OnCompleteSeq_UseKeyTop() {
  UseItem.OnComplete();
  UseItem.Reset();
  // The pot is read from the manager again here, when the sequence ends, and not carried over from
  // the tap.
  PutOnGoods(Item::STAGE07_LOCK);
}

void B::PutOnGoods(Item itemCode) {
  scr_03_07_Que01_PotMng* mng = m_pPotMng.Get();
  if (!mng) return;
  mng->GoodsPutON(mng->m_eCallPotBln, itemCode);
  // The layout does not watch the pot's goods, so it has to be told after each change.
  if (scr_03_07_Que01_PosPotBlnCtrl* shown = m_pTargetPosRotBln.Get()) shown->UpdateObjectActivation();
}

void B::PutOffGoods(Item itemCode) {
  scr_03_07_Que01_PotMng* mng = m_pPotMng.Get();
  if (!mng) return;
  mng->GoodsPutOFF(mng->m_eCallPotBln, itemCode);
  if (scr_03_07_Que01_PosPotBlnCtrl* shown = m_pTargetPosRotBln.Get()) shown->UpdateObjectActivation();
}

void B::CallOnClickGetItem(Item itemCode) {
  // The ordinary click goes first, so a selected item that fits takes precedence over the
  // take-back.
  OnClick();
  if (m_eUseItemCode != Item::STAGE00_NONE) return;
  GetItem.OverrideItemCode(itemCode);
  GetItem.OnClick(false);
  // Out of the pot only when the presentation took the item: a refused hand-out loses
  // nothing.
  if (GetItem.IsBoot()) PutOffGoods(itemCode);
  GetItem.Reset();
}

void B::PlaySE(const scr_03_00_FieldAudioClipData* se) const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->SoundMngCtrl && se) hub->SoundMngCtrl->PlaySE(se, false);
}

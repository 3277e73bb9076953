/*
 * Lets a balloon's slot take one item and give it back. The held item decides what a tap does: an
 * empty slot tries to use the selected item, a filled one tries to return what it holds. The
 * completed flag follows later, when the use sequence reports its end, and the slot can be right
 * only from then on. Subclasses supply the accepted items, their sprites and the pictures.
 */
#include "field/stages/stage09/scr_03_09_BlnMulAddProc_ItemSlotCtrl.h"

#include <algorithm>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using Slot = scr_03_09_BlnMulAddProc_ItemSlotCtrl;
using UI = scr_03_00_FieldCmn_UIExMngCtrl;

void Slot::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProcBaseCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  m_eSetItem = ITEM_CODE::STAGE00_NONE;
  UseItem.Init(pFieldMngCtrl);
  GetItem.Init(pFieldMngCtrl, pParBlnCtrl, MainQueType);
  m_bIsUseItemComp = false;
}

void Slot::StartWhenLoaded() {
  // Init may have been given no hub; the balloon's own is then taken.
  if (!m_pFieldMngCtrl && m_pParBlnCtrl) m_pFieldMngCtrl = m_pParBlnCtrl->m_pFieldMngCtrl;
  if (m_Start.Due(m_pFieldMngCtrl.Get())) CallOnStart();
}

// Works back from picture to item: a hidden or missing piece, or one without a sprite, leaves the
// slot as it is. The item counts as completed at once, without a use sequence and without calling
// OnSetCompleted.
void Slot::CallOnStart() {
  engine::Node* piece = m_UseItemuPlece.Get();
  if (!piece || !piece->IsOwnActive()) return;
  const auto* view = piece->Get<engine::render::SpriteView>();
  const auto& shown = view ? view->GetSprite() : nullptr;
  if (!shown) return;
  for (ITEM_CODE item : Takes()) {
    for (const auto& s : SpritesOf(item)) {
      // Compared by name, not by pointer. The first match wins, so the order of Takes decides
      // between items sharing a sprite name.
      if (s && s->Name() == shown->Name()) {
        m_eSetItem = item;
        m_bIsUseItemComp = true;
        return;
      }
    }
  }
}

bool Slot::IsGetPresentationPlaying() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const UI* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  return ui && (hub->IsPlaySequence(ui->GetItemSeqObj(UI::GET_ITEM_SEQ_TYPE::GET_ITEM_IN)) ||
                hub->IsPlaySequence(ui->GetItemSeqObj(UI::GET_ITEM_SEQ_TYPE::GET_ITEM_OUT)));
}

void Slot::CallOnClick() {
  // A restored item must be known first, or this tap would treat a filled slot as empty.
  StartWhenLoaded();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  if (m_eSetItem == ITEM_CODE::STAGE00_NONE) {
    const scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
    const ITEM_CODE sel = items ? items->GetSelItemCode() : ITEM_CODE::STAGE00_NONE;
    const auto takes = Takes();
    if (sel != ITEM_CODE::STAGE00_NONE && std::find(takes.begin(), takes.end(), sel) != takes.end()) {
      UseItem.OverrideItemCode(sel);
      // Held from here on; the use's completion completes the set.
      m_eSetItem = sel;
      ShowSet(sel);
      UseItem.OnClick(hub, m_pParBlnCtrl.Get(),
                      [ref = engine::Ref(this)] {
                        if (auto* self = ref.Get()) self->OnCompleteSeqUseItem();
                      },
                      MainQueType, true);
    } else {
      OnOtherSelection();
    }
    GetItem.Reset();
    return;
  }
  if (IsGetPresentationPlaying()) return;
  // The get must hand out the item actually held, so its code is set before the click and before
  // m_eSetItem is cleared below.
  GetItem.OverrideItemCode(m_eSetItem);
  GetItem.OnClick(false);
  // A get the item manager did not take (another one pending) keeps the item in the slot.
  if (!GetItem.IsBoot()) return;
  m_bIsUseItemComp = false;
  m_eSetItem = ITEM_CODE::STAGE00_NONE;
  OnTakenBack();
  UseItem.Reset();
}

void Slot::OnCompleteSeqUseItem() {
  m_bIsUseItemComp = true;
  OnSetCompleted();
}

bool Slot::IsCorrect() const {
  if (!m_bIsUseItemComp) return false;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldItemMngCtrl* items = hub ? hub->m_pItemMngCtrl.Get() : nullptr;
  const ITEM_CODE want = items ? items->GetItemCode(CorrectUseItemCodeKeyWord) : ITEM_CODE::STAGE00_NONE;
  // An unresolved keyword yields NONE, which must not count as equal to an empty slot's NONE.
  return want != ITEM_CODE::STAGE00_NONE && m_eSetItem == want;
}

/*
 * Shows the chosen item on a window's pictures and judges the whole balloon whenever one slot
 * completes. The completed slot calls its balloon, which asks every slot of this kind whether it
 * is right; only if none objects does it record the sub-step and request the closing sequence.
 */
#include "field/stages/stage09/scr_03_09_Que01_Win_Stubble00.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using Slot = scr_03_09_Que01_BlnMulAddProc_Win_Stubble00_Ctrl;
using Bln = scr_03_09_Que01_BlnMul_Win_Stubble00_Ctrl;

void Slot::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_09_BlnMulAddProc_ItemSlotCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  // Rebuilt on each Init. A missing object still gets a null entry, because ShowSet uses one index
  // for both lists.
  m_aryTargetSpriteR.clear();
  for (const auto& o : ArraySpriteObject) m_aryTargetSpriteR.emplace_back(o ? o->Get<engine::render::SpriteView>() : nullptr);
}

// Everything but the apple gets the ball sprites, so a third item in Takes would need its own case
// here.
std::vector<std::shared_ptr<engine::render::Sprite>> Slot::SpritesOf(ITEM_CODE item) const {
  return item == ITEM_CODE::STAGE09_APPLE ? ArraySprite_Apple : ArraySprite_Ball;
}

void Slot::ShowSet(ITEM_CODE item) {
  const auto& sprites = SpritesOf(item);
  for (size_t i = 0; i < m_aryTargetSpriteR.size(); ++i) {
    // Three pictures use entries 0, 1 and 1. If the item has too few sprites, the picture keeps
    // its old one but is still shown.
    const size_t e = i == 0 ? 0 : 1;
    if (auto* view = m_aryTargetSpriteR[i].Get(); view && e < sprites.size()) view->SetSprite(sprites[e]);
    if (i < ArraySpriteObject.size() && ArraySpriteObject[i]) ArraySpriteObject[i]->Activate(true);
  }
}

void Slot::OnOtherSelection() {
  if (m_pFieldMngCtrl && NoItemSelPlaySeqObj)
    m_pFieldMngCtrl->ReqBootTouchEvent_CallSeq(NoItemSelPlaySeqObj.Get(), m_pParBlnCtrl.Get(), nullptr, nullptr, nullptr);
}

void Slot::OnTakenBack() {
  for (const auto& o : ArraySpriteObject)
    if (o) o->Activate(false);
}

void Slot::OnSetCompleted() {
  if (auto* bln = dynamic_cast<Bln*>(m_pParBlnCtrl.Get())) bln->CallOnSetItem();
}

void Bln::OnFrame() {
  // The slots read what the placement restored before any of them takes a tap.
  for (auto& a : ArrayMultiProcList)
    if (auto* s = dynamic_cast<scr_03_09_BlnMulAddProc_ItemSlotCtrl*>(a.Get())) s->StartWhenLoaded();
  scr_03_95_TEC_BalloonMultiProcCtrl::OnFrame();
}

// Processes of another type are passed over by the cast and cannot block the result.
void Bln::CallOnSetItem() {
  for (const auto& a : ArrayMultiProcList) {
    const auto* s = dynamic_cast<const Slot*>(a.Get());
    if (s && !s->IsCorrect()) return;
  }
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  // The sub-step is optional: without a quest type or with a negative number, the sequence is
  // still requested.
  if (MainQueType != MAIN_Q_TYPE::NONE && Archive_MainQueSubStep >= 0 && hub->m_pQueStepMngCtrl)
    hub->m_pQueStepMngCtrl->SetSubStepFlagON(MainQueType, Archive_MainQueSubStep);
  if (PlaySequence_Correct) hub->ReqBootTouchEvent_CallSeq(PlaySequence_Correct.Get(), this, nullptr, nullptr, nullptr);
}

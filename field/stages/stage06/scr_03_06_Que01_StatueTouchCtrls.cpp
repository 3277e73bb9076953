/*
 * Connects three kinds of touch object to the shared statue manager, which each finds in the scene
 * at start unless one is already assigned. The icon reads the plate to pick a sequence, the
 * take-back balloon empties it, and the feeding balloon fills it and may move the quest on. Both
 * balloons change the plate only after the base click, once its outcome is known.
 */
#include "field/stages/stage06/scr_03_06_Que01_StatueTouchCtrls.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/stage06/scr_03_06_SceneFind.h"
#include "platform/core/Node.h"

using Mng = scr_03_06_Que01_StatueMngCtrl;

// ---- the quest icon ----

void scr_03_06_Que01_AICallMQSeq_StatueCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCtrl::OnStart();
  if (!m_pStatueMngCtrl) m_pStatueMngCtrl = stage06::FirstInScene<Mng>(node());
}

void scr_03_06_Que01_AICallMQSeq_StatueCtrl::OnClick() {
  // Taken before the base click, so the request below carries the value the click began with.
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  const Mng* mng = m_pStatueMngCtrl.Get();
  // Without a manager the plate counts as empty.
  const bool empty = !mng || mng->GetSetFood(StatueType) == Mng::eFOOD_TYPE::NONE;
  engine::Node* seq = empty ? BootSequenceObject_NotSetFood.Get() : BootSequenceObject_SetFood.Get();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !seq) return;
  hub->ReqBootTouchEvent_CallSeq(
      seq, this, nullptr, nullptr,
      [self = engine::Ref<scr_03_06_Que01_AICallMQSeq_StatueCtrl>(this)] {
        if (self) self->OnCompleteSeq();
      },
      proxy);
}

// ---- the take-back balloon ----

void scr_03_06_Que01_BlnGetItem_StatueCtrl::OnStart() {
  scr_03_95_TEC_BalloonGetItemCtrl::OnStart();
  if (!m_pStatueMngCtrl) m_pStatueMngCtrl = stage06::FirstInScene<Mng>(node());
}

void scr_03_06_Que01_BlnGetItem_StatueCtrl::OnActivate() {
  scr_03_95_TEC_BalloonGetItemCtrl::OnActivate();
  GetItem.Init(m_pFieldMngCtrl.Get(), this, MainQueType);
}

void scr_03_06_Que01_BlnGetItem_StatueCtrl::OnClick() {
  Mng* mng = m_pStatueMngCtrl.Get();
  if (!mng) return;
  const Mng::ITEM_CODE code = Mng::GetFoodItemCode(mng->GetSetFood(StatueType));
  if (code == Mng::ITEM_CODE::STAGE00_NONE) return;
  // Comparing IsBoot before and after the base click shows whether this very tap started the
  // hand-out. If one was already running, armed is false and the plate is left alone.
  const bool armed = !GetItem.IsBoot();
  // Must precede the base click, which hands out whatever code is set by then.
  GetItem.OverrideItemCode(code);
  scr_03_95_TEC_BalloonGetItemCtrl::OnClick();
  if (armed && GetItem.IsBoot()) mng->GetFood(StatueType);
}

void scr_03_06_Que01_BlnGetItem_StatueCtrl::OnFrame() {
  scr_03_95_TEC_BalloonGetItemCtrl::OnFrame();
  if (FoorSpriteObjects.size() != 4) return;
  // An empty plate or missing manager gives -1, which matches no index and hides all four
  // pictures; FISH is 3 and shows only the last.
  const int food = m_pStatueMngCtrl ? static_cast<int>(m_pStatueMngCtrl->GetSetFood(StatueType)) : -1;
  for (size_t i = 0; i < FoorSpriteObjects.size(); ++i)
    if (engine::Node* n = FoorSpriteObjects[i].Get()) n->Activate(static_cast<int>(i) == food);
}

// ---- the feeding balloon ----

void scr_03_06_Que01_BlnUseItems_StatueCtrl::OnStart() {
  scr_03_95_TEC_BalloonUseItemsCtrl::OnStart();
  if (!m_pStatueMngCtrl) m_pStatueMngCtrl = stage06::FirstInScene<Mng>(node());
}

void scr_03_06_Que01_BlnUseItems_StatueCtrl::CallOnClick() {
  // As the use-items balloon's click; the entry is noted here because a use without a
  // correct sequence has completed (and let go of its entry) before the click returns.
  m_iFedEntry = -1;
  for (int i = 0; i < static_cast<int>(UseItemList.size()); ++i) {
    // Stops at the first entry that accepts, so one tap feeds at most one item.
    if (!OfferTap(i, true)) continue;
    m_iFedEntry = i;
    return;
  }
}

void scr_03_06_Que01_BlnUseItems_StatueCtrl::OnClick() {
  scr_03_95_TEC_BalloonUseItemsCtrl::OnClick();
  if (m_iFedEntry >= 0 && m_pStatueMngCtrl)
    m_pStatueMngCtrl->SetFood(StatueType, UseItemList[static_cast<size_t>(m_iFedEntry)].GetUseItemCode());
  // Forgotten after each click, so an old entry cannot feed the statue a second time.
  m_iFedEntry = -1;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->m_pQueStepMngCtrl) return;
  scr_03_91_FieldQueStepMngCtrl& q = *hub->m_pQueStepMngCtrl;
  // Checked on every click, even one that fed nothing; a single missing flag among 0 to 3 keeps
  // the quest step unchanged.
  for (int n = 0; n < 4; ++n)
    if (!q.IsSetSubStepFlagON(MainQueType, n)) return;
  q.SetMainQueStep(MainQueType, MAIN_Q_STEP::STEP_01);
}

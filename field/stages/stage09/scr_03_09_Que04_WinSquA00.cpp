/*
 * Shows the button held by a slot and finishes the balloon once its item slots are all correct.
 * The balloon's update lets the slots read their restored state, plays a sound requested on an
 * earlier call, then either updates its processes or starts the closing sequence and the quest
 * step.
 */
#include "field/stages/stage09/scr_03_09_Que04_WinSquA00.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using Slot = scr_03_09_Que04_BlnMulAddProc_WinSquA00_Ctrl;
using Bln = scr_03_09_Que04_BlnMul_WinSquA00_Ctrl;

void Slot::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_09_BlnMulAddProc_ItemSlotCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  m_pTargetSpriteR = SpriteObject ? SpriteObject->Get<engine::render::SpriteView>() : nullptr;
}

// Anything but the pink button gives the purple sprite. The list has exactly one entry, which
// ShowSet relies on when it takes the front.
std::vector<std::shared_ptr<engine::render::Sprite>> Slot::SpritesOf(ITEM_CODE item) const {
  return {item == ITEM_CODE::STAGE09_BTN_PNK ? Sprite_PinkButton : Sprite_PurpleButton};
}

void Slot::ShowSet(ITEM_CODE item) {
  if (auto* view = m_pTargetSpriteR.Get()) view->SetSprite(SpritesOf(item).front());
  if (SpriteObject) SpriteObject->Activate(true);
  if (auto* bln = dynamic_cast<Bln*>(m_pParBlnCtrl.Get())) bln->ReqPlaySetBtnSE();
}

void Slot::OnTakenBack() {
  if (SpriteObject) SpriteObject->Activate(false);
}

void Bln::OnCreate() {
  scr_03_95_TEC_BalloonMultiProcCtrl::OnCreate();
  m_bIsPlayCorrect = false;
  m_bReqPlaySetBtnSE = false;
}

void Bln::OnDeactivate() {
  scr_03_95_TEC_BalloonMultiProcCtrl::OnDeactivate();
  m_bIsPlayCorrect = false;
}

// StartWhenLoaded stands outside the && chain, so a wrong slot does not keep later ones from
// starting. Processes that are not item slots have no say in the result. Once all slots are
// correct, the processes are no longer updated from here.
void Bln::CallUpdate() {
  bool all = true;
  for (auto& a : ArrayMultiProcList) {
    auto* s = dynamic_cast<scr_03_09_BlnMulAddProc_ItemSlotCtrl*>(a.Get());
    if (!s) continue;
    // The slots read what the placement restored before any of them takes a tap.
    s->StartWhenLoaded();
    all = all && s->IsCorrect();
  }
  // A set asks for its sound during the touch tests below; it sounds on the next call,
  // so the request must outlive the call that made it.
  if (m_bReqPlaySetBtnSE) PlayPzlPushSE(m_pFieldMngCtrl.Get(), SE_SetBtn.Get());
  m_bReqPlaySetBtnSE = false;
  if (!all) {
    for (auto& a : ArrayMultiProcList)
      if (a) a->CallUpdate();
    return;
  }
  if (m_bIsPlayCorrect) return;
  // Stays set until the balloon is deactivated, so later calls do not start the sequence again.
  m_bIsPlayCorrect = true;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  if (PlaySequence_Correct) hub->ReqBootTouchEvent_CallSeq(PlaySequence_Correct.Get(), this, nullptr, nullptr, nullptr);
  fieldinteraction::AdvanceQuest(hub, MainQueType, Achieve_MainQueStep, {});
}

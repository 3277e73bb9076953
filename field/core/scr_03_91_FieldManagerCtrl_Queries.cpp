// The hub's busy test and its touch, character and UI queries.
#include "field/core/scr_03_91_FieldAnalogCursorManager.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/TouchEndWaiters.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

using Hub = scr_03_91_FieldManagerCtrl;

// The wide busy test: a playing sequence, a cleared extra stage or a gimmick in motion. StepStage
// switches Home and Option by it, and ApplyMoveTarget uses it to hold the character.
bool Hub::IsPlaySequence() const {
  if (EventSequenceMngCtrl->IsPlaySequence()) return true;
  // Asked before the return combines the flags, so its log lines appear even when m_bClearExStage
  // already settles the answer. A playing sequence returns earlier and skips it.
  const bool gimmick = IsGimmickBusy();
  return m_bClearExStage || gimmick;
}

bool Hub::IsGimmickBusy() const {
  bool busy = false;
  if (scr_03_06_PhantomForestMng* forest = m_pStg06_phtmFrstMng.Get()) {
    engine::Log::Info("迷いの森確認中");
    busy = forest->m_bIsMapChange || forest->m_bPzlExecRelKeyEv;
  }
  // The pot manager's value replaces the forest's.
  if (scr_03_07_Que01_PotMng* pot = m_pStg07_potMng.Get()) {
    engine::Log::Info("塔前確認中");
    // With both managers present, a busy forest and a resting pot give false.
    busy = pot->m_bMovePot;
  }
  return busy;
}

// For callers without a hub at hand; when no hub is alive the field counts as not busy.
bool Hub::IsPlayFieldSequence() {
  const Hub* hub = m_pRefAcc.Get();
  return hub && hub->IsPlaySequence();
}

int Hub::GetTouchEvObjCnt() const { return m_pTchEvMngCtrl ? m_pTchEvMngCtrl->GetTouchEvObjCnt() : 0; }

// Without a touch event manager the list is empty, matching the count of 0 above, so a caller can
// loop over it without a test.
std::vector<engine::Ref<engine::Node>> Hub::GetTouchEvObjs() const {
  return m_pTchEvMngCtrl ? m_pTchEvMngCtrl->GetTouchEvObjs() : std::vector<engine::Ref<engine::Node>>{};
}

bool Hub::IsNotTouch_TouchEvent(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) const {
  using S = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
  // The question has an answer only in the state where a touch has ended; in other states, or
  // without either manager, the result is false. The managers are tested first because the state
  // is read through one of them.
  if (!m_pTchMngCtrl || !m_pTchEvMngCtrl || m_pTchMngCtrl->m_pTchCtrl->m_eState != S::ENDED) return false;
  return m_pTchEvMngCtrl->IsNotTouch_TouchEvent(tchEvCtrl);
}

engine::Vec2 Hub::GetCharScrnPos() const {
  const scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  const engine::render::Camera* cam = engine::render::Camera::Main();
  // Zero also stands for a missing character, node or camera, so a caller cannot tell that case
  // from a real position at the screen origin.
  if (!chara || !chara->node() || !cam) return engine::Vec2(0.0f);
  const engine::Vec3 s = cam->ToScreen(chara->node()->Position());
  return {s.x, s.y};
}

void Hub::CharArriveAtReqPos() { CharMoveMngCtrl->ArriveAtReqMoveAt(this, m_pCharCtrl.Get()); }

// Null when the stage manager or its sprite list is absent, so the caller has to test the result.
std::shared_ptr<engine::render::Sprite> Hub::GetItemUIImageSprite(int itemCode) const {
  const scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  const scr_03_96_StageItemSprListCtrl* list = stage ? stage->m_pItemSprListCtrl.Get() : nullptr;
  return list ? list->GetUIImageSprite(itemCode) : nullptr;
}

void Hub::AnalogCursorEnable(scr_03_95_TouchEventBaseCtrl* tarCtrl, engine::Vec3 vPos) {
  AnalogCurMngCtrl->SetEnable(tarCtrl, vPos);
}

void Hub::AnalogCursorDisable() { AnalogCurMngCtrl->SetDisable(); }

// With either manager the busy test writes a line, so the balloons sleeping between touch
// ends ask it again every frame.
void Hub::SetPhtmFrstMng(scr_03_06_PhantomForestMng* _phtmFrstMng) {
  // Stored before the waiters resume, so that their next busy test already sees this manager.
  // Passing null clears it and wakes nobody.
  m_pStg06_phtmFrstMng = _phtmFrstMng;
  if (_phtmFrstMng) fieldcore::ResumeTouchEndWaiters();
}

void Hub::SetPotMng(scr_03_07_Que01_PotMng* _potMng) {
  // Same order as for the forest. After null the forest's value decides the busy test again.
  m_pStg07_potMng = _potMng;
  if (_potMng) fieldcore::ResumeTouchEndWaiters();
}

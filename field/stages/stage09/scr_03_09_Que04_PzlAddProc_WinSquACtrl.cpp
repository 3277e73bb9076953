/*
 * Moves balls between resting places and slots by taps, with at most one ball in the hand, held in
 * m_pSelBallSw. Ball and slot switches pass their clicks to the window, which decides the move and
 * calls the ball's SetPos to change its slot and its node together. Init clears the slots, and
 * CallOnStart then works them out from where the balls stand, so it has to follow Init and the
 * restored placement.
 */
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_WinSquACtrl.h"

#include <algorithm>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Node.h"

using Win = scr_03_09_Que04_PzlAddProc_WinSquACtrl;
using Ball = scr_03_09_Que04_PzlAddProc_SwInfo_WinSquABallCtrl;
using Slot = scr_03_09_Que04_PzlAddProc_SwInfo_WinSquASetCtrl;
using Pos = Win::eSET_POS;

namespace {
// An index outside the list gives null, so NONE (-1) can be passed without a test beforehand.
engine::Node* At(const std::vector<engine::Ref<engine::Node>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[size_t(i)].Get() : nullptr;
}
void TraceBall(const Ball& b) {
  if (fieldcore::Tracing())
    fieldcore::Trace("ball " + std::to_string(static_cast<int>(b.BallType)) + " slot " +
                     std::to_string(static_cast<int>(b.m_eSetPos)));
}
}  // namespace

void Win::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  for (auto& b : ArrayBallSwitchs) {
    if (!b) continue;
    b->Init();
    b->SetParentCtrl(this);
    b->SetPosList(ArrayBallPos, ArraySetPos);
  }
  for (auto& s : ArraySetSwitchs) {
    if (!s) continue;
    s->Init();
    s->SetParentCtrl(this);
  }
  if (ResetSwitchCtrl) {
    ResetSwitchCtrl->Init();
    ResetSwitchCtrl->SetParentCtrl(this);
  }
  m_pSelBallSw = nullptr;
  if (SelectBallObject) SelectBallObject->Activate(false);
}

void Win::OnFrame() {
  if (m_Start.Due(m_pFieldMngCtrl.Get())) CallOnStart();
}

// The search starts from the nearest resting place, capped at 100, and a slot must be strictly
// nearer. Example: with a resting place at 60 and slots 0 and 1 at 40 and 25, the ball first takes
// slot 0, then slot 1. With no resting place in reach, a slot at 120 is still refused. The index
// is cast to eSET_POS, so ArraySetPos must follow the enum's order.
void Win::CallOnStart() {
  for (auto& b : ArrayBallSwitchs) {
    if (!b) continue;
    const engine::Node* at = b->TouchEvent_Forward ? b->TouchEvent_Forward->node() : b->node();
    const engine::Vec3 p = at->Position();
    float best = kRestReach;
    for (const auto& r : ArrayBallPos)
      if (r) best = std::min(best, glm::distance(p, r->Position()));
    for (size_t i = 0; i < ArraySetPos.size(); ++i) {
      if (!ArraySetPos[i]) continue;
      const float d = glm::distance(p, ArraySetPos[i]->Position());
      if (d < best) {
        best = d;
        b->SetPosBall(static_cast<Pos>(i));
      }
    }
    if (b->m_eSetPos != Pos::NONE) TraceBall(*b);
  }
}

bool Win::IsSlotTaken(Pos pos) const {
  return std::any_of(ArrayBallSwitchs.begin(), ArrayBallSwitchs.end(),
                     [pos](const engine::Ref<Ball>& b) { return b && b->m_eSetPos == pos; });
}

// A resting ball only changes the hand and does not move yet. A tap on a set ball is ignored while
// another is held, so the hand is never lost by it.
void Win::CallOnBallSwitchClick(Ball* sInfo) {
  if (!sInfo) return;
  if (sInfo->m_eSetPos == Pos::NONE) {
    if (m_pSelBallSw.Get() != sInfo) {
      m_pSelBallSw = sInfo;
      PlayPzlPushSE(m_pFieldMngCtrl.Get(), SE_HandBall.Get());
    } else {
      m_pSelBallSw = nullptr;
    }
    return;
  }
  if (m_pSelBallSw) return;
  sInfo->SetPos(Pos::NONE);
  PlayPzlPushSE(m_pFieldMngCtrl.Get(), SE_SetBall.Get());
}

// A taken slot leaves the ball in the hand. The selection is cleared only after SetPos, which is
// called through it.
void Win::CallOnSetSwitchClick(Slot* sInfo) {
  if (!sInfo || !m_pSelBallSw || IsSlotTaken(sInfo->SetPos)) return;
  m_pSelBallSw->SetPos(sInfo->SetPos);
  m_pSelBallSw = nullptr;
  PlayPzlPushSE(m_pFieldMngCtrl.Get(), SE_SetBall.Get());
}

// The hand is emptied too, otherwise the next slot tap would still set the ball picked before the
// reset.
void Win::CallOnResetClick(scr_03_95_PzllAddProc_ResetSwCtrl* resetCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::CallOnResetClick(resetCtrl);
  m_pSelBallSw = nullptr;
  for (auto& b : ArrayBallSwitchs)
    if (b) b->SetPos(Pos::NONE);
}

Win::eANSWER_STATE Win::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  // A window stepped before its first frame still reads the placement first.
  if (m_Start.Due(pFieldMngCtrl ? pFieldMngCtrl : m_pFieldMngCtrl.Get())) CallOnStart();
  if (std::all_of(ArrayBallSwitchs.begin(), ArrayBallSwitchs.end(),
                  [](const engine::Ref<Ball>& b) { return !b || b->IsCorrect(); }))
    return eANSWER_STATE::CORRECT;
  // Balls, slots and the reset switch share one answer, worked out before the first of them
  // updates, so one that is not ready holds back the taps on all.
  bool touch = true;
  for (const auto& b : ArrayBallSwitchs) touch = touch && (!b || b->IsEnableClick());
  for (const auto& s : ArraySetSwitchs) touch = touch && (!s || s->IsEnableClick());
  if (ResetSwitchCtrl) touch = touch && ResetSwitchCtrl->IsEnableClick();
  m_bIsEnabelTouch = touch;
  for (auto& b : ArrayBallSwitchs)
    if (b) b->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, touch);
  for (auto& s : ArraySetSwitchs)
    if (s) s->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, touch);
  if (ResetSwitchCtrl) ResetSwitchCtrl->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, touch);
  // Runs after the switches so that it shows the selection as they leave it. The marker takes x
  // and y from the held ball's resting place and keeps its own depth.
  if (engine::Node* sel = SelectBallObject.Get()) {
    engine::Node* rest = m_pSelBallSw ? At(ArrayBallPos, static_cast<int>(m_pSelBallSw->BallType)) : nullptr;
    if (!rest) {
      sel->Activate(false);
    } else {
      const engine::Vec3 p = rest->Position();
      sel->SetPosition({p.x, p.y, sel->Position().z});
      sel->Activate(true);
    }
  }
  return eANSWER_STATE::BEF;
}

void Ball::Init() {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::Init();
  m_eSetPos = eSET_POS::NONE;
}

void Ball::SetPosList(const std::vector<engine::Ref<engine::Node>>& placePos,
                      const std::vector<engine::Ref<engine::Node>>& setPos) {
  m_aryBallPlacePos = placePos;
  m_aryBallSetPos = setPos;
}

// The slot changes even when the target node is missing; then only the move is skipped. BallType
// picks the resting place, so DUCK (4) needs a fifth entry in ArrayBallPos.
void Ball::SetPos(eSET_POS setPos) {
  m_eSetPos = setPos;
  engine::Node* to = setPos == eSET_POS::NONE ? At(m_aryBallPlacePos, static_cast<int>(BallType))
                                              : At(m_aryBallSetPos, static_cast<int>(setPos));
  if (to) node()->SetPosition(to->Position());
  TraceBall(*this);
}

void Ball::SetPosBall(eSET_POS setPos) { m_eSetPos = setPos; }

// Either left-hand slot serves both balls of the pair: a ball meant for L_LTOP is also right on
// L_LBTM. A ball whose CorrectSetPos is NONE is right while resting.
bool Ball::IsCorrect() {
  if (CorrectSetPos == eSET_POS::L_LTOP || CorrectSetPos == eSET_POS::L_LBTM)
    return m_eSetPos == eSET_POS::L_LTOP || m_eSetPos == eSET_POS::L_LBTM;
  return m_eSetPos == CorrectSetPos;
}

void Ball::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl);
  if (m_pParCtrl) m_pParCtrl->CallOnBallSwitchClick(this);
}

void Slot::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl);
  if (m_pParCtrl) m_pParCtrl->CallOnSetSwitchClick(this);
}

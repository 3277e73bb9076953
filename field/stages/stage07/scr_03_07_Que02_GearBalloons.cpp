/*
 * Moves the core gear in step with item balloons: a click runs the base balloon first, then checks
 * IsBoot to learn whether the tap was taken. The get balloon acts on the machine straight away,
 * while the other two can start a countdown that OnFrame runs down before the gear is seated or
 * taken out. The machine is looked up at start, and without one the seat is left alone.
 */
#include "field/stages/stage07/scr_03_07_Que02_GearBalloons.h"

#include "platform/core/Clock.h"
#include "platform/core/Find.h"

namespace {
template <typename B>
void FindMachine(B& b) {
  if (!b.m_pGimickCtrl) b.m_pGimickCtrl = engine::FindFirst<scr_03_07_Que02_GimickCtrl>();
}

// One frame of a countdown; true in the frame it ends.
bool CountDown(bool& running, float& rest) {
  if (!running) return false;
  rest -= engine::Clock::Delta();
  // With 0.05 left and frames of 0.02 the rest goes 0.03, 0.01, -0.01, and the third frame answers
  // true; a rest of exactly 0 waits one more frame.
  if (rest >= 0.0f) return false;
  running = false;
  rest = 0.0f;
  return true;
}
}  // namespace

void scr_03_07_Que02_BlnGetGearCtrl::OnStart() {
  scr_03_95_TEC_BalloonGetItemCtrl::OnStart();
  FindMachine(*this);
}

void scr_03_07_Que02_BlnGetGearCtrl::OnClick() {
  scr_03_95_TEC_BalloonGetItemCtrl::OnClick();
  // Out of its seat only when the hand-out took the tap: a refused tap keeps the gear.
  if (GetItem.IsBoot()) {
    if (auto* g = m_pGimickCtrl.Get()) g->GetCoreGear();
  }
}

void scr_03_07_Que02_BlnUseGearCtrl::OnStart() {
  scr_03_95_TEC_BalloonUseItemCtrl::OnStart();
  FindMachine(*this);
}

void scr_03_07_Que02_BlnUseGearCtrl::OnClick() {
  // Only a change from not booted to booted counts, so a tap during a running item use does not
  // restart the wait.
  const bool before = UseItem.IsBoot();
  scr_03_95_TEC_BalloonUseItemCtrl::OnClick();
  if (before || !UseItem.IsBoot()) return;
  if (m_WaitTime > 0.0f) {
    m_IsGearStart = true;
    m_NowTime = m_WaitTime;
  } else if (auto* g = m_pGimickCtrl.Get()) {
    g->SetCoreGear(SetPos);
  }
}

void scr_03_07_Que02_BlnUseGearCtrl::OnFrame() {
  scr_03_95_TEC_BalloonUseItemCtrl::OnFrame();
  if (!CountDown(m_IsGearStart, m_NowTime)) return;
  if (auto* g = m_pGimickCtrl.Get()) g->SetCoreGear(SetPos);
}

void scr_03_07_Que02_BlnUseGetGearCtrl::OnStart() {
  scr_03_95_TEC_BalloonUseItemGetItemCtrl::OnStart();
  FindMachine(*this);
}

void scr_03_07_Que02_BlnUseGetGearCtrl::OnClick() {
  const bool before = UseItem.IsBoot();
  scr_03_95_TEC_BalloonUseItemGetItemCtrl::OnClick();
  if (before || !UseItem.IsBoot()) return;
  m_IsGearStart = true;
  m_NowTime = m_WaitTime;
}

void scr_03_07_Que02_BlnUseGetGearCtrl::OnFrame() {
  scr_03_95_TEC_BalloonUseItemGetItemCtrl::OnFrame();
  if (!CountDown(m_IsGearStart, m_NowTime)) return;
  if (auto* g = m_pGimickCtrl.Get()) g->GetCoreGear();
}

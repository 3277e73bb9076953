// The power board's lamps and wire pieces.
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_EleLineCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_LmpCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

using Panel = scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo;

// Fetches the animator from the lamp's own node; CallOnUpdate copes with there being none.
void scr_03_05_PzlAddProc_Que03PowerBoard_01_LmpCtrl::Init() {
  m_pAnimator = node()->Get<engine::anim::Animator>();
  m_bIsElectricON = false;
}

void scr_03_05_PzlAddProc_Que03PowerBoard_01_LmpCtrl::CallOnUpdate() {
  const Panel* p = TargetPanel.Get();
  // Power alone is not enough: a lit panel turned so that no line reaches TargetLine leaves the
  // lamp dark.
  m_bIsElectricON = p && p->m_bIsElectricON && Panel::HasLine(p->m_iElectricLineFLAG, TargetLine);
  if (engine::anim::Animator* a = m_pAnimator.Get()) a->Set("On", m_bIsElectricON);
}

void scr_03_05_PzlAddProc_Que03PowerBoard_01_EleLineCtrl::CallOnUpdate() {
  // Both flags start false, so the parent is expected to start hidden: nothing hides it until the
  // wire has been on once.
  if (m_bIsElectricON == m_bBefIsElectricON) return;
  if (engine::Node* parent = node()->Parent()) parent->Activate(m_bIsElectricON);
  m_bBefIsElectricON = m_bIsElectricON;
}

// The extra stage's timer switch.
#include "field/interaction/scr_03_96_ExStage_TimerSwitchObjCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Engine.h"

using Ctl = scr_03_96_ExStage_TimerSwitchObjCtrl;

void Ctl::OnStart() {
  m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  m_iEnableIdx = 0;
  UpdateEnableObj();
}

// Leaves exactly one entry's object active and draws the timer from that entry's own range. An
// index outside the list falls back to 0 first.
void Ctl::UpdateEnableObj() {
  const int count = static_cast<int>(ArraySwitchObjects.size());
  if (count == 0) return;
  if (m_iEnableIdx < 0 || m_iEnableIdx >= count) m_iEnableIdx = 0;
  for (int i = 0; i < count; ++i) {
    const SwitchObjectPARAM_I& entry = ArraySwitchObjects[i];
    if (i == m_iEnableIdx) {
      m_fTimer = engine::Engine::Current().Rand().Float(entry.m_fTimeMin, entry.m_fTimeMax);
    }
    if (engine::Node* obj = entry.m_Obj.Get()) obj->Activate(i == m_iEnableIdx);
  }
}

void Ctl::OnFrame() {
  if (ArraySwitchObjects.empty()) return;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // A pause or a playing sequence freezes the countdown; the remaining time carries on afterwards.
  if (hub && (hub->m_bPauseFlag || hub->IsPlaySequence())) return;
  m_fTimer -= engine::Engine::Current().Time().delta;
  if (m_fTimer > 0.0f) return;
  // Wraps at the end: with three entries, index 2 goes to (2 + 1) % 3 = 0. A single entry selects
  // itself again and only gets a new time.
  m_iEnableIdx = (m_iEnableIdx + 1) % static_cast<int>(ArraySwitchObjects.size());
  UpdateEnableObj();
}

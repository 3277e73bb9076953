/*
 * Steps a switch through its panels, one accepted tap at a time, and holds further taps back until
 * a wait has run out. CallUpdate renews the wait length, counts the wait down and then checks the
 * touch; CheckTouch clicks only when both IsEnableClick and the caller's flag allow it. Reset,
 * load and taps all write m_iNowPnlIdx, and IsCorrect compares it with the wanted panel.
 */
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

void PlayPzlPushSE(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, const scr_03_00_FieldAudioClipData* data) {
  // Sound is optional: a missing manager, data or clip only leaves the press silent.
  if (!pFieldMngCtrl || !pFieldMngCtrl->SoundMngCtrl || !data || !data->AudioClipData) return;
  pFieldMngCtrl->SoundMngCtrl->PlaySE(data, false);
}

void scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init() {
  ResetPanelIndex();
  m_fClickWaitNoAnimMAX = 0.0f;
  m_fClickWaitNoAnim = 0.0f;
}

void scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::ResetPanelIndex() { m_iNowPnlIdx = DefaultPanelIndex; }

void scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime,
                                                         float clickWait, bool bIsEnableTch) {
  m_fClickWaitNoAnimMAX = clickWait;
  CountPzlWaitDown(m_fClickWaitNoAnim, deltaTime);
  if (TouchEvent_Forward) CheckTouch(pFieldMngCtrl, TouchEvent_Forward.Get(), 1, bIsEnableTch);
}

void scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CheckTouch(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                         scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd,
                                                         bool bIsEnableTch) {
  PzlSwitchCheckTouch(tchEvCtrl, [&] {
    if (IsEnableClick() && bIsEnableTch) CallOnClick(pFieldMngCtrl, tchEvCtrl, pnlAdd);
  });
}

bool scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::IsEnableClick() { return m_fClickWaitNoAnim == 0.0f; }

void scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                          scr_03_95_TouchEventCtrl* /*tchEvCtrl*/, int pnlAdd) {
  if (!HasPanels()) return;
  m_fClickWaitNoAnim = m_fClickWaitNoAnimMAX;
  // Wraps at both ends: with 4 panels, 3 + 1 is not below 4 and becomes 0, while 0 - 1 stays -1
  // here and becomes 3 on the next line. A larger step past the end also lands on 0, not on the
  // remainder.
  int next = m_iNowPnlIdx + pnlAdd < PanelCount ? m_iNowPnlIdx + pnlAdd : 0;
  if (next < 0) next = PanelCount - 1;
  m_iNowPnlIdx = next;
  PlayPzlPushSE(pFieldMngCtrl, PushSEData.Get());
}

bool scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::IsCorrect() { return m_iNowPnlIdx == CorrectPanelIndex; }

void scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::LoadPanelIndex(int value) {
  if (value >= 0 && value < PanelCount) {
    m_iNowPnlIdx = value;
    return;
  }
  engine::Log::Warning("puzzle switch {}: saved panel {} is outside its {} panels, kept panel {}",
                       node() ? node()->Name() : std::string(), value, PanelCount, m_iNowPnlIdx);
}

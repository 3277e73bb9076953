/*
 * Walks a switch's button along a track of marked places. Each update lowers the tap wait, passes
 * the touch test a step of +1 or -1, settles the direction for the next tap and then redraws the
 * button. The place index is the real state, and the button's height is derived from it every
 * time.
 */
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl.h"

#include <algorithm>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Slider = scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl;

void Slider::Init() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init();
  m_eMovDir = eMOVE_DIR::UP;
  SetNowTransPos();
}

void Slider::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                        bool bIsEnableTch) {
  m_fClickWaitNoAnimMAX = clickWait;
  CountPzlWaitDown(m_fClickWaitNoAnim, deltaTime);
  if (TouchEvent_Forward) {
    const int before = m_iNowPnlIdx;
    CheckTouch(pFieldMngCtrl, TouchEvent_Forward.Get(), m_eMovDir == eMOVE_DIR::DOWN ? -1 : 1, bIsEnableTch);
    // Settled after the step, so the tap that reaches an end prepares the turn: with four places
    // the index runs 0, 1, 2, 3, 2, 1, 0.
    if (m_iNowPnlIdx == 0) m_eMovDir = eMOVE_DIR::UP;
    if (m_iNowPnlIdx == PanelCount - 1) m_eMovDir = eMOVE_DIR::DOWN;
    if (m_iNowPnlIdx != before) fieldcore::Trace("slider " + std::to_string(m_iNowPnlIdx));
  }
  SetNowTransPos();
}

void Slider::SetNowTransPos() {
  const int places = std::min(PanelCount, static_cast<int>(ArrayButtonPosition.size()));
  if (!ButtonObject || places <= 0) return;
  // Only the lookup is clamped; m_iNowPnlIdx keeps its value.
  const int idx = std::clamp(m_iNowPnlIdx, 0, places - 1);
  // This runs every update, so the same bad index is warned about once in a row.
  if (idx != m_iNowPnlIdx && m_iWarnedIdx != m_iNowPnlIdx) {
    engine::Log::Warning("slider {}: place {} is outside its {} places, shown at {}", node() ? node()->Name() : "",
                         m_iNowPnlIdx, places, idx);
    m_iWarnedIdx = m_iNowPnlIdx;
  }
  const engine::Node* mark = ArrayButtonPosition[size_t(idx)].Get();
  if (!mark) return;
  glm::vec3 p = ButtonObject->Position();
  p.y = mark->Position().y;
  ButtonObject->SetPosition(p);
}

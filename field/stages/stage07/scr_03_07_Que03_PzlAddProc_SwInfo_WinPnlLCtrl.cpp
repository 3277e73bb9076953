/*
 * Slides one panel from its place to a free one. CallOnClick lets the window try an item first,
 * then asks it for a target and records both ends; CallUpdate advances the clock and moves the
 * node. A negative m_iTagetIndex means no slide is pending, and m_iNowPnlIdx keeps the old place
 * until the slide ends.
 */
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_WinPnlLCtrl.h"
#include "platform/core/Node.h"

using P = scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl;
using Win = scr_03_07_Que03_PzlAddProc_WinPnlLCtrl;

void P::Init() { scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init(); }

void P::SetPrm(scr_03_07_Que03_PzlAddProc_WinPnlLCtrl* parCtrl, float moveLerpSec) {
  m_pParCtrl = parCtrl;
  m_fMoveLerpSec = moveLerpSec;
  m_fMoveLerpDeltaSec = moveLerpSec;
  m_iTagetIndex = -1;
}

void P::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait, bool bIsEnableTch) {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallUpdate(pFieldMngCtrl, deltaTime, clickWait, bIsEnableTch);
  engine::Node* n = node();
  if (!n) return;
  if (IsSlideOver()) {
    m_vBefPos = m_vAftPos = n->LocalPosition();
    return;
  }
  m_fMoveLerpDeltaSec += deltaTime;
  // The clock is capped so that t ends at exactly 1. With 0.5 s and steps of 0.125 s, t runs 0.25,
  // 0.5, 0.75, 1, and the fourth step takes over the new place.
  if (m_fMoveLerpDeltaSec >= m_fMoveLerpSec) {
    m_iNowPnlIdx = m_iTagetIndex;
    m_iTagetIndex = -1;
    m_fMoveLerpDeltaSec = m_fMoveLerpSec;
  }
  const float t = m_fMoveLerpSec > 0.0f ? m_fMoveLerpDeltaSec / m_fMoveLerpSec : 1.0f;
  n->SetLocalPosition(engine::SlerpPositions(m_vBefPos, m_vAftPos, t));
}

void P::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* /*tchEvCtrl*/,
                    int /*pnlAdd*/) {
  Win* win = m_pParCtrl.Get();
  if (!win) return;
  // While GRN is held, a tap on its panel is the item's try.
  if (win->CallOnClick(pFieldMngCtrl)) return;
  const int target = win->EmptyPosIndex(m_iNowPnlIdx);
  // A held panel stays silent; the refusal sound below is for a panel with no free neighbour.
  if (target == Win::kLocked) return;
  if (target >= 0) {
    fieldcore::Trace("window slide " + (node() ? node()->Name() : std::string()) + " " + std::to_string(m_iNowPnlIdx) +
                     " " + std::to_string(target));
    m_iTagetIndex = target;
    m_vBefPos = node() ? node()->LocalPosition() : engine::Vec3{0.0f};
    m_vAftPos = win->GetPosition(target);
    // Restarts the clock; while it is below m_fMoveLerpSec, IsSlideOver is false and the window
    // keeps touch off for its panels.
    m_fMoveLerpDeltaSec = 0.0f;
    PlayPzlPushSE(pFieldMngCtrl, PushSEData.Get());
  } else {
    PlayPzlPushSE(pFieldMngCtrl, PushSE_NotSlide.Get());
  }
}

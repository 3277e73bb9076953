/*
 * Runs a puzzle in which two tapped panels trade places. The controller updates every panel; a
 * panel's click comes back to the controller, which remembers the first panel and, on a second
 * one, sends both off towards each other's place. Each panel then animates itself over the
 * following updates and takes its new index only on arrival. Saving and loading deal in these
 * indices alone.
 */
#include "field/stages/stage09/scr_03_09_Que02_PzlAddProc_TreB_BCtrl.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Trees = scr_03_09_Que02_PzlAddProc_TreB_BCtrl;
using Panel = scr_03_09_Que02_PzlAddProc_SwInfo_TreB_BCtrl;

// Gives perPanel * n * multi^n. With 0.2 seconds, a factor of 0.9 and 2 places that is 0.2 * 2 *
// 0.81 = 0.324 seconds; n = 0 gives 0.
float Panel::SwapSeconds(float perPanel, float multi, int n) {
  float pow = 1.0f;
  for (int i = 0; i < n; ++i) pow *= multi;
  return perPanel * static_cast<float>(n) * pow;
}

void Panel::Init() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init();
  m_bIsSelect = false;
  m_iMovToPanelIdx = -1;
  m_fMovTime = m_fMovDeltaTime = 0.0f;
}

void Panel::SetPosInfo(const std::vector<engine::Ref<engine::Node>>& aryPos, engine::Node* selPos,
                       engine::Node* movTop, engine::Node* moveBtm) {
  m_aryPosList = aryPos;
  m_tSelPosY = selPos;
  m_tMoveTopPosY = movTop;
  m_tMoveBtmPosY = moveBtm;
}

// A bad index or an empty marker yields the panel's current position, so the panel stays put;
// without a panel object it is the origin.
engine::Vec3 Panel::PlaceAt(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(m_aryPosList.size()) || !m_aryPosList[size_t(idx)])
    return PanelObject ? PanelObject->Position() : engine::Vec3(0.0f);
  return m_aryPosList[size_t(idx)]->Position();
}

void Panel::SetPos(engine::Vec3 pos) {
  if (PanelObject) PanelObject->SetPosition(pos);
  // The touch area follows the panel in x and y but keeps its own z.
  if (engine::Node* touch = TouchEvent_Forward ? TouchEvent_Forward->node() : nullptr) {
    engine::Vec3 t = touch->Position();
    touch->SetPosition({pos.x, pos.y, t.z});
  }
}

void Panel::SetNowTransPos() { SetPos(PlaceAt(m_iNowPnlIdx)); }

void Panel::CallOnClick(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, scr_03_95_TouchEventCtrl* /*tchEvCtrl*/,
                        int /*pnlAdd*/) {
  // Starting the wait here shuts out taps on all panels, since the controller enables touch only
  // when every wait is zero. The tap itself changes no index.
  m_fClickWaitNoAnim = m_fClickWaitNoAnimMAX;
  if (Trees* t = m_pParCtrl.Get()) t->CallOnSwitchClick(this);
}

void Panel::Select(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, bool bFLAG) {
  m_bIsSelect = bFLAG;
  PlayPzlPushSE(pFieldMngCtrl, SE_PanelSelect.Get());
}

// The length depends on the distance alone, so two swapping panels with equal timing settings
// arrive together. Only the UP mover plays the sound, which gives one sound per swap.
void Panel::MoveTo(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, int iPanelIdx, eMOVE_TYPE moveType) {
  m_iMovToPanelIdx = iPanelIdx;
  m_eMovType = moveType;
  m_fMovTime = SwapSeconds(DeltaTimePerPanel, MultiDeltaTimePerPanel, std::abs(iPanelIdx - m_iNowPnlIdx));
  m_fMovDeltaTime = 0.0f;
  if (moveType == eMOVE_TYPE::UP) PlayPzlPushSE(pFieldMngCtrl, SE_PanelMove.Get());
}

void Panel::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                       bool bIsEnableTch) {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallUpdate(pFieldMngCtrl, deltaTime, clickWait, bIsEnableTch);
  const engine::Vec3 from = PlaceAt(m_iNowPnlIdx);
  if (!IsMoving()) {
    engine::Vec3 p = from;
    if (m_bIsSelect && m_tSelPosY) p.y = m_tSelPosY->Position().y;
    SetPos(p);
    return;
  }
  // Capped at the full time, so the fraction ends at exactly 1 and the arrival test below is met.
  // A move of zero length finishes in its first update.
  m_fMovDeltaTime = std::min(m_fMovDeltaTime + deltaTime, m_fMovTime);
  const float f = m_fMovTime > 0.0f ? m_fMovDeltaTime / m_fMovTime : 1.0f;
  const engine::Vec3 to = PlaceAt(m_iMovToPanelIdx);
  // Only x and z of this survive; y is replaced below by a path in two halves. In a move of 0.4
  // seconds, 0.1 is halfway to the path's height and 0.3 is halfway through the second leg.
  engine::Vec3 p = engine::SlerpPositions(from, to, f);
  const bool up = m_eMovType == eMOVE_TYPE::UP;
  const engine::Node* path = up ? m_tMoveTopPosY.Get() : m_tMoveBtmPosY.Get();
  const float pathY = path ? path->Position().y : from.y;
  const float half = m_fMovTime * 0.5f;
  if (m_fMovDeltaTime < half) {
    // The UP mover is the panel selected first, so it starts from the raised height; the other
    // starts from its place.
    const float startY = up && m_tSelPosY ? m_tSelPosY->Position().y : from.y;
    p.y = engine::SlerpPositions({0.0f, startY, 0.0f}, {0.0f, pathY, 0.0f}, half > 0.0f ? m_fMovDeltaTime / half : 1.0f).y;
  } else {
    p.y = engine::SlerpPositions({0.0f, pathY, 0.0f}, {0.0f, from.y, 0.0f},
                                 half > 0.0f ? (m_fMovDeltaTime - half) / half : 1.0f)
              .y;
  }
  SetPos(p);
  if (m_fMovDeltaTime >= m_fMovTime) {
    // Taken over only now, because the old index supplies the start point throughout the move.
    m_iNowPnlIdx = m_iMovToPanelIdx;
    m_iMovToPanelIdx = -1;
    m_bIsSelect = false;
  }
}

void Trees::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  m_pSelSw = nullptr;
  for (auto& p : ArraySwitchInfos) {
    if (!p) continue;
    p->Init();
    p->SetParentCtrl(this);
    // Must come before SetNowTransPos, which looks the place up in the list handed over here.
    p->SetPosInfo(ArraySwitchPos, SwitchPosSelUp.Get(), SwitchPosMoveTop.Get(), SwitchPosMoveBtm.Get());
    p->SetNowTransPos();
  }
}

Trees::eANSWER_STATE Trees::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  // Tested before the panels are updated: once all are right, they get no further updates or taps.
  // An empty entry counts as right.
  bool all = true;
  for (auto& p : ArraySwitchInfos) all = all && (!p || p->IsCorrect());
  if (all) return eANSWER_STATE::CORRECT;
  m_bIsEnabelTouch = true;
  // Worked out before any panel is updated, so all of them get the same answer in this frame.
  for (auto& p : ArraySwitchInfos) m_bIsEnabelTouch = m_bIsEnabelTouch && (!p || p->m_fClickWaitNoAnim == 0.0f);
  for (auto& p : ArraySwitchInfos)
    if (p) p->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  return eANSWER_STATE::BEF;
}

// The first tap selects, a second on the same panel deselects, and one on another panel swaps.
// With the selected panel at 0 and the tapped one at 3, the first travels to 3 by the top path and
// the other to 0 by the bottom path.
void Trees::CallOnSwitchClick(Panel* swCtrl) {
  if (!swCtrl) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  Panel* sel = m_pSelSw.Get();
  if (!sel) {
    swCtrl->Select(hub, true);
    m_pSelSw = swCtrl;
    return;
  }
  if (sel == swCtrl) {
    swCtrl->Select(hub, false);
  } else {
    const int a = sel->GetNowPanelIndex(), b = swCtrl->GetNowPanelIndex();
    sel->MoveTo(hub, b, Panel::eMOVE_TYPE::UP);
    swCtrl->MoveTo(hub, a, Panel::eMOVE_TYPE::DOWN);
    if (fieldcore::Tracing()) fieldcore::Trace(fmt::format("tree swap {} {} {:g}", a, b, sel->m_fMovTime));
  }
  m_pSelSw = nullptr;
}

Trees::SaveDataPtr Trees::SaveData() {
  SaveDataPtr r = NewSaveData();
  // An empty entry is saved as -1 to keep values and panels in step. A panel in mid-move saves the
  // place it left.
  for (auto& p : ArraySwitchInfos) r->AddIntVal(p ? p->GetNowPanelIndex() : -1);
  return r;
}

void Trees::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  if (in.size() > ArraySwitchInfos.size())
    engine::Log::Warning("tree panels {}: {} places saved for {} panels, the rest left out", m_pLoadData->m_strPath,
                         in.size(), ArraySwitchInfos.size());
  // Panels beyond the saved values keep their place. Empty entries are skipped before the range
  // test, so their -1 raises no warning.
  for (size_t i = 0; i < in.size() && i < ArraySwitchInfos.size(); ++i) {
    Panel* p = ArraySwitchInfos[i].Get();
    if (!p) continue;
    if (in[i] < 0 || in[i] >= static_cast<int>(ArraySwitchPos.size())) {
      engine::Log::Warning("tree panels {}: panel {} saved at place {}, which does not exist; kept at {}",
                           m_pLoadData->m_strPath, i, in[i], p->GetNowPanelIndex());
      continue;
    }
    p->m_iNowPnlIdx = in[i];
    p->SetNowTransPos();
  }
}

/*
 * Each update first handles reset and panel touches, then, if no panel is turning, clears all
 * power and spreads it again from panel (3, 3), and last lets lamps and wires follow. The panels'
 * m_bIsElectricON is both the result and the visited mark of that spread, so clearing must come
 * first. CallLateUpdate refreshes each panel's line flag once its turn is over, which the next
 * spread reads.
 */
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01.h"

#include <string>

#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"

using B = scr_03_05_PzlAddProc_Que03PowerBoard_01;
using Side = B::eELECTRIC_LINE;

namespace {
constexpr int kSides = 4;
// Row and column step for each side, indexed by eELECTRIC_LINE. Opposite sides must stay two
// places apart, since SwitchElectricON finds the facing side with (s + 2) % 4.
constexpr int kStep[kSides][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};  // LEFT, TOP, RIGHT, BOTTOM
}  // namespace

void B::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  for (auto& p : ArraySwitchInfos)
    if (p) p->Init(ArraySwitchPanelOFFSprite, ArraySwitchPanelONSprite);
  for (auto& l : ArrayLampCtrls)
    if (l) l->Init();
  for (auto* pieces : {&ArrayElectricLines_HORI, &ArrayElectricLines_VERT})
    for (auto& w : *pieces)
      if (w) w->Init();
}

// Guards CallUpdate, which uses panels and lamps without null checks afterwards. Wire pieces are
// not required here and are checked one by one.
bool B::IsComplete() const {
  if (ArraySwitchInfos.size() != static_cast<size_t>(eSWITCH_INFO::nMAX) || ArrayLampCtrls.size() != LAMP_MAX) return false;
  for (const auto& p : ArraySwitchInfos)
    if (!p) return false;
  for (const auto& l : ArrayLampCtrls)
    if (!l) return false;
  return true;
}

B::SwitchInfo* B::PanelAt(int r, int c) const {
  // Columns need their own check: (1, 4) would otherwise give index 8, which is panel (2, 0). Null
  // also ends the spread at the board's edge.
  if (r < 0 || r >= SWITCH_ROW_MAX || c < 0 || c >= SWITCH_COL_MAX) return nullptr;
  const size_t i = static_cast<size_t>(r * SWITCH_COL_MAX + c);
  return i < ArraySwitchInfos.size() ? ArraySwitchInfos[i].Get() : nullptr;
}

B::eANSWER_STATE B::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float /*deltaTime*/) {
  PzlSwitchCheckTouch(TchEvResetBtn.Get(), [&] {
    ResetSetPanel();
    // Brings the panels' angles, sprites and line flags up to date now, so the spread further down
    // does not work with the lines from before the reset.
    CallLateUpdate();
  });
  if (!IsComplete()) return eANSWER_STATE::BEF;
  bool allLit = true;
  // These are the lamp states of the previous update, as lamps are refreshed at the end; the board
  // is solved one call after the last lamp lights.
  for (const auto& l : ArrayLampCtrls) allLit = allLit && l->m_bIsElectricON;
  if (allLit) return eANSWER_STATE::CORRECT;
  m_bIsEnabelTouch = true;
  // IsEnableClick stands before the && so that it runs for every panel, which also lets each learn
  // its idle state. One busy panel locks the whole board.
  for (auto& p : ArraySwitchInfos) m_bIsEnabelTouch = p->IsEnableClick() && m_bIsEnabelTouch;
  for (auto& p : ArraySwitchInfos) p->CallUpdate(pFieldMngCtrl, m_bIsEnabelTouch);
  bool turning = false;
  for (auto& p : ArraySwitchInfos) turning = turning || p->m_bIsRotate;
  // While a panel turns, the power found last stays as it is. A press accepted just above already
  // counts as turning.
  if (!turning) {
    for (auto& p : ArraySwitchInfos) p->SetElectricOFF();
    for (auto* pieces : {&ArrayElectricLines_HORI, &ArrayElectricLines_VERT})
      for (auto& w : *pieces)
        if (w) w->SetlElectricOFF();
    // With the feeding panel at place 3 nothing is powered and the board stays dark.
    if (PanelAt(3, 3)->m_iNowPnlIdx != 3) SwitchElectricON(3, 3);
  }
  // Has to follow the spread, since each lamp reads its panel's power and lines.
  for (auto& l : ArrayLampCtrls) l->CallOnUpdate();
  for (auto* pieces : {&ArrayElectricLines_HORI, &ArrayElectricLines_VERT})
    for (auto& w : *pieces)
      if (w) w->CallOnUpdate();
  return eANSWER_STATE::BEF;
}

void B::PowerPiece(const std::vector<engine::Ref<EleLineCtrl>>& pieces, int index) {
  if (index >= 0 && index < static_cast<int>(pieces.size()) && pieces[static_cast<size_t>(index)])
    pieces[static_cast<size_t>(index)]->SetlElectricON();
}

void B::SwitchElectricON(int iRowIdx, int iColIdx) {
  SwitchInfo* panel = PanelAt(iRowIdx, iColIdx);
  if (!panel) return;
  panel->SetElectricON();
  for (int s = 0; s < kSides; ++s) {
    if (!SwitchInfo::HasLine(panel->m_iElectricLineFLAG, static_cast<Side>(s))) continue;
    const int r = iRowIdx + kStep[s][0], c = iColIdx + kStep[s][1];
    // LEFT (0) faces RIGHT (2); BOTTOM (3) gives 5 % 4 = 1, TOP.
    const Side facing = static_cast<Side>((s + 2) % kSides);
    SwitchInfo* next = PanelAt(r, c);
    // The neighbour must have a line back to this side. Skipping panels already powered ends the
    // recursion where lines form a loop.
    if (next && !next->m_bIsElectricON && SwitchInfo::HasLine(next->m_iElectricLineFLAG, facing)) SwitchElectricON(r, c);
    // A wire lights for this panel's line even if the neighbour doesn't face it. Panel (2, 1) has
    // horizontal pieces 2 * 5 + 1 = 11 on its left and 12 on its right, and vertical pieces 1 * 4
    // + 1 = 5 above and 2 * 4 + 1 = 9 below.
    switch (static_cast<Side>(s)) {
      case Side::LEFT:
        PowerPiece(ArrayElectricLines_HORI, iRowIdx * ELE_LINE_H_COL_MAX + iColIdx);
        break;
      case Side::RIGHT:
        PowerPiece(ArrayElectricLines_HORI, iRowIdx * ELE_LINE_H_COL_MAX + iColIdx + 1);
        break;
      case Side::TOP:
        if (iRowIdx - 1 >= 0) PowerPiece(ArrayElectricLines_VERT, (iRowIdx - 1) * ELE_LINE_V_COL_MAX + iColIdx);
        break;
      case Side::BOTTOM:
        if (iRowIdx < ELE_LINE_V_ROW_MAX) PowerPiece(ArrayElectricLines_VERT, iRowIdx * ELE_LINE_V_COL_MAX + iColIdx);
        break;
    }
  }
}

void B::CallLateUpdate() {
  for (auto& p : ArraySwitchInfos)
    if (p) p->CallLateUpdate();
}

void B::ResetSetPanel() {
  for (auto& p : ArraySwitchInfos)
    if (p) p->PanelReset();
}

B::SaveDataPtr B::SaveData() {
  SaveDataPtr r = NewSaveData();
  // An empty slot is saved as 0 so that later places keep their position in the record.
  for (auto& p : ArraySwitchInfos) r->AddIntVal(p ? p->m_iNowPnlIdx : 0);
  return r;
}

void B::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  if (in.size() != ArraySwitchInfos.size()) {
    engine::Log::Warning("power board {}: record of {} places for {} panels, the panels keep their defaults",
                         m_pLoadData->m_strPath, in.size(), ArraySwitchInfos.size());
    return;
  }
  std::string refused;
  for (size_t i = 0; i < in.size(); ++i) {
    SwitchInfo* p = ArraySwitchInfos[i].Get();
    // Goes on past a refused place, so the good ones still load; a 7 for panel 2 is noted as "
    // 2:7".
    if (p && !p->LoadPanelIndex(in[i])) refused += " " + std::to_string(i) + ":" + std::to_string(in[i]);
  }
  if (!refused.empty())
    engine::Log::Warning("power board {}: places outside 0 to 3 (panel:place{}), those panels keep their defaults",
                         m_pLoadData->m_strPath, refused);
}

/*
 * Runs a drag-and-fit board whose state is one cell number per piece, -1 meaning the tray. A
 * piece's update starts a drag, follows the finger and on release asks the puzzle whether the
 * nearest overlapped marker's cell accepts its bumps and dents. Node positions are derived from
 * the cell numbers on piece updates, so loading only writes numbers. Init must come before
 * loading, because it resets the cells.
 */
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_HnyPzlCtrl.h"

#include <algorithm>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Collider3D.h"

using Hny = scr_03_09_Que04_PzlAddProc_HnyPzlCtrl;
using Piece = scr_03_09_Que04_PzlAddProc_SwInfo_HnyPzlCtrl;
using Side = Hny::eCONNECT_TO;
using Pos = Hny::eSET_POS;
using TchState = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;

namespace {
// By cell, the neighbour across TOP_L, TOP_R, L, R, BTM_L, BTM_R; -1 off the board.
constexpr int kNeighbours[Hny::kCells][6] = {
    {-1, -1, -1, 1, 3, 4}, {-1, -1, 0, 2, 4, 5}, {-1, -1, 1, -1, 5, 6}, {-1, 0, -1, 4, -1, 7},
    {0, 1, 3, 5, 7, 8},    {1, 2, 4, 6, 8, 9},   {2, -1, 5, -1, 9, -1}, {3, 4, -1, 8, -1, -1},
    {4, 5, 7, 9, -1, -1},  {5, 6, 8, -1, -1, -1}};
constexpr int kFixedCell = static_cast<int>(Pos::MID_2);

bool Has(const std::vector<Side>& sides, Side s) { return std::find(sides.begin(), sides.end(), s) != sides.end(); }
}  // namespace

// The side is not checked, so it must be one of the six real sides. Example: cell 3 across R is 4,
// and cell 4 across L is 3 again.
int Hny::Neighbour(int cell, Side side) {
  if (cell < 0 || cell >= kCells) return -1;
  return kNeighbours[cell][static_cast<int>(side)];
}

void Hny::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // The links point into this object's own m_arySetPos, so they hold only while the puzzle stays
  // at its address.
  for (int c = 0; c < kCells; ++c) {
    cSetPosI& cell = m_arySetPos[size_t(c)];
    cell.m_transform = c < static_cast<int>(ArraySetPos.size()) ? ArraySetPos[size_t(c)] : nullptr;
    for (int s = 0; s < 6; ++s) {
      const int n = kNeighbours[c][s];
      cell.m_aryConnect[size_t(s)] = n < 0 ? nullptr : &m_arySetPos[size_t(n)];
    }
  }
  for (auto& p : ArraySwitchs) {
    if (!p) continue;
    p->Init();
    p->SetParent(this);
    p->SetPosList(ArraySetPos);
  }
}

const Piece* Hny::PieceOn(int cell) const {
  for (const auto& p : ArraySwitchs)
    if (p && static_cast<int>(p->m_eSetPos) == cell) return p.Get();
  return nullptr;
}

// Example for cell 4 with a bump on R: the neighbour is cell 5, and Opposite gives 5 - 3 = 2, so
// the piece there needs a dent on L. An empty neighbour passes, since a later drop there is tested
// against this bump.
bool Hny::IsEnableSetPnl(Pos pos, const std::vector<Side>& lstBumps, const std::vector<Side>& lstDents) const {
  const int cell = static_cast<int>(pos);
  if (cell < 0 || cell >= kCells || cell == kFixedCell) return false;
  // A dragged piece still counts on the cell it came from.
  if (PieceOn(cell)) return false;
  for (Side s : lstBumps) {
    const int n = Neighbour(cell, s);
    if (n < 0) return false;
    if (const Piece* there = PieceOn(n); there && !Has(there->ListDents, Opposite(s))) return false;
  }
  // The reverse test: a piece on cell 3 with a bump on R points at cell 4, so a piece dropped on 4
  // needs a dent on L.
  for (const auto& p : ArraySwitchs) {
    if (!p || p->m_eSetPos == Pos::NONE) continue;
    for (Side s : p->ListBumps)
      if (Neighbour(static_cast<int>(p->m_eSetPos), s) == cell && !Has(lstDents, Opposite(s))) return false;
  }
  return true;
}

// The solved test comes first, so a drop that completes the board is reported on the following
// call. An empty piece list counts as solved.
Hny::eANSWER_STATE Hny::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  if (ArraySwitchs.empty()) return eANSWER_STATE::CORRECT;
  bool all = true;
  for (const auto& p : ArraySwitchs) all = all && (!p || p->m_bIsDummy || p->m_eSetPos == p->CorrectSetPos);
  if (all) return eANSWER_STATE::CORRECT;
  // One piece not ready for a click blocks taps on all of them, so the flag is settled before the
  // first piece updates.
  m_bIsEnabelTouch = true;
  for (const auto& p : ArraySwitchs) m_bIsEnabelTouch = m_bIsEnabelTouch && (!p || p->IsEnableClick());
  for (auto& p : ArraySwitchs)
    if (p) p->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  return eANSWER_STATE::BEF;
}

Hny::SaveDataPtr Hny::SaveData() {
  SaveDataPtr r = NewSaveData();
  for (const auto& p : ArraySwitchs) r->AddIntVal(p ? static_cast<int>(p->m_eSetPos) : -1);
  return r;
}

// The whole record is checked before a single cell is written, so a bad entry cannot leave the
// board half loaded. Pieces past the end of the record keep their cells.
void Hny::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  for (size_t i = 0; i < in.size() && i < ArraySwitchs.size(); ++i) {
    const Piece* p = ArraySwitchs[i].Get();
    // Relies on m_bIsDummy from Init. The fixed piece accepts only 5; a movable one refuses 5 but
    // accepts -1.
    const bool fixedOk = !p || (p->m_bIsDummy ? in[i] == kFixedCell : in[i] != kFixedCell);
    if (in[i] < -1 || in[i] >= kCells || !fixedOk) {
      engine::Log::Warning("honeycomb {}: piece {} saved on cell {}, record left out", m_pLoadData->m_strPath, i, in[i]);
      return;
    }
  }
  for (size_t i = 0; i < in.size() && i < ArraySwitchs.size(); ++i)
    if (Piece* p = ArraySwitchs[i].Get()) p->m_eSetPos = static_cast<Pos>(in[i]);
}

// The node's present position and scale become its tray place, so this must run while the piece
// still stands there.
void Piece::Init() {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::Init();
  m_vDefPlacPos = node()->Position();
  m_vDefPlacScal = node()->LocalScale();
  m_lstHitSetPosObj.clear();
  m_bIsDrag = false;
  m_bIsDummy = !TouchEvent_Forward;
  m_eSetPos = m_bIsDummy ? Pos::MID_2 : Pos::NONE;
}

// Only tagged nodes enter, once each, so OnOverlapEnd can erase by node without testing the tag.
void Piece::OnOverlapBegin(engine::physics3d::Collider3D& other) {
  engine::Node* n = other.node();
  if (!n || !n->CompareTag(kSetPosTag)) return;
  if (std::find(m_lstHitSetPosObj.begin(), m_lstHitSetPosObj.end(), engine::Ref<engine::Node>(n)) == m_lstHitSetPosObj.end())
    m_lstHitSetPosObj.emplace_back(n);
}

void Piece::OnOverlapEnd(engine::physics3d::Collider3D& other) {
  std::erase(m_lstHitSetPosObj, engine::Ref<engine::Node>(other.node()));
}

engine::Node* Piece::NearestHit() const {
  engine::Node* best = nullptr;
  float bestD = 0.0f;
  for (const auto& h : m_lstHitSetPosObj) {
    if (!h) continue;
    const float d = glm::distance(h->Position(), node()->Position());
    if (!best || d < bestD) {
      best = h.Get();
      bestD = d;
    }
  }
  return best;
}

void Piece::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl);
  if (m_bIsDrag) return;
  m_bIsDrag = true;
  if (pFieldMngCtrl && pFieldMngCtrl->m_pTchMngCtrl && pFieldMngCtrl->m_pCameraCtrl)
    m_vTchPosOnClick = pFieldMngCtrl->m_pCameraCtrl->GetWorldPos(pFieldMngCtrl->m_pTchMngCtrl->m_pTchCtrl->m_vPos);
  PlayPzlPushSE(pFieldMngCtrl, SE_PanelSelect.Get());
}

// The tray is the default outcome. Only the nearest marker is tried, so a refusal there sends the
// piece to the tray even if it also overlaps a cell that would fit.
void Piece::Drop(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  const scr_03_00_FieldAudioClipData* se = SE_PanelUnset.Get();
  Pos to = Pos::NONE;
  if (engine::Node* hit = NearestHit()) {
    const auto* mark = hit->Get<scr_03_09_Que04_HnyPzl_SetPosCtrl>();
    const Pos at = mark ? mark->Pos : Pos::NONE;
    if (at != Pos::NONE && m_pParCtrl && m_pParCtrl->IsEnableSetPnl(at, ListBumps, ListDents)) {
      to = at;
      se = SE_PanelSet.Get();
    }
  }
  // Written after the fit test: until here the piece occupies the cell it came from, so releasing
  // it over that same cell ends in the tray.
  m_eSetPos = to;
  PlayPzlPushSE(pFieldMngCtrl, se);
  if (fieldcore::Tracing()) {
    const int idx = m_pParCtrl ? static_cast<int>(std::find(m_pParCtrl->ArraySwitchs.begin(), m_pParCtrl->ArraySwitchs.end(),
                                                            engine::Ref<Piece>(this)) -
                                                  m_pParCtrl->ArraySwitchs.begin())
                               : -1;
    fieldcore::Trace("hny " + std::to_string(idx) + " set " +
                     (to == Pos::NONE ? std::string("tray") : std::to_string(static_cast<int>(to))));
  }
  if (TouchEvent_Forward) {
    TouchEvent_Forward->ResetTouch();
    TouchEvent_Forward->SetEnableTouch();
  }
  m_bIsDrag = false;
}

// A cell gives only x and y; the depth comes from the tray place, less 1 during a drag. The tray
// scale applies only in the tray.
void Piece::Place(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  engine::Node* n = node();
  if (m_bIsDrag) {
    engine::Vec3 p = n->Position();
    if (pFieldMngCtrl && pFieldMngCtrl->m_pTchMngCtrl && pFieldMngCtrl->m_pCameraCtrl)
      p = pFieldMngCtrl->m_pCameraCtrl->GetWorldPos(pFieldMngCtrl->m_pTchMngCtrl->m_pTchCtrl->m_vPos);
    n->SetPosition({p.x, p.y, m_vDefPlacPos.z - 1.0f});
    n->SetLocalScale(engine::Vec3(1.0f));
    return;
  }
  const int cell = static_cast<int>(m_eSetPos);
  if (cell >= 0 && cell < static_cast<int>(m_arySetPosTrans.size()) && m_arySetPosTrans[size_t(cell)]) {
    const engine::Vec3 at = m_arySetPosTrans[size_t(cell)]->Position();
    n->SetPosition({at.x, at.y, m_vDefPlacPos.z});
    n->SetLocalScale(engine::Vec3(1.0f));
    return;
  }
  n->SetPosition(m_vDefPlacPos);
  n->SetLocalScale(m_vDefPlacScal);
}

void Piece::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                       bool bIsEnableTch) {
  m_fClickWaitNoAnimMAX = clickWait;
  CountPzlWaitDown(m_fClickWaitNoAnim, deltaTime);
  if (TouchEvent_Forward) CheckTouch(pFieldMngCtrl, TouchEvent_Forward.Get(), 0, bIsEnableTch);
  if (m_bIsDrag && pFieldMngCtrl && pFieldMngCtrl->m_pTchMngCtrl) {
    const TchState st = pFieldMngCtrl->m_pTchMngCtrl->m_pTchCtrl->m_eState;
    // NONE also counts as a release, so a drag ends even if ENDED was not seen here. Dropping
    // before Place snaps the piece in this same call; once solved, the puzzle stops updating
    // pieces, and the last one would stay where the finger left it.
    if (st == TchState::ENDED || st == TchState::NONE) Drop(pFieldMngCtrl);
  }
  Place(pFieldMngCtrl);
}

/*
 * Runs a sliding puzzle whose free place is worked out from the panels' own indices instead of
 * being stored. CallUpdate judges the answer, offers the touch to the held item, then steps the
 * panels, which come back to CallOnClick and EmptyPosIndex when tapped. Init and RefLoadData both
 * end in PlaceAtMarkers, so that the nodes stand where the indices say.
 */
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_WinPnlLCtrl.h"

#include <vector>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using W = scr_03_07_Que03_PzlAddProc_WinPnlLCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
constexpr int kPlaces = static_cast<int>(W::ePOS_IDX::nMAX);
constexpr int kBlank = static_cast<int>(W::ePOS_IDX::BLANK);
constexpr int kGrn = static_cast<int>(W::ePOS_IDX::GRN);
}  // namespace

bool W::IsNeighbour(int from, int to) {
  if (from < 0 || to < 0 || from >= kPlaces || to >= kPlaces || from == to) return false;
  // Every ring place touches the centre; round the ring, the next place either way.
  if (from == kBlank || to == kBlank) return true;
  // The centre is the last index, so its value is also the ring's length: (5 + 1) % 6 = 0 joins
  // GRN and BLU, while 1 and 3 are not neighbours.
  const int ring = kBlank;
  return (from + 1) % ring == to || (to + 1) % ring == from;
}

scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl* W::Panel(size_t i) const {
  return i < ArraySwitchInfos.size() ? dynamic_cast<scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl*>(ArraySwitchInfos[i].Get())
                                     : nullptr;
}

void W::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProc_PlacementPzlCtrl::Init(pFieldMngCtrl);
  m_bIsEnable = true;
  for (size_t i = 0; i < ArraySwitchInfos.size(); ++i) {
    if (auto* p = Panel(i)) p->SetPrm(this, ButtonMoveLerpSec);
  }
  UseItem.Init(pFieldMngCtrl);
  PlaceAtMarkers();
}

void W::PlaceAtMarkers() {
  for (size_t i = 0; i < ArraySwitchInfos.size(); ++i) {
    auto* p = Panel(i);
    const int at = p ? p->GetNowPanelIndex() : -1;
    // The marker is checked first because GetPosition answers the zero vector without one, which
    // would send the panel to its parent's origin.
    if (p && p->node() && at >= 0 && at < kPlaces && ArrayPosList[static_cast<size_t>(at)]) {
      p->node()->SetLocalPosition(GetPosition(at));
    }
  }
}

bool W::IsLocked() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  // Without a quest manager nothing is held. Steps are compared by number, so any step at or past
  // the item's releases the place.
  if (!q) return false;
  return static_cast<int>(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3)) < static_cast<int>(UseItem.GetAchieveMainQueStep());
}

bool W::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  if (!IsLocked()) return false;
  return UseItem.OnClick(pFieldMngCtrl, nullptr, nullptr, Q::MAIN_Q_TYPE::NO_3, true);
}

// With panels on 0 to 5, one on 2 goes to 6. Place 2 is then free, so those on 1, 3 and 6 would go
// there, while one on 5 has only 4, 0 and 6 beside it, all taken, and gets kNoPlace.
int W::EmptyPosIndex(int nowIdx) const {
  if (nowIdx == kGrn && IsLocked()) return kLocked;
  std::vector<bool> taken(kPlaces, false);
  for (const auto& sw : ArraySwitchInfos) {
    const int at = sw ? sw->GetNowPanelIndex() : -1;
    if (at >= 0 && at < kPlaces) taken[static_cast<size_t>(at)] = true;
  }
  for (int i = 0; i < kPlaces; ++i) {
    if (!taken[static_cast<size_t>(i)] && IsNeighbour(nowIdx, i)) return i;
  }
  return kNoPlace;
}

engine::Vec3 W::GetPosition(int idx) const {
  if (idx < 0 || idx >= kPlaces) return engine::Vec3{0.0f};
  const engine::Node* m = ArrayPosList[static_cast<size_t>(idx)].Get();
  return m ? m->LocalPosition() : engine::Vec3{0.0f};
}

W::eANSWER_STATE W::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  // Judged before the panels are stepped, so a slide that ends in this call counts from the next
  // one; an empty array does not count as solved.
  bool correct = !ArraySwitchInfos.empty();
  for (const auto& sw : ArraySwitchInfos) correct = correct && sw && sw->IsCorrect();
  bool touch = m_bIsEnable;
  if (scr_03_95_TouchEventCtrl* ev = TchEvUseItem.Get()) {
    PzlSwitchCheckTouch(ev, [&] {
      // A tap taken by the item is spent, so touch is closed before the panels are stepped.
      if (touch && CallOnClick(pFieldMngCtrl)) touch = false;
    });
  }
  // One sliding panel closes touch for all. Its index still names the old place, so a second tap
  // would see the target as free and could send two panels there.
  for (const auto& sw : ArraySwitchInfos) {
    if (sw && !sw->IsEnableClick()) touch = false;
  }
  m_bIsEnabelTouch = touch;
  for (const auto& sw : ArraySwitchInfos) {
    if (sw) sw->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, touch);
  }
  return correct ? eANSWER_STATE::CORRECT : eANSWER_STATE::BEF;
}

void W::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // Checked whole before any index is written. For six panels [6,1,2,3,4,5] fits, while
  // [0,1,2,3,4,4] fails at the second 4, where two panels would share a place.
  bool fits = in.size() == ArraySwitchInfos.size();
  std::vector<bool> taken(kPlaces, false);
  for (size_t i = 0; fits && i < in.size(); ++i) {
    fits = in[i] >= 0 && in[i] < kPlaces && !taken[static_cast<size_t>(in[i])];
    if (fits) taken[static_cast<size_t>(in[i])] = true;
  }
  if (!fits) {
    engine::Log::Warning("window {}: record of {} places discarded, every panel back to its default",
                         m_pLoadData->m_strPath, in.size());
    for (const auto& sw : ArraySwitchInfos) {
      if (sw) sw->ResetPanelIndex();
    }
  } else {
    for (size_t i = 0; i < in.size(); ++i) {
      if (ArraySwitchInfos[i]) ArraySwitchInfos[i]->m_iNowPnlIdx = in[i];
    }
  }
  PlaceAtMarkers();
}

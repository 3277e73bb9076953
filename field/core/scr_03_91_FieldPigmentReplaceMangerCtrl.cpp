// Pigment respawn: slot timers, spawn points and placing.
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldDebugCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"

using M = scr_03_91_FieldPigmentReplaceMangerCtrl;
using Slot = M::PigmentReplaceCtrl;

// Runs one slot through its cycle: the wait counts down to PLACEMENT, ReplacePigmentSub fills the
// slot, and a taken pickup sends it back to waiting.
void Slot::CallUpdate(float delta) {
  if (m_eState == STATE::WAIT_PLACEMENT) {
    m_fTime -= delta;
    if (m_fTime <= 0.0f) m_eState = STATE::PLACEMENT;
  } else if (m_eState == STATE::PLACEMENTED) {
    // A pickup taken or gone frees its slot; the drawn wait is kept. A slot whose kind
    // has no template stays placed: freeing it would draw the empty spot again every
    // 10 to 20 s and use up the visit's limit with nothing shown.
    if (!m_bPickupMade) return;
    const scr_03_00_BasePigmentCtrl* pickup = m_pPlacePigCtrl.Get();
    if (!pickup || !pickup->m_bIsActive) SetWait();
  }
}

// A null pickup still marks the slot as placed, and m_bPickupMade then keeps CallUpdate from
// freeing it.
void Slot::SetPlacementPigment(scr_03_00_BasePigmentCtrl* pickup) {
  m_pPlacePigCtrl = pickup;
  m_bPickupMade = pickup != nullptr;
  m_eState = STATE::PLACEMENTED;
}

void M::CallUpdate() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // The hub's pause stops both the countdowns and the placing. A play sequence holds back only the
  // placing, so waits can run out during it.
  if (!hub || hub->m_bPauseFlag) return;
  const float dt = engine::Clock::Delta();
  for (Slot& slot : m_aryReplaceCtrls) slot.CallUpdate(dt);
  if (!hub->IsPlaySequence()) ReplacePigmentSub(true);
}

void M::ReqPause() {
  m_bIsPause = true;
  for (Slot& slot : m_aryReplaceCtrls) {
    if (scr_03_00_BasePigmentCtrl* p = slot.m_pPlacePigCtrl.Get()) p->ReqPause();
  }
}

void M::ReqReleasePause() {
  m_bIsPause = false;
  for (Slot& slot : m_aryReplaceCtrls) {
    if (scr_03_00_BasePigmentCtrl* p = slot.m_pPlacePigCtrl.Get()) p->ReqReleasePause();
  }
}

// The point's place number is the slot index, and points outside the range are skipped. Two points
// with the same number share a slot, so once one is filled the other stays empty.
Slot* M::SlotOf(const scr_03_00_PigmentPlacementCtrl& point) {
  const int n = point.GetPlaceNo();
  return n >= 0 && n < PIG_REPLACE_CTRL_CNT ? &m_aryReplaceCtrls[static_cast<size_t>(n)] : nullptr;
}

void M::LoadStageReplaceObj_Cmn() {
  // Drops the previous sub-stage's points before the loaded scenes are searched.
  m_aryPlacemectCtrls.clear();
  for (scr_03_00_PigmentPlacementCtrl* p : engine::FindAll<scr_03_00_PigmentPlacementCtrl>()) {
    m_aryPlacemectCtrls.emplace_back(p);
  }
}

void M::ResetPigmentPlace() {
  for (auto& ref : m_aryPlacemectCtrls) {
    const scr_03_00_PigmentPlacementCtrl* point = ref.Get();
    Slot* slot = point ? SlotOf(*point) : nullptr;
    if (!slot) continue;
    slot->SetWait();
    // Each slot draws its own wait, so the points do not all fill in the same frame.
    slot->ResetTime(m_oRandom.Float(0.0f, BootStageWaitMaxTime));
  }
}

void M::BootStageReplaceObj() {
  LoadStageReplaceObj_Cmn();
  ResetPigmentPlace();
  ReplacePigmentSub(false);
}

void M::LoadStageReplaceObj() {
  LoadStageReplaceObj_Cmn();
  ResetPigmentPlace();
}

bool M::IsEnablePlacement_CharPos(const scr_03_00_PigmentPlacementCtrl& point) const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
  if (!chara) return true;
  const engine::Vec3 d = chara->node()->Position() - point.node()->Position();
  // Compares squares to spare the root. With a length of 5, an offset of (3, 0, 4) gives 25
  // against 25 and just passes. Without a character every point is allowed.
  return d.x * d.x + d.y * d.y + d.z * d.z >= PlaceFromCharLength * PlaceFromCharLength;
}

void M::ReplacePigmentSub(bool bFadeIn) {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  const float ratio = stage ? stage->RarePigmentArriveRatio : 0.0f;
  for (auto& ref : m_aryPlacemectCtrls) {
    scr_03_00_PigmentPlacementCtrl* point = ref.Get();
    Slot* slot = point ? SlotOf(*point) : nullptr;
    if (!slot || slot->m_eState != Slot::STATE::PLACEMENT || !IsEnablePlacement_CharPos(*point)) continue;
    int kind = static_cast<int>(point->GetPigID());
    // The ratio is a percentage: 5 turns about one placement in twenty into the rare kind,
    // whatever the point's own kind.
    if (m_oRandom.Float(0.0f, 100.0f) <= ratio) kind = kRareKind;
    int& count = kind == kRareKind ? m_RarePigmentNum : m_NormalPigmentNum;
    const int max = kind == kRareKind ? m_RarePigmentMax : m_NormalPigmentMax;
    // At the limit the slot stays in PLACEMENT and is tried again on the next pass with a new
    // roll. With a maximum of 10, a count of 9 still places one and a count of 10 does not.
    const bool full = count >= max;
    if (!full) ++count;
    scr_03_91_FieldDebugCtrl::printDbgMsg("pigments normal " + std::to_string(m_NormalPigmentNum) + " rare " +
                                          std::to_string(m_RarePigmentNum));
    if (full) continue;
    scr_03_00_BasePigmentCtrl* pickup = ReplacePigment(kind, point->node(), bFadeIn);
    slot->SetPlacementPigment(pickup);
    // The next wait is drawn now but counts down only after this pickup is gone, since CallUpdate
    // lowers the time only while the slot waits.
    slot->ResetTime(m_oRandom.Float(m_ReplaceTime, m_ReplaceTimeMax));
    if (pickup) {
      fieldcore::Trace("pigment placed slot " + std::to_string(point->GetPlaceNo()) + " kind " + std::to_string(kind));
    }
  }
}

// Gives null for a kind outside the list, an empty template or a spawned node without a pigment
// control; the caller marks the slot as placed in each case.
scr_03_00_BasePigmentCtrl* M::ReplacePigment(int kind, engine::Node* parent, bool bFadeIn) {
  if (kind < 0 || kind >= static_cast<int>(ArrayPigmentTemplates.size())) return nullptr;
  const engine::TemplateRef& tmpl = ArrayPigmentTemplates[static_cast<size_t>(kind)];
  if (!tmpl) return nullptr;
  engine::Node* made = engine::Spawn(tmpl, parent);
  scr_03_00_BasePigmentCtrl* pickup = made ? made->FindInSubtree<scr_03_00_BasePigmentCtrl>() : nullptr;
  if (!pickup) return nullptr;
  // The rare roll may have replaced the point's kind, so the pickup is given the kind actually
  // chosen.
  pickup->SetID(kind);
  if (bFadeIn) {
    pickup->ReqPlayIN();
  } else {
    pickup->ReqPlayLP();
  }
  return pickup;
}

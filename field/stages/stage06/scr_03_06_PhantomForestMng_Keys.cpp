// The forest's keys (released into the box, taken, put into gates) and its three route
// puzzles with the correct, return and release chain.
#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "platform/core/Node.h"

using M = scr_03_06_PhantomForestMng;

// Keeps the forest's progress: one bit per key for released, taken and used, the key set into each
// gate, and a sliding window of visited constellations. Item codes become key ids by their place
// in this list, so its order must match eKEY_ID. ChangeMap feeds the window and the fade-in end
// judges it; a solved route then runs from the correct sequence over map _01 to the release, which
// opens a box, moves on to the next route and returns the player.
const std::array<int, 5> M::ArrayKeyItemCodeList = {44, 41, 46, 42, 43};

namespace {
void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* p = n.Get()) p->Activate(on);
}
}  // namespace

M::eKEY_ID M::GetKeyIdFromItemCode(int itemCode) {
  for (int k = 0; k < kKeys; ++k)
    if (ArrayKeyItemCodeList[static_cast<size_t>(k)] == itemCode) return static_cast<eKEY_ID>(k);
  return eKEY_ID::NONE;
}

// Code 46 is at index 2, C_YEL, and so gives STEP_05; a code that is no forest key gives NONE.
M::MAIN_Q_STEP M::GetUseGateKeyArchiveStep(int itemCode) {
  switch (GetKeyIdFromItemCode(itemCode)) {
    case eKEY_ID::A_RED: return MAIN_Q_STEP::STEP_01;
    case eKEY_ID::B_BLUE: return MAIN_Q_STEP::STEP_03;
    case eKEY_ID::C_YEL: return MAIN_Q_STEP::STEP_05;
    case eKEY_ID::D_GRE: return MAIN_Q_STEP::STEP_09;
    case eKEY_ID::E_PUR: return MAIN_Q_STEP::STEP_11;
    default: return MAIN_Q_STEP::NONE;
  }
}

const char* M::KeyName(eKEY_ID id) {
  static const char* const names[] = {"A_RED", "B_BLUE", "C_YEL", "D_GRE", "E_PUR"};
  const int i = static_cast<int>(id);
  return i >= 0 && i < kKeys ? names[i] : "NONE";
}

// A box is covered, lit with its key, or lit and empty. With release bits 3 and taken bits 1, key
// 0 is lit and empty, key 1 is ready with its touch event on, and key 2 is still covered.
void M::DrawKeyBox(int k) {
  if (k < 0 || k >= kBoxKeys) return;
  const KeyBoxInfoI& box = ArrayKeyBoxInfos[static_cast<size_t>(k)];
  const bool released = (m_iReleaseKeyFLAG & (1 << k)) != 0;
  const bool ready = released && (m_iGetKeyFLAG & (1 << k)) == 0;
  Show(box.CoverObject, !released);
  Show(box.LightObject, released);
  Show(box.KeyObject, ready);
  Show(box.EffectObject, ready);
  Show(box.BlnCoverObject, !released);
  Show(box.BlnLightObject, released);
  Show(box.BlnKeyObject, ready);
  if (engine::Component* ev = box.BlnTchEv.Get()) ev->node()->Activate(ready);
}

// Setting the bit again changes nothing, so RefLoadData can call this for keys already marked.
void M::ReleaseKeyBox(int itemCode) {
  const eKEY_ID k = GetKeyIdFromItemCode(itemCode);
  if (!IsKey(k)) return;
  m_iReleaseKeyFLAG |= 1 << static_cast<int>(k);
  DrawKeyBox(static_cast<int>(k));
}

void M::GetKey(int itemCode) {
  const eKEY_ID k = GetKeyIdFromItemCode(itemCode);
  if (!IsKey(k)) return;
  m_iGetKeyFLAG |= 1 << static_cast<int>(k);
  DrawKeyBox(static_cast<int>(k));
}

// A wrong key is stored and shown too, and an unknown code empties the gate. Only the key the gate
// needs sets the use bit, which belongs to the key and not to the gate. The gate's open or locked
// look is drawn in ChangeMap, not here.
void M::UseKey(eGATE_ID gateID, int itemCode) {
  const int g = static_cast<int>(gateID);
  const int map = static_cast<int>(m_eNowMapID);
  if (g < 0 || g >= kGates || map < 0 || map >= kMaps) return;
  const eKEY_ID k = GetKeyIdFromItemCode(itemCode);
  m_aryGateSetKey[static_cast<size_t>(map)][static_cast<size_t>(g)] = k;
  ReplaceBallonKeySprite(m_eNowMapID, gateID);
  if (IsKey(k) && itemCode == GetGateNeedKeyItemCode(gateID)) m_iUseKeyFLAG |= 1 << static_cast<int>(k);
}

// 0 stands for no gate or no key needed; it is not among the item codes.
int M::GetGateNeedKeyItemCode(eGATE_ID gateID) const {
  const scr_03_06_PhantomForest_MapCtrl* map = MapAt(m_eNowMapID);
  const int g = static_cast<int>(gateID);
  if (!map || g < 0 || g >= kGates) return 0;
  const scr_03_06_PhantomForest_GateCtrl* gate = map->ArrayGateCtrlCtrl[static_cast<size_t>(g)].Get();
  if (!gate || !IsKey(gate->NeedKeyID)) return 0;
  return ArrayKeyItemCodeList[static_cast<size_t>(gate->NeedKeyID)];
}

M::eKEY_ID M::GetGateSetKey(eGATE_ID gateID) const {
  const int g = static_cast<int>(gateID);
  const int map = static_cast<int>(m_eNowMapID);
  if (g < 0 || g >= kGates || map < 0 || map >= kMaps) return eKEY_ID::NONE;
  return m_aryGateSetKey[static_cast<size_t>(map)][static_cast<size_t>(g)];
}

// Also ends the release chain by clearing its flag. The window is emptied so that steps of the
// last route do not count for the new one.
void M::RootPzl_Reset(eROOT_PZL_ID id) {
  m_eExecRootPzlID = id;
  m_bPzlExecRelKeyEv = false;
  if (static_cast<int>(id) >= 0) m_lstRootPzlRootIDs.clear();
}

void M::RootPzl_AddMapID(eMAP_ID mapID) {
  const int id = static_cast<int>(m_eExecRootPzlID);
  const scr_03_06_PhantomForest_MapCtrl* map = MapAt(mapID);
  if (id < 0 || id > 2 || !map) return;
  const size_t length = ArrayRootPzlInfo[static_cast<size_t>(id)].ArrayCorrectRootID.size();
  if (length == 0) return;
  // Drops the oldest step once full: with a route of three, A, B, C followed by D leaves B, C, D.
  // A wrong turn thus needs no restart.
  if (m_lstRootPzlRootIDs.size() >= length) m_lstRootPzlRootIDs.erase(m_lstRootPzlRootIDs.begin());
  m_lstRootPzlRootIDs.push_back(map->ConstellationID);
}

bool M::RootPzl_IsCorrect() const {
  const int id = static_cast<int>(m_eExecRootPzlID);
  if (id < 0 || id > 2) return false;
  const auto& route = ArrayRootPzlInfo[static_cast<size_t>(id)].ArrayCorrectRootID;
  if (route.empty() || route.size() != m_lstRootPzlRootIDs.size()) return false;
  // The third route does not count before the green key step, even when walked correctly.
  if (m_eExecRootPzlID == eROOT_PZL_ID::_02 && static_cast<int>(QuestStep()) < static_cast<int>(GreenKeyEvStartStep))
    return false;
  return route == m_lstRootPzlRootIDs;
}

// The release plays on map _01. From elsewhere, the fade-in end of this change calls
// ReqPlayReleaseKeyEv, as the chain's flag is still set.
void M::OnCompletePlayCorrectEv() {
  if (m_eNowMapID != eMAP_ID::_01) {
    ReqMapChage(eMAP_ID::_01, eGATE_ID::NONE);
  } else {
    ReqPlayReleaseKeyEv();
  }
}

void M::ReqPlayReleaseKeyEv() {
  const int id = static_cast<int>(m_eExecRootPzlID);
  if (id < 0 || id > 2) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  engine::Node* seq = ArrayRootPzlInfo[static_cast<size_t>(id)].SeqObj_ReleaseKey.Get();
  if (!hub || !seq) {
    // A missing release sequence must not leave the field busy for good.
    OnCompletePlayReleaseKeyEv();
    return;
  }
  engine::Ref<M> self(this);
  hub->ReqBootTouchEvent_CallSeq(seq, nullptr, nullptr, nullptr, [self] {
    if (M* m = self.Get()) m->OnCompletePlayReleaseKeyEv();
  });
}

void M::OnCompletePlayReleaseKeyEv() {
  const int id = static_cast<int>(m_eExecRootPzlID);
  if (id < 0 || id > 2) return;
  const RootPzlInfo& info = ArrayRootPzlInfo[static_cast<size_t>(id)];
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (info.ArchiveStep != MAIN_Q_STEP::NONE && hub && hub->m_pQueStepMngCtrl)
    hub->m_pQueStepMngCtrl->SetMainQueStep(MainQueType, info.ArchiveStep);
  fieldcore::Trace(std::string("forest release ") + KeyName(info.ReleaseKeyID));
  if (IsKey(info.ReleaseKeyID)) ReleaseKeyBox(ArrayKeyItemCodeList[static_cast<size_t>(info.ReleaseKeyID)]);
  // Both ways clear m_bPzlExecRelKeyEv, which must happen before the change below: otherwise
  // ChangeMap would hide the character again and the fade-in end would replay the release.
  if (id < 2) {
    RootPzl_Reset(static_cast<eROOT_PZL_ID>(id + 1));
  } else {
    // No route follows the third. The window is kept, so gates can still shut behind the player in
    // ChangeMap.
    m_eExecRootPzlID = eROOT_PZL_ID::NONE;
    m_bPzlExecRelKeyEv = false;
  }
  // ChangeMap stopped updating these two while the chain ran, so they still name the place where
  // the route was solved. If that was map _01, no fade follows and movement must be given back
  // here.
  if (m_eRootPzlLastMapID != eMAP_ID::_01) {
    ReqMapChage(m_eRootPzlLastMapID, m_eRootPzlLastGateID);
  } else if (hub) {
    hub->ReqCharMovePlay();
  }
}

// The forest maze: its start, map-change requests, the fade that carries a change and the
// rebuild of the shared area as the requested map.
#include "field/stages/scr_03_06_PhantomForestMng.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using M = scr_03_06_PhantomForestMng;
using Gate = scr_03_06_PhantomForest_GateCtrl;

namespace {
// Turns one set of shared scene objects into whichever forest map is asked for. A request, from a
// gate trigger or the route chain, stores its target and starts a fade; the fade-out end calls
// ChangeMap, which redraws area and gates, places the character and adds the map to the route
// window. The fade-in end then plays the release, starts the correct sequence or gives movement
// back. m_eNowMapID is the map shown, m_eReqChangeMapID the one pending, and m_bPzlExecRelKeyEv,
// set while a solved route is being rewarded, changes how both fade ends and ChangeMap behave.
void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* p = n.Get()) p->Activate(on);
}
// A picture of none leaves the renderer as it is.
void Picture(const engine::Ref<engine::render::SpriteView>& r, const M::SpritePtr& s) {
  if (engine::render::SpriteView* v = r.Get(); v && s) v->SetSprite(s);
}
// A gate's own picture: none shows nothing.
void GatePicture(const engine::Ref<engine::render::SpriteView>& r, const M::SpritePtr& s) {
  engine::render::SpriteView* v = r.Get();
  if (!v) return;
  v->SetSprite(s);
  v->node()->Activate(s != nullptr);
}
}  // namespace

// Clears keys, gates and goal mark, then builds map _01 at once without a fade. With no arrival
// gate, PlaceChara uses the stage's start position.
void M::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  m_bIsMapChange = false;
  m_eNowMapID = m_eReqChangeMapID = eMAP_ID::NONE;
  m_eReqDstGateID = eGATE_ID::NONE;
  m_pFadeWaitCheckI = std::make_shared<zorvFadeControl::InWaitCHECK_I>("Stg06_PhantomForestMng");
  m_iReleaseKeyFLAG = m_iGetKeyFLAG = m_iUseKeyFLAG = 0;
  for (auto& map : m_aryGateSetKey) map.fill(eKEY_ID::NONE);
  b_IsGoal = false;
  m_pLastFade = nullptr;
  m_eRootPzlLastMapID = eMAP_ID::_01;
  m_eRootPzlLastGateID = eGATE_ID::NONE;
  m_eReqChangeMapID = eMAP_ID::_01;
  m_eReqDstGateID = eGATE_ID::NONE;
  // Must precede ChangeMap: it selects route 0 and empties the window, so map _01 becomes the
  // window's first entry and no close sequence plays, which needs a filled window.
  RootPzl_Reset(eROOT_PZL_ID::_00);
  // The red key's box is open from the start, without a route being solved.
  ReleaseKeyBox(ArrayKeyItemCodeList[static_cast<int>(eKEY_ID::A_RED)]);
  m_isCallReqReturnStartMap = false;
  ChangeMap(true, true);
}

// Null for an id outside the array as well as for an unassigned slot, so callers test the result
// instead of the id.
scr_03_06_PhantomForest_MapCtrl* M::MapAt(eMAP_ID id) const {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= kMaps) return nullptr;
  return ArrayMapCtrls[static_cast<size_t>(i)].Get();
}

// The printed number is one above the index: 0 gives "_01", 12 gives "_13".
std::string M::MapName(eMAP_ID id) {
  const int i = static_cast<int>(id);
  if (id == eMAP_ID::GOAL) return "GOAL";
  if (i < 0 || i >= kMaps) return "NONE";
  return fmt::format("_{:02}", i + 1);
}

const char* M::GateName(eGATE_ID id) {
  switch (id) {
    case eGATE_ID::L: return "L";
    case eGATE_ID::C: return "C";
    case eGATE_ID::R: return "R";
    default: return "NONE";
  }
}

// Without a field manager or its quest step manager the step reads as NONE, so callers need no
// null test of their own.
M::MAIN_Q_STEP M::QuestStep() const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->m_pQueStepMngCtrl) return MAIN_Q_STEP::NONE;
  return hub->m_pQueStepMngCtrl->GetMainQueStep(MainQueType);
}

// The gate is looked up in the map now shown, not the pending one. A gate leading nowhere is
// ignored, while GOAL passes through to ReqMapChage.
void M::OnCallTriggerEnterMoveObj(eGATE_ID gateID) {
  const scr_03_06_PhantomForest_MapCtrl* map = MapAt(m_eNowMapID);
  const int g = static_cast<int>(gateID);
  if (!map || g < 0 || g >= kGates) return;
  const Gate* gate = map->ArrayGateCtrlCtrl[static_cast<size_t>(g)].Get();
  if (!gate || gate->DestinationMapID == eMAP_ID::NONE || gate->DestinationMapID == eMAP_ID::nMAX) return;
  ReqMapChage(gate->DestinationMapID, gate->DestinationGateID);
}

// GOAL leaves the maze by loading a stage scene, once; another id becomes the pending change. A
// second request before the first is carried out overwrites the target and starts its own fade.
void M::ReqMapChage(eMAP_ID mapID, eGATE_ID gateID) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (mapID == eMAP_ID::GOAL) {
    if (b_IsGoal) return;
    fieldcore::Trace("forest goal");
    if (hub) {
      hub->LoadStageScene(scr_03_91_FieldManagerCtrl::eSUB_STAGE::_02, CharStartPosIndex, FadeOutTime, FadeInTime,
                          engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, true, false, false);
    }
    b_IsGoal = true;
    return;
  }
  m_eReqChangeMapID = mapID;
  m_eReqDstGateID = gateID;
  m_bIsMapChange = true;
  if (hub) {
    // When a route is solved, movement stays paused beyond this fade, until
    // OnCompletePlayReleaseKeyEv or a later fade-in end gives it back.
    hub->ReqCharMovePause();
    if (scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get()) chara->ReqMoveStop();
  }
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) {
    // Without a fade the change happens at once, as both fade ends would do it.
    engine::Log::Warning("forest map change: no fade could be made, changed at once");
    // Null here matches the null fade passed below, so the FadeInEND call gets past the test for
    // an overtaken fade.
    m_pLastFade = nullptr;
    CallOnFadeEventCallBack(nullptr, zorvFadeControl::eFadeEvent::FadeOutEND);
    CallOnFadeEventCallBack(nullptr, zorvFadeControl::eFadeEvent::FadeInEND);
    return;
  }
  m_pLastFade = fade;
  // The handler holds a Ref and does nothing if the manager no longer resolves when the fade
  // reports.
  engine::Ref<M> self(this);
  fade->m_FadeControlEventHandler += [self](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
    if (M* m = self.Get()) m->CallOnFadeEventCallBack(f, e);
  };
  fade->_SetFadeColor(0, 0, 0);
  fade->_AddInWaitCheckI(m_pFadeWaitCheckI, true);
  fade->_Kick(FadeOutTime, FadeInTime);
}

void M::CallOnFadeEventCallBack(zorvFadeControl* fade, zorvFadeControl::eFadeEvent e) {
  using E = zorvFadeControl::eFadeEvent;
  if (e == E::FadeOutEND) {
    // With two overlapping fades, the first fade-out end builds the newest target and ChangeMap
    // clears the request, so the second finds NONE and does not add the map to the window twice.
    if (m_eReqChangeMapID != eMAP_ID::NONE) ChangeMap(true, true);
    // The fade was given this check to wait on; it is passed only after the rebuild.
    if (m_pFadeWaitCheckI) m_pFadeWaitCheckI->_CheckOK();
    if (!m_bPzlExecRelKeyEv) Show(ReleaseKeyMaskObject, false);
    return;
  }
  if (e != E::FadeInEND) return;
  // A fade overtaken by a later request only finishes: the later one ends the change, so
  // a route is judged once and a release never overtakes its correct sequence.
  if (fade != m_pLastFade.Get()) return;
  // Cleared before the branches below, because one of them can call ReqMapChage directly and store
  // a new fade here.
  m_pLastFade = nullptr;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Tested before the route, since a solved route must not be judged again when the trip to map
  // _01 ends.
  if (m_bPzlExecRelKeyEv) {
    ReqPlayReleaseKeyEv();
  } else if (RootPzl_IsCorrect()) {
    fieldcore::Trace(fmt::format("forest route _{:02} correct", static_cast<int>(m_eExecRootPzlID)));
    // From here until the release is done, ChangeMap hides the character and keeps the last map
    // and gate, which is where the player is brought back to.
    m_bPzlExecRelKeyEv = true;
    const RootPzlInfo& info = ArrayRootPzlInfo[static_cast<size_t>(m_eExecRootPzlID)];
    engine::Ref<M> self(this);
    if (hub && info.SeqObj_OnCorrect) {
      hub->ReqBootTouchEvent_CallSeq(info.SeqObj_OnCorrect.Get(), nullptr, nullptr, nullptr, [self] {
        if (M* m = self.Get()) m->OnCompletePlayCorrectEv();
      });
    } else {
      OnCompletePlayCorrectEv();
    }
  } else if (hub) {
    hub->ReqCharMovePlay();
  }
  m_bIsMapChange = false;
}

// Rebuilds the area as m_eReqChangeMapID, which the caller must set first. The first flag adds the
// map to the route window; the second governs only the closing sound, not the close sequence.
void M::ChangeMap(bool bIsZddRootPzlID, bool bIsNeedGateCloseSE) {
  const eMAP_ID target = m_eReqChangeMapID;
  const scr_03_06_PhantomForest_MapCtrl* map = MapAt(target);
  // m_eNowMapID is left alone here, so gates and keys still refer to the map on screen.
  if (!map) {
    engine::Log::Warning("forest map change to {}: no such map, nothing rebuilt", static_cast<int>(target));
    m_eReqChangeMapID = eMAP_ID::NONE;
    return;
  }
  fieldcore::Trace("forest map " + MapName(target) + " gate " + GateName(m_eReqDstGateID));
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // The area.
  Show(Map13ReturnColObj, target == eMAP_ID::_13);
  const int c = static_cast<int>(map->ConstellationID);
  if (c >= 0 && c < 13) Picture(ConstellationSpriteRender, ArrayConstellationSprites[static_cast<size_t>(c)]);
  Show(KeyBoxObject, map->IsKeyBoxPlace);
  if (map->IsKeyBoxPlace)
    for (int k = 0; k < kBoxKeys; ++k) DrawKeyBox(k);
  for (int i = 0; i < 3; ++i) {
    // A type of 1 shows only the second plate or owl; a type outside 0 to 2 hides all three.
    Show(ArrayHintPlateObjects[static_cast<size_t>(i)], static_cast<int>(map->PlaceHintType) == i);
    Show(ArrayOwlObjects[static_cast<size_t>(i)], static_cast<int>(map->PlaceOwlType) == i);
  }
  const int paintBits = hub && hub->m_pPaintMngCtrl ? hub->m_pPaintMngCtrl->GetGetPaintBit() : 0;
  // The upper bound keeps the shift off the sign bit. Index 3 tests bit value 8; an index out of
  // range counts as not taken.
  const bool paintGot = GetPaintIndex >= 0 && GetPaintIndex < 31 && (paintBits & (1 << GetPaintIndex)) != 0;
  Show(PaintObject, map->IsPaintPlace && !paintGot);
  // The gates.
  bool closeSE = false;
  for (int g = 0; g < kGates; ++g) {
    const Gate* gate = map->ArrayGateCtrlCtrl[static_cast<size_t>(g)].Get();
    // The left gate of map _01 can look locked but never shows the action icon.
    const bool iconAllowed = !(target == eMAP_ID::_01 && g == static_cast<int>(eGATE_ID::L));
    ChangeMap_SubGateUpdate(ArrayGateInfos[static_cast<size_t>(g)], gate, iconAllowed);
    // Takes the target because m_eNowMapID still names the previous map.
    ReplaceBallonKeySprite(target, static_cast<eGATE_ID>(g));
    // The gate just come through shuts behind the player when it leads nowhere. On the first map
    // after a route reset the window is still empty, as a map is added only at the end, so nothing
    // shuts there.
    if (g == static_cast<int>(m_eReqDstGateID) && gate && gate->DestinationMapID == eMAP_ID::NONE &&
        !m_lstRootPzlRootIDs.empty()) {
      if (hub && ArrayCloseGateSeqObj[static_cast<size_t>(g)])
        hub->ReqBootTouchEvent_CallSeq(ArrayCloseGateSeqObj[static_cast<size_t>(g)].Get(), nullptr, nullptr, nullptr,
                                       nullptr);
      if (bIsNeedGateCloseSE && SE_CloseGate && !closeSE && hub && hub->SoundMngCtrl) {
        hub->SoundMngCtrl->PlaySE(SE_CloseGate.Get(), false);
        closeSE = true;
      }
    }
  }
  // The character.
  PlaceChara(m_eNowMapID);
  // Changed only after PlaceChara, which needs the map being left.
  m_eNowMapID = target;
  if (!m_bPzlExecRelKeyEv) {
    m_eRootPzlLastMapID = target;
    m_eRootPzlLastGateID = m_eReqDstGateID;
  }
  m_eReqChangeMapID = eMAP_ID::NONE;
  m_eReqDstGateID = eGATE_ID::L;
  if (bIsZddRootPzlID) RootPzl_AddMapID(target);
}

// The character is hidden during the release chain. Otherwise leaving map _13 wins over the
// arrival gate, no valid gate means the stage's start position, and a missing marker leaves the
// character where it is.
void M::PlaceChara(eMAP_ID shownBefore) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
  if (!chara) return;
  if (m_bPzlExecRelKeyEv) {
    chara->node()->Activate(false);
    return;
  }
  chara->node()->Activate(true);
  const engine::Node* at = nullptr;
  const int g = static_cast<int>(m_eReqDstGateID);
  if (shownBefore == eMAP_ID::_13) {
    at = Map13CharStartPos.Get();
  } else if (g < 0 || g >= kGates) {
    at = hub->m_pStageMngCtrl ? hub->m_pStageMngCtrl->GetPlayerStartTransform() : nullptr;
  } else {
    at = ArrayGateInfos[static_cast<size_t>(g)].CharaPlacePosObject.Get();
  }
  if (at) chara->SetTransform(at);
}

// A map without this gate shows the wall instead. bIsAIEnable only withholds the action icon.
void M::ChangeMap_SubGateUpdate(GateInfoI& gi, const Gate* gate, bool bIsAIEnable) {
  if (!gate) {
    Show(gi.WallObject, true);
    Show(gi.GateObject, false);
    return;
  }
  Show(gi.WallObject, false);
  Show(gi.GateObject, true);
  // s is 0 for open, 1 for locked and 2 for a gate leading nowhere. A gate needing B_BLUE is 1
  // until that key is used, then 0, and only then has a key picture; its light pictures are set in
  // both cases.
  int s = 0;
  SpritePtr keyPic, spot, ground;
  if (!IsKey(gate->NeedKeyID)) {
    s = gate->DestinationMapID == eMAP_ID::NONE ? 2 : 0;
  } else {
    const size_t k = static_cast<size_t>(gate->NeedKeyID);
    s = IsUseKey(gate->NeedKeyID) ? 0 : 1;
    if (s == 0) keyPic = ArrayKeySprites[k];
    spot = ArraySpotLightSprites[k];
    ground = ArrayGroundLightSprites[k];
  }
  Show(gi.OpenObject, s == 0);
  Show(gi.LockOFFObject, s == 0);
  Show(gi.CloseObject, s != 0);
  Show(gi.LockONObject, s == 1);
  Show(gi.ActIconAreaObject, s == 1 && bIsAIEnable);
  // The plate of the map the gate leads to.
  SpritePtr plate;
  const scr_03_06_PhantomForest_MapCtrl* dest = MapAt(gate->DestinationMapID);
  if (dest) {
    const int c = static_cast<int>(dest->ConstellationID);
    if (c >= 0 && c < 13) plate = ArrayConstellationToPlateSprites[static_cast<size_t>(c)];
    Show(gi.ToPlateShadowObject, s >= 1);
  } else {
    Show(gi.ToPlateShadowObject, false);
  }
  // The gate's switch and its events.
  const bool green = QuestStep() == GreenKeyEvStartStep;
  // Gates that lead nowhere, to the goal or to map _13 show no switch. During the green key step
  // the two effect objects are left as they are, here and below.
  if (s == 2 || gate->DestinationMapID == eMAP_ID::GOAL || gate->DestinationMapID == eMAP_ID::_13) {
    for (auto* n : {&gi.SwitchONObject, &gi.SwitchOFFObject, &gi.SwitchEvObject, &gi.SwitchGreenKeyEvObject,
                    &gi.SwitchGreenKeyEvEff})
      Show(*n, false);
    if (!green) {
      Show(gi.SwitchONEffObject, false);
      Show(gi.SwitchOFFEffObject, false);
    }
  } else {
    Show(gi.SwitchONObject, false);
    Show(gi.SwitchOFFObject, true);
    // The green key step replaces the ordinary switch event, so the two are not active together.
    Show(gi.SwitchGreenKeyEvObject, green);
    Show(gi.SwitchEvObject, !green);
    Show(gi.SwitchGreenKeyEvEff, green);
    if (!green) {
      Show(gi.SwitchONEffObject, false);
      Show(gi.SwitchOFFEffObject, false);
    }
  }
  // A picture left empty above hides its renderer, which clears what the previous map showed
  // there.
  GatePicture(gi.LightRenderer, spot);
  GatePicture(gi.LightRenderer_Ground, ground);
  GatePicture(gi.KeyRenderer, keyPic);
  GatePicture(gi.ToPlateRenderer, plate);
}

// Puts the key set into the gate and the keyhole it needs into both balloons. With no key set, the
// balloons keep their earlier key picture.
void M::ReplaceBallonKeySprite(eMAP_ID mapID, eGATE_ID gateID) {
  const scr_03_06_PhantomForest_MapCtrl* map = MapAt(mapID);
  const int g = static_cast<int>(gateID);
  if (!map || g < 0 || g >= kGates) return;
  const Gate* gate = map->ArrayGateCtrlCtrl[static_cast<size_t>(g)].Get();
  if (!gate) return;
  GateInfoI& gi = ArrayGateInfos[static_cast<size_t>(g)];
  // mapID is a valid index here, since MapAt found a map for it.
  const eKEY_ID set = m_aryGateSetKey[static_cast<size_t>(mapID)][static_cast<size_t>(g)];
  if (IsKey(set)) {
    Picture(gi.LockOffBalloonKeyRenderer, ArrayBalloonKeySprites[static_cast<size_t>(set)]);
    Picture(gi.LockOnBalloonKeyRenderer, ArrayBalloonKeySprites[static_cast<size_t>(set)]);
  }
  if (IsKey(gate->NeedKeyID)) {
    Picture(gi.LockOffBalloonKeyHoleRenderer, ArrayBalloonKeyHoleSprites[static_cast<size_t>(gate->NeedKeyID)]);
    Picture(gi.LockOnBalloonKeyHoleRenderer, ArrayBalloonKeyHoleSprites[static_cast<size_t>(gate->NeedKeyID)]);
  }
}

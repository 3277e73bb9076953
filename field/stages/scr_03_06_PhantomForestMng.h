#pragma once
// The stage-6 forest maze: thirteen maps share one physical area (three gate positions,
// a key box, plates, owls, a paint, a sign and the return area) that the manager rebuilds
// for each map under a black fade of its own. Five keys open locked gates; three route
// puzzles, each judged over the constellations of the last maps reached, release them
// into the key box. One gate leads to the goal, sub-stage _02. While a map change or the
// key-release event of its route puzzle runs, the field is busy.
// Under --trace: "field forest map <_NN> gate <L|C|R|NONE>", "field forest route <_NN>
// correct", "field forest release <KEY>", "field forest return", "field forest goal".
//   stage06/scr_03_06_PhantomForestMng.cpp         Init, requests, fades, the rebuild
//   stage06/scr_03_06_PhantomForestMng_Keys.cpp    keys, key box and the route puzzles
//   stage06/scr_03_06_PhantomForestMng_Record.cpp  the saved list and its check
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics3d/OverlapReceiver.h"
// The track kinds and the hub reach the dial puzzle through this header.
#include "field/stages/stage06/scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl.h"

namespace engine::render {
class Sprite;
class SpriteView;
}  // namespace engine::render
class scr_03_00_FieldAudioClipData;
class scr_03_06_PhantomForest_GateCtrl;
class scr_03_06_PhantomForest_MapCtrl;

class scr_03_06_PhantomForestMng : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  enum class eMAP_ID : int {
    NONE = -2, GOAL = -1, _01 = 0, _02, _03, _04, _05, _06, _07, _08, _09, _10, _11, _12, _13, nMAX
  };
  enum class eGATE_ID : int { NONE = -1, L = 0, C = 1, R = 2, nMAX = 3 };
  enum class eKEY_ID : int { NONE = -1, A_RED = 0, B_BLUE = 1, C_YEL = 2, D_GRE = 3, E_PUR = 4, nMAX = 5 };
  enum class eROOT_PZL_ID : int { NONE = -1, _00 = 0, _01 = 1, _02 = 2, nMAX = 3 };
  enum class eCONSTELLATION_ID : int {
    _01_ARIES = 0, _02_TAURUS, _03_GEMINI, _04_CANCER, _05_LEO, _06_VIRGO, _07_LIBRA, _08_SCORPIO,
    _09_SAGITTARIUS, _10_CAPRICORN, _11_AQUARIUS, _12_PISCES, _13_OPHIUCHUS, nMAX
  };
  enum class eOWL_TYPE : int { NONE = -1, _00 = 0, _01 = 1, _02 = 2, nMAX = 3 };
  enum class eHINT_TYPE : int { NONE = -1, HINT_ARIES = 0, HINT_AQUARIUS = 1, HINT_PISCES = 2, nMAX = 3 };
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  static constexpr int SUB_STEP_CHECK_HINT_C_IN = 0;
  static constexpr int SUB_STEP_CLEAR_BEF_ROT_PZL = 1;
  static constexpr int SUB_STEP_CLEAR_ROT_PZL = 2;
  static constexpr int kMaps = static_cast<int>(eMAP_ID::nMAX);
  static constexpr int kGates = static_cast<int>(eGATE_ID::nMAX);
  static constexpr int kKeys = static_cast<int>(eKEY_ID::nMAX);
  // Key compartments drawn in the box: red to green; the purple key has none.
  static constexpr int kBoxKeys = 4;
  static const std::array<int, 5> ArrayKeyItemCodeList;

  // One physical gate position.
  class GateInfoI {
   public:
    engine::Ref<engine::Node> GateObject, WallObject, CloseObject, OpenObject, LockONObject, LockOFFObject;
    engine::Ref<engine::render::SpriteView> KeyRenderer;
    engine::Ref<engine::render::SpriteView> LockOnBalloonKeyRenderer, LockOnBalloonKeyHoleRenderer;
    engine::Ref<engine::render::SpriteView> LockOffBalloonKeyRenderer, LockOffBalloonKeyHoleRenderer;
    engine::Ref<engine::render::SpriteView> LightRenderer, LightRenderer_Ground;
    engine::Ref<engine::Node> CharaPlacePosObject, ActIconAreaObject;
    engine::Ref<engine::Node> SwitchONObject, SwitchONEffObject, SwitchOFFObject, SwitchOFFEffObject;
    engine::Ref<engine::Node> SwitchEvObject, SwitchGreenKeyEvObject, SwitchGreenKeyEvEff;
    engine::Ref<engine::render::SpriteView> ToPlateRenderer;
    engine::Ref<engine::Node> ToPlateShadowObject;
  };

  // One key's compartment, in the field and in the key box's balloon.
  class KeyBoxInfoI {
   public:
    engine::Ref<engine::Node> KeyObject, LightObject, CoverObject, EffectObject;
    engine::Ref<engine::Node> BlnKeyObject, BlnLightObject, BlnCoverObject;
    engine::Ref<engine::Component> BlnTchEv;
  };

  // One route puzzle: the constellations to walk, in order, and what solving it does.
  class RootPzlInfo {
   public:
    std::vector<eCONSTELLATION_ID> ArrayCorrectRootID;
    engine::Ref<engine::Node> SeqObj_OnCorrect;
    engine::Ref<engine::Node> SeqObj_ReleaseKey;
    eKEY_ID ReleaseKeyID = eKEY_ID::NONE;
    MAIN_Q_STEP ArchiveStep = MAIN_Q_STEP::NONE;
  };

  // --- set in the scene ---
  int GetPaintIndex = 2;  // IDX_3
  std::array<engine::Ref<scr_03_06_PhantomForest_MapCtrl>, kMaps> ArrayMapCtrls;
  std::array<GateInfoI, kGates> ArrayGateInfos;
  std::array<KeyBoxInfoI, kKeys> ArrayKeyBoxInfos;
  std::array<RootPzlInfo, 3> ArrayRootPzlInfo;
  std::array<SpritePtr, kKeys> ArrayKeySprites, ArrayBalloonKeySprites, ArrayBalloonKeyHoleSprites;
  std::array<SpritePtr, kKeys> ArraySpotLightSprites, ArrayGroundLightSprites;
  engine::Ref<engine::render::SpriteView> ConstellationSpriteRender;
  std::array<SpritePtr, 13> ArrayConstellationSprites, ArrayConstellationToPlateSprites;
  engine::Ref<engine::Node> KeyBoxObject;
  std::array<engine::Ref<engine::Node>, 3> ArrayOwlObjects, ArrayHintPlateObjects;
  engine::Ref<engine::Node> PaintObject;
  std::array<engine::Ref<engine::Node>, kGates> ArrayCloseGateSeqObj;
  engine::Ref<engine::Node> ReleaseKeyMaskObject;
  engine::Ref<engine::Node> Map13CharStartPos;
  engine::Ref<engine::Node> Map13ReturnColObj;
  float FadeOutTime = 0.2f;
  float FadeInTime = 0.2f;
  int CharStartPosIndex = 0;
  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NO_3;
  MAIN_Q_STEP GreenKeyEvStartStep = MAIN_Q_STEP::STEP_07;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_CloseGate;

  // --- run time ---
  eMAP_ID m_eNowMapID = eMAP_ID::NONE;
  eMAP_ID m_eReqChangeMapID = eMAP_ID::NONE;
  eGATE_ID m_eReqDstGateID = eGATE_ID::NONE;
  eROOT_PZL_ID m_eExecRootPzlID = eROOT_PZL_ID::NONE;
  std::vector<eCONSTELLATION_ID> m_lstRootPzlRootIDs;
  bool m_bPzlExecRelKeyEv = false;
  eMAP_ID m_eRootPzlLastMapID = eMAP_ID::_01;
  eGATE_ID m_eRootPzlLastGateID = eGATE_ID::NONE;
  bool m_bIsMapChange = false;
  zorvFadeControl::CheckPtr m_pFadeWaitCheckI;
  int m_iReleaseKeyFLAG = 0;
  int m_iGetKeyFLAG = 0;
  int m_iUseKeyFLAG = 0;
  std::array<std::array<eKEY_ID, kGates>, kMaps> m_aryGateSetKey{};
  bool b_IsGoal = false;
  bool m_isCallReqReturnStartMap = false;

  // --- the puzzle base ---
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl*, float) override { return eANSWER_STATE::BEF; }
  SaveDataPtr SaveData() override;
  // Only a record of the full layout with every value in range is taken; any other is
  // dropped whole with a Warning and the maze stays as it is.
  void RefLoadData() override;

  // --- map changes ---
  void ReqMapChage(eMAP_ID mapID, eGATE_ID gateID);
  void OnCallTriggerEnterMoveObj(eGATE_ID gateID);
  void CallOnFadeEventCallBack(zorvFadeControl* fade, zorvFadeControl::eFadeEvent e);
  void ChangeMap(bool bIsZddRootPzlID, bool bIsNeedGateCloseSE);
  bool IsMapChange() const { return m_bIsMapChange; }

  // --- keys ---
  void ReleaseKeyBox(int itemCode);
  void GetKey(int itemCode);
  void UseKey(eGATE_ID gateID, int itemCode);
  int GetGateNeedKeyItemCode(eGATE_ID gateID) const;
  eKEY_ID GetGateSetKey(eGATE_ID gateID) const;
  bool IsReleaseKeyBox(eKEY_ID keyID) const { return Bit(m_iReleaseKeyFLAG, keyID); }
  bool IsGetKey(eKEY_ID keyID) const { return Bit(m_iGetKeyFLAG, keyID); }
  bool IsUseKey(eKEY_ID keyID) const { return Bit(m_iUseKeyFLAG, keyID); }
  static eKEY_ID GetKeyIdFromItemCode(int itemCode);
  static MAIN_Q_STEP GetUseGateKeyArchiveStep(int itemCode);

  // --- route puzzles ---
  void RootPzl_Reset(eROOT_PZL_ID id);
  void RootPzl_AddMapID(eMAP_ID mapID);
  bool RootPzl_IsCorrect() const;
  bool RootPzl_IsPlayReleaseEvent() const { return m_bPzlExecRelKeyEv; }
  void OnCompletePlayCorrectEv();
  void ReqPlayReleaseKeyEv();
  void OnCompletePlayReleaseKeyEv();

  void ReqRetuenStartMap() { m_isCallReqReturnStartMap = true; }

  // The map's description, or null outside _01.._13.
  scr_03_06_PhantomForest_MapCtrl* MapAt(eMAP_ID id) const;
  static std::string MapName(eMAP_ID id);
  static const char* GateName(eGATE_ID id);
  static const char* KeyName(eKEY_ID id);

 protected:
  // Stores itself in the hub's m_pStg06_phtmFrstMng.
  void OnStart() override;

 private:
  static bool IsKey(eKEY_ID k) { return k != eKEY_ID::NONE && k != eKEY_ID::nMAX; }
  static bool Bit(int flags, eKEY_ID k) {
    const int i = static_cast<int>(k);
    return i >= 0 && i < kKeys && (flags & (1 << i)) != 0;
  }
  MAIN_Q_STEP QuestStep() const;
  void DrawKeyBox(int key);
  void ChangeMap_SubGateUpdate(GateInfoI& gateInfo, const scr_03_06_PhantomForest_GateCtrl* gateCtrl, bool bIsAIEnable);
  void ReplaceBallonKeySprite(eMAP_ID mapID, eGATE_ID gateID);
  void PlaceChara(eMAP_ID shownBefore);
  // The fade started last: only its end judges the route and ends the change.
  engine::Ref<zorvFadeControl> m_pLastFade;
};

// One map of the maze; every field is set in the scene.
class scr_03_06_PhantomForest_MapCtrl : public engine::Component {
 public:
  using M = scr_03_06_PhantomForestMng;
  M::eCONSTELLATION_ID ConstellationID = M::eCONSTELLATION_ID::_01_ARIES;
  bool IsPaintPlace = false;
  bool IsKeyBoxPlace = false;
  M::eOWL_TYPE PlaceOwlType = M::eOWL_TYPE::_01;
  M::eHINT_TYPE PlaceHintType = M::eHINT_TYPE::NONE;
  std::array<engine::Ref<scr_03_06_PhantomForest_GateCtrl>, 3> ArrayGateCtrlCtrl;
};

// One existing gate of a map; an empty slot of the map is a wall.
class scr_03_06_PhantomForest_GateCtrl : public engine::Component {
 public:
  using M = scr_03_06_PhantomForestMng;
  M::eMAP_ID DestinationMapID = M::eMAP_ID::NONE;
  M::eGATE_ID DestinationGateID = M::eGATE_ID::NONE;
  M::eKEY_ID NeedKeyID = M::eKEY_ID::NONE;
};

// A gate position's passage: the map-move track's clip or the character walking into the
// trigger area leaves the current map through GateID (the walk only while no sequence
// plays).
class scr_03_06_PhtmForst_MapMoveObjCtrl : public engine::Component, public engine::physics3d::OverlapReceiver {
 public:
  virtual void CallOnTrigger();
  void OnOverlapBegin(engine::physics3d::Collider3D& other) override;

  int GateID = 0;
  engine::Ref<scr_03_06_PhantomForestMng> m_pPhtmForstMng;

 protected:
  void OnStart() override;
};


#pragma once
// The manager of one stage scene (a sub-stage of a field stage, an extra stage or the
// tutorial): the field hub finds it after the scene has loaded, steps it each frame and
// pauses it with the field. Its load task comes with the stage-load issue; the frame's
// step and the pause are here.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace engine {
class Node;
namespace anim {
class Animator;
}
namespace audio {
class Clip;
class MixerGroup;
}
namespace fx {
class Particles;
}
namespace render {
class Material;
class Sprite;
}
namespace timeline {
class Director;
}
}  // namespace engine
class scr_03_91_FieldManagerCtrl;
class scr_03_92_FieldCharFootStepEffCtrl;
class scr_03_95_PzlAddProcBaseCtrl;
class scr_03_96_StageLoadProgAddProc_BaseCtrl;
class scr_03_96_StageInfoCtrl;
class scr_03_96_StageItemSprListCtrl;
class scr_03_00_FieldCmn_TreBoxCtrl;
class scr_03_96_StgPlacementObjMng;
class scr_03_96_StgPlacementObjInfoI;
class scr_03_00_FieldCmn_CatCtrl;
class scr_03_00_FieldSpriteLoader;
class scr_03_00_FieldSpriteManager;
class scr_03_00_FieldAudioClipLoader;

class scr_03_96_StageManagerCtrl : public engine::Component {
 public:
  enum class eLOAD_PROC_STATE : int { NONE = 0, LOADING = 1, COMPLETE = 2, nMAX = 3 };
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  using eFieldStageID = scr_03_91_FieldManagerCtrl_eFieldStageID;
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using LoadProgComp = std::function<void()>;

  // One object of the stage scene with its path from the scene root and the kind of the
  // root it lies under.
  struct stStageObjectI {
    enum class eOBJ_TYPE : int { NONE = -1, OBJ = 0, QUE = 1, TRE_BOX = 2, CAT = 3, MAP_SEQ = 4, BG = 5, nMAX = 6 };
    engine::Ref<engine::Node> m_pNode;
    std::string m_strFullPath;
    eOBJ_TYPE m_eObjType = eOBJ_TYPE::NONE;
  };
  using eOBJ_TYPE = stStageObjectI::eOBJ_TYPE;
  // The root names of the kinds, by kind.
  static constexpr std::array<const char*, 6> ArrayStageObjectTypeKeywords = {"Obj",         "Question", "TreBox",
                                                                               "Cat",         "MapSequence", "BG"};
  // A root's kind: its exact keyword, else CAT for a name beginning with "Cat", else NONE.
  static eOBJ_TYPE RootObjectType(const std::string& name);

  using PlaceUpdates = std::vector<scr_03_91_StgPlaceObjUpdateInfoI>;
  // The stage record's own entries, shared with its saved values: read only.
  using PzlRecords = std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>>;
  // Starts the stage's load task (LOADING until it completes).
  void LoadProcess(PlaceUpdates aryProgPlaceObjInfos,
                   PzlRecords aryPzlSaveDatas,
                   LoadProgComp fpLoadProgComp);
  void LoadProcessExStage(PlaceUpdates aryProgPlaceObjInfos,
                          LoadProgComp fpLoadProgComp);
  // Applies saved changes by path, one record after another; ends at once without any.
  // The list is shared, not copied.
  engine::Task PlaceObjUpdate(std::shared_ptr<const PlaceUpdates> aryPlaceObjUpdateInfos);

  // Each frame: every loader's step, then the cat unless the field is paused.
  virtual void CallUpdate(float deltaTime);
  // Animators under the stage's roots to speed 0 and playing particle systems paused,
  // both remembered; the cat and every map director paused.
  virtual void ReqPause();
  // The remembered animators to speed 1 (not their former speed), the remembered
  // particle systems played, the cat released, the map directors resumed.
  virtual void ReqReleasePause();
  void CallOnUnload() {}

  std::vector<engine::Node*> GetRootObjs() const;
  // Lists a root's subtree in m_lstAllStgObjI, inactive objects included; below a CAT
  // root only its direct children, below an OBJ or QUE object tagged
  // "Field_SaveObjTop" nothing. Siblings of one name under a classified root are reported,
  // since saved changes find them by path and so only ever reach the first.
  void ClassifyStageObjects(engine::Node* root);
  // The on-load placement, taken once per load before saved changes are applied.
  void CollectPlacementObjectsInfo_OnLoad();
  // One placement entry per listed object of a kind OBJ to BG that still exists.
  void CollectPlacementObjectInfo_Sub(scr_03_96_StgPlacementObjMng& mng) const;
  std::shared_ptr<scr_03_96_StgPlacementObjMng> GetPlaceObjeMng_OnLoad() const { return m_pOnLoadPlaceObjMng; }
  engine::Node* GetPlayerStartTransform() const { return PlayerStartTransform.Get(); }
  engine::Node* GetStageMovTransform(int idx) const;
  std::shared_ptr<scr_03_96_StgPlacementObjMng> GetPlaceObjeMng_ThisTime() const;
  std::shared_ptr<engine::render::Sprite> GetCharNotDoorOpenSprite() const { return CharNotDoorOpenBalloonSprite; }
  eFieldStageID GetStageNo() const { return Stage; }
  eSUB_STAGE GetSubStageNo() const { return SubStage; }
  void SetCharaTrans(engine::Node* charaplace) { PlayerStartTransform = charaplace; }
  const std::shared_ptr<engine::audio::Clip>& GetBgmClip() const { return BGMAudioClip; }
  const std::shared_ptr<engine::audio::Clip>& GetBgmEnvClip() const { return BGMEnvAudioClip; }
  void SetBgmClip(std::shared_ptr<engine::audio::Clip> audioClip) { BGMAudioClip = std::move(audioClip); }
  void SetBgmEnvClip(std::shared_ptr<engine::audio::Clip> audioClip) { BGMEnvAudioClip = std::move(audioClip); }
  void ResetBgmClip() { BGMAudioClip = nullptr; }
  void ResetBgmEnvClip() { BGMEnvAudioClip = nullptr; }
  const std::vector<engine::Ref<scr_03_92_FieldCharFootStepEffCtrl>>& GetFootStepEffList() const {
    return PlayerFootStepEffList;
  }
  engine::Node* GetDoorOpenSeqObj() const { return DoorOpenSequenceObject.Get(); }
  float GetRarePigArriveRatio() const { return RarePigmentArriveRatio; }
  bool GetIsExitStageStopBGM() const { return is_ExitStage_StopBGM; }
  bool GetIsExitStageStopBGMEnv() const { return is_ExitStage_BGMEnv; }
  // The stage art; none (or an empty slot) when the stage has none.
  std::shared_ptr<engine::render::Material> GetCatMaterial() const;
  std::shared_ptr<engine::render::Sprite> GetTreBoxBGSprite() const;
  std::shared_ptr<engine::render::Sprite> GetGetTreSprite() const;
  std::shared_ptr<engine::render::Sprite> GetPaintSprite(int idx) const;
  std::shared_ptr<engine::render::Material> GetPaintMaterial(int idx) const;
  std::shared_ptr<engine::render::Material> GetTreBoxMaterial(int idx) const;
  std::vector<std::shared_ptr<engine::render::Sprite>> GetTresureBoxLockOpenSprite_InBln() const;
  std::shared_ptr<engine::render::Sprite> GetTresureBoxLockOpenSprite_InBln(int idx) const;

  // Set in the stage scene.
  eFieldStageID Stage = eFieldStageID::_01;
  eSUB_STAGE SubStage = eSUB_STAGE::_00;
  engine::Ref<engine::Node> PlayerStartTransform;
  std::vector<engine::Ref<engine::Node>> ArrayPlayerMoveStageTransform;
  std::vector<engine::Ref<scr_03_92_FieldCharFootStepEffCtrl>> PlayerFootStepEffList;
  bool is_ExitStage_StopBGM = false;
  bool is_ExitStage_BGMEnv = false;
  std::vector<MAIN_Q_TYPE> ArrayRecommendMainQueType = std::vector<MAIN_Q_TYPE>(5, MAIN_Q_TYPE::NONE);
  std::shared_ptr<engine::audio::Clip> BGMAudioClip;
  std::shared_ptr<engine::audio::Clip> BGMEnvAudioClip;
  std::shared_ptr<engine::audio::MixerGroup> AudioMixerGrp;
  float RarePigmentArriveRatio = 5.0f;
  std::vector<engine::Ref<engine::timeline::Director>> ArrayMapObjectPlayables;
  std::shared_ptr<engine::render::Sprite> CharNotDoorOpenBalloonSprite;
  // May be empty; its end-of-load action runs once per load.
  engine::Ref<scr_03_96_StageLoadProgAddProc_BaseCtrl> AddProcLoadProgress;
  engine::Ref<engine::Node> DoorOpenSequenceObject;
  engine::Ref<scr_03_96_StageInfoCtrl> StageCommonInfo;
  std::vector<int> ArrayCatIdolingMotionRatio;

  // At run time.
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_96_StageItemSprListCtrl> m_pItemSprListCtrl;
  engine::Ref<scr_03_00_FieldCmn_CatCtrl> m_pCatCtrl;
  engine::Ref<scr_03_00_FieldCmn_TreBoxCtrl> m_pTreBoxCtrl;
  std::vector<engine::Ref<engine::anim::Animator>> m_lstAnimators;
  std::vector<engine::Ref<engine::fx::Particles>> m_lstParticles;
  eLOAD_PROC_STATE m_eLoadProcState = eLOAD_PROC_STATE::NONE;
  LoadProgComp m_fpLoadProgComp;
  std::vector<engine::Ref<scr_03_00_FieldSpriteLoader>> m_lstSprLoaders;
  std::vector<engine::Ref<scr_03_00_FieldAudioClipLoader>> m_lstAudioClipLoaders;
  // Storage of the per-frame copies of the two lists above.
  std::vector<engine::Ref<scr_03_00_FieldSpriteLoader>> m_lstSprLoadersWalk;
  std::vector<engine::Ref<scr_03_00_FieldAudioClipLoader>> m_lstAudioClipLoadersWalk;
  // The sprite loaders as last found with nothing to step (each a plain loader, none
  // LOADING) and the loads started by then: while both stay, the walk is skipped.
  std::vector<engine::Ref<scr_03_00_FieldSpriteLoader>> m_lstSprLoadersQuiet;
  uint64_t m_uSprLoadsQuietAt = 0;
  bool m_bSprLoadersQuiet = false;
  std::shared_ptr<scr_03_96_StgPlacementObjMng> m_pOnLoadPlaceObjMng;
  std::vector<engine::Ref<scr_03_95_PzlAddProcBaseCtrl>> m_lstPzlAddProcs;
  std::vector<stStageObjectI> m_lstAllStgObjI;

 protected:
  void OnCreate() override;
  // The item sprite list, the puzzles gathered and initialised, an empty art holder when
  // none is set, an active "Dummy_Chara" switched off, the rare-pigment ratio 5.
  void OnStart() override;

 private:
  // Load step 1: the hint's question number (field stages), the cat, the treasure box and
  // (field stages) the treasure-box manager get the stage art.
  void StageInitCatAndBox(bool bIsFieldStage);
  // Load steps 2 and 3: a root's loaders, inactive included; every loader asked to load.
  void CollectLoaders(engine::Node* root);
  void StepSprLoaders();
  void ReqLoadLoaders();
  bool IsSprLoadersLoading() const;
  bool IsAudioClipLoadersLoading() const;
  engine::Task LoadProcessTask(PlaceUpdates aryProgPlaceObjInfos,
                               PzlRecords aryPzlSaveDatas);
  engine::Task LoadProcessExStageTask(PlaceUpdates aryProgPlaceObjInfos);
  // Steps 1 to 5.1 with their waits, shared by both tasks.
  engine::Task LoadSteps(PlaceUpdates aryProgPlaceObjInfos,
                         bool bIsFieldStage);
  void ClassifyAllRoots();
  // The replay's object by saved path: from the object list, else by path search.
  // `cursor` follows the list from one record to the next (records keep its order).
  engine::Node* FindReplayObject(const std::string& path, size_t& cursor, std::vector<engine::Node*>& roots,
                                 bool& rootsTaken);
  // Past the list's window: the map, else a search from the roots (taken once).
  engine::Node* SearchReplayObject(const std::string& path, std::vector<engine::Node*>& roots, bool& rootsTaken);
  void BuildObjByPath();
  // The replay's walk: each record's values on its object.
  void ApplyPlaceObjUpdates(const PlaceUpdates& records,
                            const scr_03_00_FieldSpriteManager* sprites);
  // Listed objects by path, without root paths and without paths listed twice or below
  // one listed twice (those are searched, which finds the first of a name as saving did).
  std::unordered_map<std::string, engine::Ref<engine::Node>> m_mapObjByPath;
  // Per listed object, in list order: its path (in m_strReplayPaths, one block the replay
  // reads in order) and its node when the map holds it, else null.
  struct stReplayEntryI {
    uint32_t m_uPathAt = 0;
    uint32_t m_uPathLen = 0;
    engine::Ref<engine::Node> m_pNode;
  };
  std::vector<stReplayEntryI> m_aryReplayEntries;
  std::string m_strReplayPaths;
  bool m_bObjByPathDirty = true;
  // The entries of the listed objects, into `block` (its entries reused where it has them).
  void FillPlacementBlock(std::vector<scr_03_96_StgPlacementObjInfoI>& block) const;
  // The last current placement and its entries, refilled by the next one once nobody
  // else holds them.
  mutable std::shared_ptr<scr_03_96_StgPlacementObjMng> m_pThisTimePlaceObjMng;
  mutable std::shared_ptr<std::vector<scr_03_96_StgPlacementObjInfoI>> m_pThisTimePlaceObjBlock;
  void TakeOnLoadSnapshot();
  void CompleteLoad();
  void RunLoadProgAddProc();
};

#pragma once
// The hub of a field stage. One instance lives in the scene "03_91_FieldMain" while the
// field is loaded, reachable through m_pRefAcc. It makes and owns the field's
// sub-managers and drives them once per frame in a fixed order (its own per-frame call,
// at execution priority -100), pauses and releases the whole field, measures the stage's
// play time and answers the queries of field components, tracks, hints and the menu bar.
// Its static queries answer neutrally while no field is loaded.
//   scr_03_91_FieldManagerCtrl.cpp          construction, creation and start
//   scr_03_91_FieldManagerCtrl_Frame.cpp    the per-frame order and the play time
//   scr_03_91_FieldManagerCtrl_Pause.cpp    pause, release, application pause
//   scr_03_91_FieldManagerCtrl_Queries.cpp  busy test, touch, character and UI queries
//   scr_03_91_FieldManagerCtrl_Hints.cpp    hint queries and view counts
//   scr_03_91_FieldManagerCtrl_Requests.cpp sequence requests forwarded to the queue
//   scr_03_91_FieldManagerCtrl_Stage.cpp    stage tables, boot entry and scene unload
//   scr_03_91_FieldManagerCtrl_Switch.cpp   the sub-stage switch: fade-out, tear-down, gate, scenes
//   scr_03_91_FieldManagerCtrl_StageStart.cpp the stage start and its fade-in
//   scr_03_91_FieldManagerCtrl_StageEvent.cpp the story event in front of a sub-stage
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "field/core/scr_03_91_FieldStageTables.h"
#include "framework/zorvFadeControl.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Task.h"
#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "system/scr_10_00_InterstatialControl.h"

namespace engine {
class TextAsset;
namespace render {
class Sprite;
}
}  // namespace engine
class scr_03_00_FieldAudioClipManager;
class scr_03_00_FieldCmn_TreBoxMngCtrl;
class scr_03_00_FieldCmn_UIExMngCtrl;
class scr_03_00_FieldSpriteManager;
class scr_03_06_PhantomForestMng;
class scr_03_07_Que01_PotMng;
class scr_03_91_FieldActionIconManager;
class scr_03_91_FieldAnalogCursorManager;
class scr_03_91_FieldCharMoveManagerCtrl;
class scr_03_91_FieldEvSeqManagerCtrl;
class scr_03_91_FieldItemMngCtrl;
class scr_03_91_FieldLoadScnMngCtrl;
class scr_03_91_FieldLoadStgScnMngCtrl;
class scr_03_91_FieldPaintMngCtrl;
class scr_03_91_FieldPigmentManagerCtrl;
class scr_03_91_FieldPigmentReplaceMangerCtrl;
class scr_03_91_FieldQueStepMngCtrl;
class scr_03_91_FieldSaveDataMngCtrl;
class scr_03_91_FieldSoundMngCtrl;
class scr_03_91_FieldTchEvManagerCtrl;
class scr_03_91_FieldTouchManagerCtrl;
class scr_03_92_FieldCharaCtrl;
class scr_03_93_FieldCameraCtrl;
class scr_03_95_TEC_ActionIconCtrl;
class scr_03_95_TouchEventBaseCtrl;
class scr_03_96_StageEventCtrl;
class scr_03_96_StageManagerCtrl;

class scr_03_91_FieldManagerCtrl : public engine::Component {
 public:
  static constexpr float LOAD_STAGE_SCN_FADE_SEC = 0.2f;
  static constexpr int _MAIN_STEP_MAX = 32;
  static constexpr int _SUB_STEP_MAX = 32;
  static constexpr float MEASURE_PLAY_TIME_MAX = 36000.0f;
  static constexpr int kHintQuests = 5;

  // One type with analytics' spelling of the same enumerations.
  using eFieldStageID = scr_03_91_FieldManagerCtrl_eFieldStageID;
  using eFieldExStageID = scr_03_91_FieldManagerCtrl_eFieldExStageID;
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  enum class eBOOT_ActIcn_MOVE_TYPE : int {
    BootActIcn_CharMOVE = 0, BootActIcn_NONE = 1, BootActIcn_CharNOT_MOVE = 2, BootActIcn_CharFadeJUMP = 3, nMAX = 4,
  };
  enum class eOBJECT_TOUCH_TYPE : int { ObjectTch_ChkAndMove = 0, ObjectTch_MOVE = 1, ObjectTch_NONE = 2, nMAX = 3 };
  enum class eITEM_STORE_TYPE : int { RIGHT_INSERT = 0, RIGHT_ADD = 1, LEFT_INSERT = 2, nMAX = 3 };

  // The hint queries' answer; {9, 10, 0, 0, 0} when there is nothing to tell.
  struct st_NeedHitInfoI {
    int m_eStgId = 9;        // scr_GameDataInfo::eFieldSTAGE 0..8; 9 none
    int m_eSubStageID = 10;  // eSUB_STAGE 0..9; 10 none
    int32_t m_iQueNo = 0;
    int32_t m_iQueStep = 0;
    int32_t m_iQueSubStep = 0;
    bool operator==(const st_NeedHitInfoI&) const = default;
  };

  using SeqCallback = std::function<void()>;
  using EventSlots = fieldtables::EventSlots;

  scr_03_91_FieldManagerCtrl();
  ~scr_03_91_FieldManagerCtrl() override;

  // --- the stage tables (scr_03_91_FieldManagerCtrl_Stage.cpp) ---
  static const fieldtables::StageRows& ArrayStageScnInfoList() { return fieldtables::StageScnInfoList(); }
  static const fieldtables::StageRows& ArrayExStageScnInfoList() { return fieldtables::ExStageScnInfoList(); }
  // A stage id of 10 or more is reset to 0 first; the scene of the stage's first row.
  std::string GetStageStartSceneName();
  // The first extra-stage row's scene; none for a stage without extra stages.
  std::optional<std::string> GetExStageStartSceneName() const;
  // The story event of a sub-stage, or null (also outside the slot lists).
  std::shared_ptr<scr_03_91_FieldStageEventInfo> GetStageEventInfo(int stageId, int subStage) const;
  // Entry from the field boot; the stage scenes load from here (stage switching).
  void BootStageScene(eFieldStageID stgID, eFieldExStageID exStageID);
  // The shutdown's unload of the field scenes; clears m_pRefAcc, also without a hub.
  static void UnLoadFieldScenes();
  // Boot of a normal stage (restoring the record when asked and it is in progress) and
  // of an extra stage; both load their first sub-stage under the caller's fade.
  void BootStageScene(const std::string& strScnName) { BootStageScene(strScnName, true); }
  void BootStageScene(const std::string& strScnName, bool bLoadSaveData);
  void BootExStageScene();
  void BootExStageScene(const std::string& strScnName);

  // --- stage switching (scr_03_91_FieldManagerCtrl_Switch.cpp and the two beside it) ---
  using eFadeEvent = zorvFadeControl::eFadeEvent;
  using FadeHandler = void (scr_03_91_FieldManagerCtrl::*)(zorvFadeControl*, eFadeEvent);
  // Switches to a sub-stage of the current stage (an extra stage goes to its own
  // switch). Fade times in seconds; a negative one means the hub makes no fade of its
  // own. Refused with a Warning while a switch runs.
  void LoadStageScene(eSUB_STAGE eSubStageIdx, int transformIdx, float fadeOutTime, float fadeInTime,
                      engine::Color fadeCol, bool bIsEnvFadeOut, bool isLoadedSaveData, bool bIsNeedInterstatial);
  void LoadExStageScene(eSUB_STAGE eSubStageIdx, int transformIdx, float fadeOutTime, float fadeInTime,
                        engine::Color fadeCol, bool bIsEnvFadeOut);
  // The story event has finished or was skipped.
  void LoadStageScene_StageEventCompCB();
  // Starts the stage when it has loaded, no story event is in front and it has not started.
  void CallOnStageStart();
  // The loaded extra-stage scene shows the objects of the current extra stage.
  void RefUseObjectExStage();
  // The character wears the save owner's costume (model 0 without an owner).
  void UpdateCharModel();
  // From a switch's fade-out to the end of its fade-in.
  bool IsSwitchingStage() const { return m_bIsSwitchingStage; }
  void LoadStageScene_FadeCtrlCB(zorvFadeControl* fade, eFadeEvent e);
  void LoadStageEventScene_FadeCtrlCB(zorvFadeControl* fade, eFadeEvent e);
  void LoadStageScene_StageEventCompFadeCtrlCB(zorvFadeControl* fade, eFadeEvent e);
  void LoadStageScene_LoadProgressCompCB();
  void LoadStageScene_LoadExStageCompCB();
  void LoadStageScene_InterstartialEndEventFunc(scr_10_00_InterstatialControl::eRESULT result);

  // --- creation ---
  // A new object named strName beside the hub (or among its scene's roots when the hub
  // is a root), with a new T on it.
  template <typename T>
  engine::Ref<T> CreateManager(const std::string& strName);

  // --- pause and frame control (scr_03_91_FieldManagerCtrl_Pause.cpp) ---
  static void SetPause(bool bFLAG);
  void ReqPause();
  void ReqReleasePause();
  static void CallOnApplicationPause(bool pause);
  void ReqCharMovePause() { m_bCharMovePause = true; }
  void ReqCharMovePlay() { m_bCharMovePause = false; }
  void SetUIEnableCtrl(bool bFLAG);

  // --- play time ---
  void StartMeasurePlayTime() { b_isMeasurePlayTime = true; }
  void StopMeasurePlayTime() { b_isMeasurePlayTime = false; }
  bool IsMeasurePlayTime() const { return b_isMeasurePlayTime; }
  void SetPlayTime(float time) { m_fTotalPlayTime = time; }
  float GetPlayTime() const { return m_fTotalPlayTime; }

  // --- ending a stage (scr_03_91_FieldManagerCtrl_Clear.cpp) ---
  void CallClearStage();
  void CallClearExStage();
  void CallClearExStage_FadeEventCallBack(zorvFadeControl* fade, zorvFadeControl::eFadeEvent eEvent);
  static void _BackEndAccessStageResultCallBackFunc(int _result);

  // --- sequence requests, forwarded to the queue (scr_03_91_FieldManagerCtrl_Requests.cpp) ---
  void ReqBootTouchEvent_CallSeq(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, SeqCallback fpStart,
                                 SeqCallback fpUpdate, SeqCallback fpComplete, bool bIsBootFrmBootAICtrl);
  void ReqBootTouchEvent_CallSeq(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, SeqCallback fpStart,
                                 SeqCallback fpUpdate, SeqCallback fpComplete);
  void StopPlaySequence(engine::Node* seqObj);
  void StopPlaySequence();
  bool IsPlaySequence(const engine::Node* seqObj) const;
  bool IsPlaySequence(const std::string& seqObjName) const;
  bool IsSequenceWaitTchEv() const;
  bool IsSequenceCancelTchEv() const;
  scr_03_95_TouchEventBaseCtrl* GetNowPlayTchEvCtrl(const engine::Node* seqObj) const;
  void ReqPostCancelTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, engine::Node* seqObject);
  void ReqCharLookAtInSeq(engine::Node* trans);
  void AddBootInSeqActIcnCtrl(scr_03_95_TEC_ActionIconCtrl* actIcnCtrl);
  int GetBootInSeqActIcnCtrlCnt() const;
  // Forwards to the queue's ReqWaitTchEv, then points the cursor at a balloon.
  void ReqWaitTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, engine::Node* seqObject);

  // --- queries (scr_03_91_FieldManagerCtrl_Queries.cpp) ---
  // The field's one busy test.
  bool IsPlaySequence() const;
  static bool IsPlayFieldSequence();
  int GetTouchEvObjCnt() const;
  std::vector<engine::Ref<engine::Node>> GetTouchEvObjs() const;
  bool IsNotTouch_TouchEvent(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) const;
  engine::Vec2 GetCharScrnPos() const;
  template <typename MoveAtPos>
  void CharArriveAtReqPos(const MoveAtPos& /*moveAtPosI*/) {
    CharArriveAtReqPos();
  }
  void CharArriveAtReqPos();
  std::shared_ptr<engine::render::Sprite> GetItemUIImageSprite(int itemCode) const;
  void AnalogCursorEnable(scr_03_95_TouchEventBaseCtrl* tarCtrl, engine::Vec3 vPos);
  void AnalogCursorDisable();
  void SetPhtmFrstMng(scr_03_06_PhantomForestMng* _phtmFrstMng);
  void SetPotMng(scr_03_07_Que01_PotMng* _potMng);

  // --- hints (scr_03_91_FieldManagerCtrl_Hints.cpp) ---
  static st_NeedHitInfoI GetNeedHitInfo();
  static st_NeedHitInfoI GetHitInfo(int queType);
  static bool IsClearQue(int queType);
  static int GetClearQueStep(int queType);
  uint8_t _IsCheckHintViewCount(int _NazoCategoryId, int iMainStep, int iSubStep) const;
  void _SaveHintViewCount(int _NazoCategoryId, int iMainStep, int iSubStep, int iViewCount);

  // --- fields, in the Part's order ---
  eFieldStageID m_eStageID = eFieldStageID::_nMAX;
  eSUB_STAGE m_eSubStageID = eSUB_STAGE::_00;
  eFieldExStageID m_eExStageID = eFieldExStageID::_NONE;
  engine::Ref<scr_03_96_StageManagerCtrl> m_pStageMngCtrl;
  engine::Ref<scr_03_96_StageEventCtrl> m_pStgEvMngCtrl;
  bool m_bIsPlayStagEventScn = false;
  bool m_bIsLoadStageScn = false;
  bool m_bIsCallStageStart = false;
  zorvFadeControl::CheckPtr m_pLoadScnFadeWaitCheckI;
  zorvFadeControl::CheckPtr m_pLoadScnFadeWaitCheckI_Interstartial;
  int m_iStgMovTransIdx = -1;
  bool m_bIsFadeOutComp = false;
  float m_fFadeTime = 0.0f;
  float m_fFadeOutTime = -1.0f;
  float m_fFadeInTime = -1.0f;
  bool m_bIsNeedInterstatial = false;
  EventSlots ArrayStageEventScnInfoList;
  bool m_bClearExStage = false;
  bool m_IsShowDialog = false;
  std::shared_ptr<scr_03_91_FieldCharMoveManagerCtrl> CharMoveMngCtrl;
  std::shared_ptr<scr_03_91_FieldSoundMngCtrl> SoundMngCtrl;
  std::shared_ptr<scr_03_91_FieldEvSeqManagerCtrl> EventSequenceMngCtrl;
  std::shared_ptr<scr_03_91_FieldPigmentReplaceMangerCtrl> PigmentReplaceMngCtrl;
  std::shared_ptr<scr_03_91_FieldAnalogCursorManager> AnalogCurMngCtrl;
  std::shared_ptr<engine::TextAsset> SpriteListFile;
  std::shared_ptr<engine::TextAsset> ItemCodeListFile;
  std::shared_ptr<engine::TextAsset> QueClearStepListFile;
  std::shared_ptr<engine::TextAsset> StageAssetBundleList;
  float EvectSkipSec = 1.0f;
  inline static engine::Ref<scr_03_91_FieldManagerCtrl> m_pRefAcc;
  engine::Ref<scr_03_91_FieldLoadScnMngCtrl> m_pLoadScnMngCtrl;
  engine::Ref<scr_03_91_FieldLoadStgScnMngCtrl> m_pLoadStgScnMngCtrl;
  engine::Ref<scr_03_00_FieldSpriteManager> m_pSpriteMngCtrl;
  engine::Ref<scr_03_00_FieldAudioClipManager> m_pAudioClipMngCtrl;
  engine::Ref<scr_03_00_FieldCmn_UIExMngCtrl> m_pUIMngCtrl;
  engine::Ref<scr_03_91_FieldItemMngCtrl> m_pItemMngCtrl;
  engine::Ref<scr_03_91_FieldPaintMngCtrl> m_pPaintMngCtrl;
  std::shared_ptr<scr_03_91_FieldPigmentManagerCtrl> m_pPigMngCtrl;
  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> m_pTreBoxMngCtrl;
  engine::Ref<scr_03_91_FieldActionIconManager> m_pActIcnMngCtrl;
  std::shared_ptr<scr_03_91_FieldQueStepMngCtrl> m_pQueStepMngCtrl;
  std::shared_ptr<scr_03_91_FieldSaveDataMngCtrl> m_pSaveDataMngCtrl;
  // The one end-of-frame wait that field tasks yield (co_await m_waitForEndOfFrame).
  engine::EndOfFrame m_waitForEndOfFrame;
  engine::Ref<scr_03_06_PhantomForestMng> m_pStg06_phtmFrstMng;
  engine::Ref<scr_03_07_Que01_PotMng> m_pStg07_potMng;
  bool m_IsShowInterstartial = false;
  bool b_isMeasurePlayTime = false;
  float m_fTotalPlayTime = 0.0f;
  eBOOT_ActIcn_MOVE_TYPE m_eBootActIcnMoveType = eBOOT_ActIcn_MOVE_TYPE::BootActIcn_NONE;
  eOBJECT_TOUCH_TYPE m_eObjectTchType = eOBJECT_TOUCH_TYPE::ObjectTch_MOVE;
  eITEM_STORE_TYPE m_eStoreItemType = eITEM_STORE_TYPE::LEFT_INSERT;
  // View counts by quest, main step and sub step; zero with each new hub.
  std::array<std::array<std::array<uint8_t, _SUB_STEP_MAX>, _MAIN_STEP_MAX>, kHintQuests> m_HintSaveInfo{};
  engine::Ref<scr_03_92_FieldCharaCtrl> m_pCharCtrl;
  bool m_bCharMovePause = false;
  // A tap's walk that began as a sequence was requested and is still under way.
  bool m_bSeqTapWalk = false;
  engine::Ref<scr_03_93_FieldCameraCtrl> m_pCameraCtrl;
  bool m_bReqPauseFlag = false;
  bool m_bPauseFlag = false;
  // The application is in the background. The frame in which that notice arrives still
  // runs; its pause reconciliation waits for the return.
  bool m_bAppAway = false;
  std::shared_ptr<scr_03_91_FieldTouchManagerCtrl> m_pTchMngCtrl;
  std::shared_ptr<scr_03_91_FieldTchEvManagerCtrl> m_pTchEvMngCtrl;
  // The in-progress mark of the stage's record as the boot read it (before the start
  // save marks it), for the start analytics' continue value.
  bool m_bBootRecordWasPlaying = false;
  bool m_bIsSwitchingStage = false;

  int ExecutionPriority() const override { return -100; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  // m_bPauseFlag, then the UI, character, respawn, queue, stage, treasure box and sound.
  void ApplyPause(bool pause);
  // Per-frame steps that only run while a stage manager is present.
  void StepStage(float dt);
  void ApplyMoveTarget();
  // The walk of a tap on a sequence event: ends when it arrives, the sequence moves the
  // character or the movement is paused.
  void FollowSeqTapWalk(scr_03_92_FieldCharaCtrl& chara);
  void StepPlayTime(float dt);
  // The three lookups into the boot's scenes (character, field UI, treasure-box manager).
  void FindBootSceneObjects();
  // The stage-6 / stage-7 gimmick flag of the busy test.
  bool IsGimmickBusy() const;

  // The switch's parameters stored, its three flags cleared, its line traced.
  void BeginSwitch(const st_03_91_FieldStageScnInfo& row, eSUB_STAGE sub, int transformIdx, float fadeOutTime,
                   float fadeInTime);
  // The switch's tasks, in the order they run.
  engine::Task LoadStageScene_SubStage(st_03_91_FieldStageScnInfo row, engine::Color fadeCol, bool bIsEnvFadeOut);
  engine::Task LoadStageScene_FadeOut(engine::Color fadeCol, FadeHandler handler, bool bIsEnvFadeOut);
  engine::Task LoadStageScene_UnloadBefStgScn();
  void LoadStageScene_ReqCallInterstatial();
  engine::Task LoadStageScene_LoadScns(st_03_91_FieldStageScnInfo row);
  engine::Task LoadStageScene_LoadStgEvScn(std::shared_ptr<scr_03_91_FieldStageEventInfo> ev,
                                           st_03_91_FieldStageScnInfo row, engine::Color fadeCol, bool bIsEnvFadeOut);
  engine::Task LoadExStageScene_Sub(st_03_91_FieldStageScnInfo row, engine::Color fadeCol, bool bIsEnvFadeOut);
  engine::Task CallOnStageStart_Sub(bool bIsSave);
  void CallOnStageStart_ReplaceChar();
  void CallOnStageStart_FadeIn();
  void SendStageStartAnalytics();
  // The loaded stage scene's stage manager and camera into the hub; the queue and the
  // quest manager are told.
  void TakeLoadedStage(bool bRaiseSubStageMax);
  // A new fade for the switch with both wait checks, cleared.
  zorvFadeControl* MakeSwitchFade(engine::Color col, FadeHandler handler);
  // The caller's fade over a boot: the tutorial's loading screen, else the world map's.
  static void ReleaseBootFade();
  // The stage has started: moves are processed again and the switch is over.
  void MarkStageStarted();
  // The row of the sub-stage being switched to or shown (the extra-stage table's on an
  // extra stage); null outside the tables.
  const st_03_91_FieldStageScnInfo* CurrentRow() const;
  // Both fade times are set: the switch makes its own fade.
  bool HasOwnFade() const { return m_fFadeOutTime >= 0.0f && m_fFadeInTime >= 0.0f; }
  // The story event of the running switch, from its load to its scene's unload.
  std::shared_ptr<scr_03_91_FieldStageEventInfo> m_pPlayStageEvent;
  // The start task of this switch has been started (the story event and the load both
  // ask for it).
  bool m_bIsStageStartRun = false;
 private:
  // The clear's music stop and character clear, and the reset of the record in use.
  void StopAndPlayClear();
  void ResetStageRecord();
};

template <typename T>
engine::Ref<T> scr_03_91_FieldManagerCtrl::CreateManager(const std::string& strName) {
  engine::Node* self = node();
  if (!self) return nullptr;
  engine::Node* n = self->Parent() ? engine::Node::Create(strName, self->Parent())
                                   : engine::Node::CreateIn(self->GetScene(), strName);
  return n ? n->Add<T>() : nullptr;
}

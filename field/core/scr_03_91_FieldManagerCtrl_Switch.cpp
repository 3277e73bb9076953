// The sub-stage switch: the two requests, the fade-out, the tear-down of the old
// sub-stage, the interstitial gate, the scene load and the hand-over to the stage
// manager's load procedure. Every wait is one frame of the task.
#include <fmt/format.h>

#include "data/AssetBundleManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Hub = scr_03_91_FieldManagerCtrl;
using Links = scr_00_00_SystemBaseLinks;

namespace {
// True for stage ids 0 to 8; -1 and 9 both fail. It decides whether story events, pigment counts
// and stage records take part in a switch.
bool IsFieldStage(Hub::eFieldStageID s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) <= 8; }

// A switch asked while another runs would tear down a sub-stage that is still loading.
bool RefuseWhileSwitching(const Hub& hub) {
  // A refused request is dropped, not queued, so the caller has to ask again once MarkStageStarted
  // has ended the running switch.
  if (!hub.IsSwitchingStage()) return false;
  engine::Log::Warning("field switch refused: a stage switch is still running");
  fieldcore::Trace("switch refused");
  return true;
}
}  // namespace

// Picks the table by the extra-stage id and the row by the hub's current ids, so during a switch
// it already gives the new sub-stage, which BeginSwitch stores before the task starts. Callers
// must allow for a null row.
const st_03_91_FieldStageScnInfo* Hub::CurrentRow() const {
  const auto& table = m_eExStageID == eFieldExStageID::_NONE ? ArrayStageScnInfoList() : ArrayExStageScnInfoList();
  return fieldtables::Row(table, static_cast<int>(m_eStageID), static_cast<int>(m_eSubStageID));
}

// Stores what the tasks read later and resets the start flags. It has to run before StartTask:
// with m_bIsLoadStageScn false, CallOnStageStart returns at once until the new load has reported
// completion.
void Hub::BeginSwitch(const st_03_91_FieldStageScnInfo& row, eSUB_STAGE sub, int transformIdx, float fadeOutTime,
                      float fadeInTime) {
  m_bIsSwitchingStage = true;
  m_eSubStageID = sub;
  m_iStgMovTransIdx = transformIdx;
  m_fFadeOutTime = fadeOutTime;
  m_fFadeInTime = fadeInTime;
  m_bIsPlayStagEventScn = false;
  m_bIsLoadStageScn = false;
  m_bIsCallStageStart = false;
  m_bIsStageStartRun = false;
  fieldcore::Trace(fmt::format("stage load {} sub {} arrival {}", row.m_strStageScnName, static_cast<int>(sub),
                               transformIdx));
}

// Checks the request, settles the state and starts one of two tasks; the loading itself goes on
// over later frames. The row is looked up before BeginSwitch, so an unknown sub-stage leaves the
// current state as it was.
void Hub::LoadStageScene(eSUB_STAGE eSubStageIdx, int transformIdx, float fadeOutTime, float fadeInTime,
                         engine::Color fadeCol, bool bIsEnvFadeOut, bool isLoadedSaveData, bool bIsNeedInterstatial) {
  if (RefuseWhileSwitching(*this)) return;
  // 1.
  if (m_eExStageID != eFieldExStageID::_NONE) {
    // The switching flag is not yet set here, so the same refusal test inside LoadExStageScene
    // lets this call through.
    LoadExStageScene(eSubStageIdx, transformIdx, fadeOutTime, fadeInTime, fadeCol, bIsEnvFadeOut);
    return;
  }
  const int stage = static_cast<int>(m_eStageID);
  const st_03_91_FieldStageScnInfo* row = fieldtables::Row(ArrayStageScnInfoList(), stage, static_cast<int>(eSubStageIdx));
  if (!row) {
    engine::Log::Error("field stage {} has no sub-stage {}", stage, static_cast<int>(eSubStageIdx));
    return;
  }
  // 2.
  BeginSwitch(*row, eSubStageIdx, transformIdx, fadeOutTime, fadeInTime);
  // Kept in a member because the task reads it only after the fade-out and the tear-down, when
  // this call has long returned.
  m_bIsNeedInterstatial = bIsNeedInterstatial;
  m_pStg06_phtmFrstMng = nullptr;
  m_pStg07_potMng = nullptr;
  // 3.
  std::shared_ptr<scr_03_91_FieldStageEventInfo> ev;
  // A start from loaded save data passes over the story event, as does a stage id outside 0 to 8;
  // ev then stays null and the sub-stage loads directly.
  if (IsFieldStage(m_eStageID) && !isLoadedSaveData) ev = GetStageEventInfo(stage, static_cast<int>(eSubStageIdx));
  // 4. Pigments still to be collected come back from the record's temporary counts.
  const auto& record = m_pSaveDataMngCtrl ? m_pSaveDataMngCtrl->m_pStgSaveData : nullptr;
  // Only kinds with a count of zero are filled. With counts 0 and 2 against recorded 3 and 5, the
  // first becomes 3 and the second stays 2.
  if (scr_GameDataInfo::refacc && IsFieldStage(m_eStageID) && m_pPigMngCtrl && record) {
    auto& got = m_pPigMngCtrl->m_aryGetPigs;
    for (size_t i = 0; i < got.size() && i < record->m_data_TempPigments.size(); ++i) {
      if (got[i] == 0) got[i] = record->m_data_TempPigments[i];
    }
    int normal = 0;
    // Kinds 0 to 7 add up to the normal total and kind 8 is the rare one. Both totals count
    // against the limits in ReplacePigmentSub, so pigments already collected reduce what can still
    // be placed.
    for (size_t i = 0; i < 8; ++i) normal += got[i];
    PigmentReplaceMngCtrl->m_NormalPigmentNum = normal;
    PigmentReplaceMngCtrl->m_RarePigmentNum = got[8];
  }
  // 5.
  if (ev) {
    // Set after BeginSwitch, which clears it, and before the task starts. While it is true,
    // LoadStageScene_SubStage leaves out its own fade and tear-down, and CallOnStageStart holds
    // the start back until the event has ended.
    m_bIsPlayStagEventScn = true;
    m_pPlayStageEvent = ev;
    StartTask(LoadStageScene_LoadStgEvScn(ev, *row, fadeCol, bIsEnvFadeOut));
  } else {
    StartTask(LoadStageScene_SubStage(*row, fadeCol, bIsEnvFadeOut));
  }
}

// Has no story event and takes no interstitial request. It tests for a running switch itself
// because it can also be called directly.
void Hub::LoadExStageScene(eSUB_STAGE eSubStageIdx, int transformIdx, float fadeOutTime, float fadeInTime,
                           engine::Color fadeCol, bool bIsEnvFadeOut) {
  if (RefuseWhileSwitching(*this)) return;
  const st_03_91_FieldStageScnInfo* row = fieldtables::Row(ArrayExStageScnInfoList(), static_cast<int>(m_eStageID),
                                                           static_cast<int>(eSubStageIdx));
  if (!row) {
    engine::Log::Error("field stage {} has no extra-stage sub-stage {}", static_cast<int>(m_eStageID),
                       static_cast<int>(eSubStageIdx));
    return;
  }
  BeginSwitch(*row, eSubStageIdx, transformIdx, fadeOutTime, fadeInTime);
  StartTask(LoadExStageScene_Sub(*row, fadeCol, bIsEnvFadeOut));
}

// The row is taken by value, so the coroutine keeps its own copy across the frames it waits.
engine::Task Hub::LoadStageScene_SubStage(st_03_91_FieldStageScnInfo row, engine::Color fadeCol, bool bIsEnvFadeOut) {
  // 1. Behind a story event the event's own fade has done these.
  if (!m_bIsPlayStagEventScn) {
    // The order matters: the old sub-stage is torn down behind the finished fade-out, and the ad
    // is asked for only after that.
    co_await LoadStageScene_FadeOut(fadeCol, &Hub::LoadStageScene_FadeCtrlCB, bIsEnvFadeOut);
    co_await LoadStageScene_UnloadBefStgScn();
    if (HasOwnFade()) LoadStageScene_ReqCallInterstatial();
  }
  // 2.
  co_await LoadStageScene_LoadScns(row);
  // 3.
  TakeLoadedStage(true);
  scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  if (!stage) {
    engine::Log::Error("field stage scene {} has no stage manager", row.m_strStageScnName);
    // Without this the flag would stay set after the failed load and RefuseWhileSwitching would
    // turn down later requests.
    m_bIsSwitchingStage = false;
    co_return;
  }
  // 4.
  std::vector<scr_03_91_StgPlaceObjUpdateInfoI> changes;
  std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>> puzzles;
  if (IsFieldStage(m_eStageID)) {
    // A negative arrival index means the start marker or, for -2, the recorded pose, while 0 and
    // above name a stage-move marker. For a negative index the field data is refreshed before the
    // two lists are fetched from it.
    if (m_iStgMovTransIdx < 0) m_pSaveDataMngCtrl->RefSaveFieldData();
    changes = m_pSaveDataMngCtrl->GetStagePlaceInfos(m_eSubStageID);
    puzzles = m_pSaveDataMngCtrl->GetStagePzlSaveData(m_eSubStageID);
  }
  // 5.
  engine::Ref<Hub> self(this);
  // The stage manager takes over both lists and reports back through the callback. The callback
  // holds a Ref and tests it, since the hub may be gone by the time loading completes.
  stage->LoadProcess(std::move(changes), std::move(puzzles), [self] {
    if (Hub* h = self.Get()) h->LoadStageScene_LoadProgressCompCB();
  });
}

// The extra-stage counterpart of LoadStageScene_SubStage. It fetches no puzzle data, leaves the
// highest reached sub-stage alone and ends in a callback that starts the stage without saving.
engine::Task Hub::LoadExStageScene_Sub(st_03_91_FieldStageScnInfo row, engine::Color fadeCol, bool bIsEnvFadeOut) {
  co_await LoadStageScene_FadeOut(fadeCol, &Hub::LoadStageScene_FadeCtrlCB, bIsEnvFadeOut);
  co_await LoadStageScene_UnloadBefStgScn();
  co_await LoadStageScene_LoadScns(row);
  // No interstitial on an extra stage: the gate only opens.
  m_bIsNeedInterstatial = false;
  // With the flag false this takes the skip branch, which still opens the check the fade-in waits
  // for.
  LoadStageScene_ReqCallInterstatial();
  TakeLoadedStage(false);
  scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  if (!stage) {
    engine::Log::Error("field extra-stage scene {} has no stage manager", row.m_strStageScnName);
    m_bIsSwitchingStage = false;
    co_return;
  }
  RefUseObjectExStage();
  if (IsFieldStage(m_eStageID) && m_iStgMovTransIdx < 0) m_pSaveDataMngCtrl->RefSaveFieldData();
  engine::Ref<Hub> self(this);
  stage->LoadProcessExStage(m_pSaveDataMngCtrl->GetStagePlaceInfos(m_eSubStageID), [self] {
    if (Hub* h = self.Get()) h->LoadStageScene_LoadExStageCompCB();
  });
}

// Builds a fade but does not start it; the caller kicks it with its own speeds. The fade-in waits
// for two checks: one is opened at the stage start, the other once the interstitial is over or
// skipped.
zorvFadeControl* Hub::MakeSwitchFade(engine::Color col, FadeHandler handler) {
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) return nullptr;
  engine::Ref<Hub> self(this);
  // The handler is a member pointer, so the story event and the plain switch share this setup and
  // differ only in how they react to the fade's events.
  fade->m_FadeControlEventHandler += [self, handler](zorvFadeControl* f, eFadeEvent e) {
    if (Hub* h = self.Get()) (h->*handler)(f, e);
  };
  fade->_SetFadeColor(col);
  fade->_AddInWaitCheckI(m_pLoadScnFadeWaitCheckI, true);
  fade->_AddInWaitCheckI(m_pLoadScnFadeWaitCheckI_Interstartial, true);
  return fade;
}

engine::Task Hub::LoadStageScene_FadeOut(engine::Color fadeCol, FadeHandler handler, bool bIsEnvFadeOut) {
  // 1.
  m_bIsFadeOutComp = false;
  m_fFadeTime = 0.0f;
  // 2.
  if (!HasOwnFade()) {
    // Under the caller's fade there is nothing to wait for, so the foot effects go at once and the
    // task carries on.
    if (scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get()) chara->DestroyFootEff();
    co_return;
  }
  // 3. Per-frame speeds.
  if (zorvFadeControl* fade = MakeSwitchFade(fadeCol, handler)) {
    // Turns seconds into a share per frame at 30 frames a second: 0.5 s gives 1 / 15, about 0.067,
    // so the fade takes 15 frames.
    fade->_Kick(1.0f / (m_fFadeOutTime * 30.0f), 1.0f / (m_fFadeInTime * 30.0f));
  }
  co_await engine::NextFrame{};
  // 4.
  if (bIsEnvFadeOut) SoundMngCtrl->SetBGMEnvVol(0.0f, m_fFadeOutTime);
  // Sound effects are faded on every switch with its own fade, the environment sound only on
  // request. CallOnStageStart_Sub brings the effects back to 1.0.
  SoundMngCtrl->SetSEVol(0.0f, m_fFadeOutTime);
  // 5.
  while (!m_bIsFadeOutComp) {
    // This clock stops growing once it reaches the fade-out time and does not end the loop; the
    // handler does, by setting m_bIsFadeOutComp at FadeOutEND.
    if (m_fFadeTime < m_fFadeOutTime) m_fFadeTime += engine::Engine::Current().Time().delta;
    co_await engine::NextFrame{};
  }
  m_fFadeTime = 0.0f;
  if (scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get()) chara->DestroyFootEff();
}

engine::Task Hub::LoadStageScene_UnloadBefStgScn() {
  // 1. The save asked here is served by the next frame's per-frame call, while the old
  // sub-stage is still there to be snapshotted.
  if (scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get()) {
    m_pSaveDataMngCtrl->ReqSaveData();
    // The stage being left decides whether its music and environment sound stop. With neither flag
    // set, both run on into the switch.
    if (stage->is_ExitStage_StopBGM) SoundMngCtrl->StopBGM();
    if (stage->is_ExitStage_BGMEnv) SoundMngCtrl->StopBGM_Env();
  }
  StopPlaySequence();
  co_await engine::NextFrame{};
  // 2.
  if (scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get()) {
    // The character is stopped and held in a play sequence with navigation off while the stage is
    // exchanged; CallOnStageStart_ReplaceChar ends that sequence after placing it.
    chara->ReqMoveStop();
    chara->StartPlaySequence(false);
    chara->PlaySequenceSetNavOFF();
  }
  if (scr_03_91_FieldActionIconManager* icons = m_pActIcnMngCtrl.Get()) icons->Clear();
  if (scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get()) {
    // The stage is told while the hub still refers to it. The stage and camera references are then
    // empty until TakeLoadedStage finds the new ones, so code running in between has to test them.
    stage->CallOnUnload();
    m_pStageMngCtrl = nullptr;
    m_pCameraCtrl = nullptr;
    PigmentReplaceMngCtrl->ClearStageReplaceObj();
  }
  SoundMngCtrl->ClearSE();
}

// Opens the interstitial check at once or leaves that to the ad's end callback. Each path must
// lead to _CheckOK, or the fade-in would keep waiting.
void Hub::LoadStageScene_ReqCallInterstatial() {
  const scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  // Without a data owner the ads count as enabled, so the other two conditions decide.
  if (!m_bIsNeedInterstatial || m_IsShowInterstartial || (owner && owner->_order_GetAdsDisable())) {
    m_pLoadScnFadeWaitCheckI_Interstartial->_CheckOK();
    fieldcore::Trace("interstitial skipped");
    return;
  }
  // Set when the ad is requested, not when it has been seen, so a failed one counts too and later
  // calls take the skip branch while it stays set.
  m_IsShowInterstartial = true;
  fieldcore::Trace("interstitial shown");
  engine::Ref<Hub> self(this);
  scr_10_00_InterstatialControl::_ReqInterstartialViewShow(
      [self](scr_10_00_InterstatialControl::eRESULT r) {
        if (Hub* h = self.Get()) h->LoadStageScene_InterstartialEndEventFunc(r);
      },
      scr_10_00_InterstatialControl::eTYPE::MOVIE);
}

void Hub::LoadStageScene_InterstartialEndEventFunc(scr_10_00_InterstatialControl::eRESULT) {
  // A failed ad ends the gate like a closed one.
  m_pLoadScnFadeWaitCheckI_Interstartial->_CheckOK();
}

engine::Task Hub::LoadStageScene_LoadScns(st_03_91_FieldStageScnInfo row) {
  // 1. Downloaded packages of this sub-stage, held only while its scene loads.
  std::vector<std::string> downloaded;
  AssetBundleManager* abm = AssetBundleManager::Instance();
  if (StageAssetBundleList && abm) {
    for (const auto& e : scr_03_91_FieldAssetBundleManagerCtrl::LoadStageAssetBundleInfoList(StageAssetBundleList)) {
      // Both ids must match the hub's current ones, which BeginSwitch has already set to the
      // target.
      if (!e || e->m_eStageID != m_eStageID || e->m_eSubStageID != m_eSubStageID) continue;
      // A package that is not downloaded is passed over, and so are all of them when the hook is
      // not set.
      if (!Links::IsDLAssetBundle || !Links::IsDLAssetBundle(e->m_strAstBdlName)) continue;
      downloaded.push_back(e->m_strAstBdlName);
      engine::Task load = abm->LoadAsyncTask(e->m_strAstBdlName, nullptr);
      // Packages load one after another, and the scene request below waits until the last one is
      // in.
      co_await load;
    }
  }
  // 2.
  scr_03_91_FieldLoadStgScnMngCtrl* loader = m_pLoadStgScnMngCtrl.Get();
  if (!loader) co_return;
  loader->ReqLoadScns(row.m_strStageScnName);
  // 3.
  using S = scr_03_91_FieldLoadScnMngCtrl::eSTATE;
  while (m_pLoadStgScnMngCtrl && m_pLoadStgScnMngCtrl->m_eState == S::LOADING) co_await engine::NextFrame{};
  // One more frame passes after the loader leaves LOADING, before the packages are released and
  // the caller looks for the stage manager.
  co_await engine::NextFrame{};
  // Asked for again instead of reusing abm, because many frames may have passed since.
  if (AssetBundleManager* m = AssetBundleManager::Instance()) {
    for (const std::string& name : downloaded) m->Unload(name, false);
  }
}

// Connects the hub to the freshly loaded scene. If no stage manager is found, m_pStageMngCtrl
// stays empty, and both callers test for that and end the switch.
void Hub::TakeLoadedStage(bool bRaiseSubStageMax) {
  m_pStageMngCtrl = engine::FindFirst<scr_03_96_StageManagerCtrl>();
  m_pCameraCtrl = engine::FindFirst<scr_03_93_FieldCameraCtrl>();
  scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  if (!stage) return;
  stage->m_pFieldMngCtrl = this;
  EventSequenceMngCtrl->CompleteLoadStageScene();
  m_pQueStepMngCtrl->UpdateGoingMainQue();
  // An extra stage passes false, so playing it does not raise the sub-stage progress of the normal
  // stage.
  if (bRaiseSubStageMax) m_pQueStepMngCtrl->UpdateSubStageMax(stage->SubStage);
}

// Behind a story event this and the event's end both call CallOnStageStart, and the later one
// takes effect: a load that finishes first is held by the event flag, an event that ends first by
// m_bIsLoadStageScn.
void Hub::LoadStageScene_LoadProgressCompCB() {
  m_bIsLoadStageScn = true;
  CallOnStageStart();
}

// Repeats the double-start guards because it bypasses CallOnStageStart in order to pass false for
// saving.
void Hub::LoadStageScene_LoadExStageCompCB() {
  m_bIsLoadStageScn = true;
  if (m_bIsCallStageStart || m_bIsStageStartRun) return;
  m_bIsStageStartRun = true;
  StartTask(CallOnStageStart_Sub(false));
}

// FadeOutEND releases the wait in LoadStageScene_FadeOut. The event's closing fade forwards its
// other events here, so music and the end of the switch follow the same path.
void Hub::LoadStageScene_FadeCtrlCB(zorvFadeControl*, eFadeEvent e) {
  switch (e) {
    case eFadeEvent::FadeOutEND:
      m_bIsFadeOutComp = true;
      break;
    case eFadeEvent::FadeInST:
      SoundMngCtrl->PlayBGM();
      break;
    case eFadeEvent::FadeInEND:
      MarkStageStarted();
      break;
  }
}

// Ends the switch: new requests are accepted from here on, and a second start of the same stage is
// blocked. It runs when the fade-in ends, or directly from the stage start under a caller's fade.
void Hub::MarkStageStarted() {
  m_bIsCallStageStart = true;
  m_bIsSwitchingStage = false;
}

// Ending a stage: the stage clear hands over to the system base at once; the extra-stage
// clear fades to white, shuts the field down and opens the result when its save is in.
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldExClearResultWait.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldStageTables.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "online/AnalyticsController.h"
#include "platform/core/Log.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Hub = scr_03_91_FieldManagerCtrl;
using Links = scr_00_00_SystemBaseLinks;

namespace {
constexpr int kResultSucc = 1;
constexpr const char* kResultBoot = "scn_10_12_Result_Boot";

// Without a scene manager nothing is requested, and the caller is not told.
void LoadResultBoot() {
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) {
    mgr->_Request_LoadScene(kResultBoot, std::vector<std::string>{kResultBoot}, nullptr, true, false, true);
  }
}
}  // namespace

// Both clears use this, the extra stage once its white fade has closed. It reads the hub's
// members, so it has to run before ShutdownFieldMain. Sound and character are skipped separately
// when absent.
void Hub::StopAndPlayClear() {
  if (SoundMngCtrl) {
    SoundMngCtrl->StopBGM();
    SoundMngCtrl->StopBGM_Env();
  }
  if (scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get()) chara->StageClear();
}

// Both clears call this after the play time has gone to scr_GameDataInfo. Without a save manager
// or a stage record there is nothing to reset.
void Hub::ResetStageRecord() {
  if (m_pSaveDataMngCtrl && m_pSaveDataMngCtrl->m_pStgSaveData) m_pSaveDataMngCtrl->m_pStgSaveData->Init();
}

void Hub::CallClearStage() {
  const int stage = static_cast<int>(m_eStageID);
  if (m_eStageID == eFieldStageID::_Tutorial || stage < 0 || stage > 8) {
    // The tutorial ends through the tutorial result, and the clear counters cover 0 to 8.
    engine::Log::Warning("stage clear asked outside stages 1 to 9 (stage id {}); nothing done", stage);
    return;
  }
  scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  // A run with an extra-stage id adds nothing here. Otherwise 120 stored and 30 measured write
  // 150, and the read below comes after this write, so the analytics call is given the total and
  // not just this run.
  if (owner && m_eExStageID == eFieldExStageID::_NONE) {
    owner->_order_SetStagePlayTime(stage, owner->_order_GetStagePlayTime(stage) + m_fTotalPlayTime);
  }
  StopMeasurePlayTime();
  const float stored = owner ? owner->_order_GetStagePlayTime(stage) : m_fTotalPlayTime;
  // Read before _RequestCallBackStageClear, so it shows the state before this clear is handed
  // over. A value of 0, or no game data at all, counts as a first clear.
  const bool first = !owner || owner->_order_GetStageClearParam(stage) == 0;
  AnalyticsController::StageClear(AnalyticsController::ConvetStageID(m_eStageID, m_eExStageID), first, stored);
  StopAndPlayClear();
  // While this is set, ApplyMoveTarget gives the character no new target and FollowSeqTapWalk
  // stops a tap walk still under way.
  m_bCharMovePause = true;
  ResetStageRecord();

  const int colour = fieldtables::StageRewardColor(stage);
  // Starts with one zero per pigment kind, so the callback gets a full-length list even without a
  // pigment manager.
  std::vector<int> counts(scr_03_91_FieldPigmentManagerCtrl::kPigmentKinds, 0);
  if (m_pPigMngCtrl) counts.assign(m_pPigMngCtrl->m_aryGetPigs.begin(), m_pPigMngCtrl->m_aryGetPigs.end());
  std::string list;
  // The comma goes in front of each entry but the first: counts 3, 0, 2 become "3,0,2".
  for (size_t i = 0; i < counts.size(); ++i) list += (i ? "," : "") + std::to_string(counts[i]);
  fieldcore::Trace("clear stage " + std::to_string(stage) + " colour " + std::to_string(colour) + " pigments " + list);
  scr_00_00_SystemBaseControl::_RequestCallBackStageClear(static_cast<scr_GameDataInfo::eFieldSTAGE>(stage), colour,
                                                          counts);
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = false;
}

// First half of the extra-stage clear: it adds the play time, resets the record and starts the
// fade. Analytics, the shutdown and the result save wait in CallClearExStage_FadeEventCallBack for
// the end of the fade-out.
void Hub::CallClearExStage() {
  const int stage = static_cast<int>(m_eStageID);
  const int ex = static_cast<int>(m_eExStageID);
  scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  if (owner && m_eStageID != eFieldStageID::_Tutorial && ex >= 0) {
    owner->_order_SetExStagePlayTime(stage, ex, owner->_order_GetExStagePlayTime(stage, ex) + m_fTotalPlayTime);
  }
  StopMeasurePlayTime();
  ResetStageRecord();
  fieldcore::Trace("ex clear stage " + std::to_string(stage) + " ex " + std::to_string(ex));
  if (zorvFadeControl* fade = zorvFadeControl::_Instantiate()) {
    fade->_SetFadeColor(engine::Color::White);
    // The handler asks this Ref again when an event arrives and does nothing if the hub is gone by
    // then.
    engine::Ref<Hub> self = this;
    fade->m_FadeControlEventHandler += [self](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
      if (Hub* hub = self.Get()) hub->CallClearExStage_FadeEventCallBack(f, e);
    };
    // Kicked after the colour and the handler are set, so that the fade starts white and its end
    // finds the callback that finishes the clear.
    fade->_Kick(0.1f, 0.1f);
  } else {
    engine::Log::Warning("extra-stage clear: no fade could be made");
  }
  // From here IsPlaySequence answers true and ApplyMoveTarget refuses even a tap walk, which holds
  // the character during the fade. BootExStageScene takes the flag back.
  m_bClearExStage = true;
}

void Hub::CallClearExStage_FadeEventCallBack(zorvFadeControl* fade, zorvFadeControl::eFadeEvent eEvent) {
  // Other fade events are ignored, because the field may be torn down only once the screen is
  // covered.
  if (eEvent != zorvFadeControl::eFadeEvent::FadeOutEND) return;
  const int stage = static_cast<int>(m_eStageID);
  const int ex = static_cast<int>(m_eExStageID);
  scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  const bool first = !owner || owner->_order_GetExtraStageClearParam(stage, ex) == 0;
  const float stored = owner ? owner->_order_GetExStagePlayTime(stage, ex) : m_fTotalPlayTime;
  AnalyticsController::StageClear(AnalyticsController::ConvetStageID(m_eStageID, m_eExStageID), first, stored);
  StopAndPlayClear();
  // Kept in locals because the clear request after the shutdown can no longer read m_eStageID and
  // m_eExStageID.
  const auto stageId = static_cast<scr_GameDataInfo::eFieldSTAGE>(stage);
  const auto exId = static_cast<scr_GameDataInfo::eExtraSTAGE>(ex);
  // The hub goes with the field; nothing below may touch it.
  scr_03_91_FieldBootManagerCtrl::ShutdownFieldMain(true);
  scr_00_00_SystemBaseControl::_RequestCallBackExStageClear(stageId, exId);
  if (Links::SetResultFadeCtrl) Links::SetResultFadeCtrl(engine::Ref<zorvFadeControl>(fade));
  if (!Links::SaveResultData) {
    // Without a result save the white fade would stay for good: write the record and go on.
    engine::Log::Warning("extra-stage clear: the result save cannot start; the record is written here");
    SaveDataManager::Save();
    LoadResultBoot();
    return;
  }
  // The wait starts before the save is requested, so that even an immediate answer finds it
  // running.
  fieldcore::ExClearResultWait::Start(fade);
  Links::SaveResultData(&Hub::_BackEndAccessStageResultCallBackFunc);
}

// Needs no hub, which is already shut down when the answer comes. The wait is asked first; if it
// does not take the answer, a success loads the result scene here.
void Hub::_BackEndAccessStageResultCallBackFunc(int _result) {
  // A failed answer, or none, no longer leaves the white fade up for good: the wait
  // shows the network window above it.
  if (fieldcore::ExClearResultWait::Answer(_result)) return;
  if (_result == kResultSucc) LoadResultBoot();
}

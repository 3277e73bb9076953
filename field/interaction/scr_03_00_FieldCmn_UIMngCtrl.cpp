// The field's route home.
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"

#include <vector>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "framework/zorvUtils.h"
#include "online/AnalyticsController.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_LoadBaseControl.h"

using Hub = scr_03_91_FieldManagerCtrl;

namespace {
using eFadeEvent = zorvFadeControl::eFadeEvent;

void FieldToHomeFadeCB(zorvFadeControl*, eFadeEvent e) {
  if (e != eFadeEvent::FadeOutEND) return;
  scr_03_91_FieldBootManagerCtrl::ShutdownFieldMain(true);
  if (zorvUtils* u = zorvUtils::refacc.Get()) u->_AtachCameraSetActive(true);
}
}  // namespace

void scr_03_00_FieldCmn_UIMngCtrl::_Field_to_Home() {
  Hub* hub = Hub::m_pRefAcc.Get();
  if (!hub) return;
  fieldcore::Trace("home");
  scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  const int stage = static_cast<int>(hub->m_eStageID);
  const int ex = static_cast<int>(hub->m_eExStageID);
  const bool tutorial = hub->m_eStageID == Hub::eFieldStageID::_Tutorial;
  const float seconds = hub->GetPlayTime();
  // The visit's time goes in before the save, so it is stored with it; added after, it
  // would wait for the next save and be lost with the process.
  if (owner && !tutorial) {
    if (ex < 0) {
      owner->_order_SetStagePlayTime(stage, owner->_order_GetStagePlayTime(stage) + seconds);
    } else {
      owner->_order_SetExStagePlayTime(stage, ex, owner->_order_GetExStagePlayTime(stage, ex) + seconds);
    }
  }
  // The record's store saves the whole record; without a record (the tutorial) the whole
  // record is saved all the same.
  if (owner && hub->m_pSaveDataMngCtrl && hub->m_pSaveDataMngCtrl->m_pStgSaveData && !tutorial) {
    hub->m_pSaveDataMngCtrl->SaveStageSaveData();
  } else {
    SaveDataManager::Save();
  }
  std::vector<int> gains;
  if (hub->m_pPigMngCtrl) gains.assign(hub->m_pPigMngCtrl->m_aryGetPigs.begin(), hub->m_pPigMngCtrl->m_aryGetPigs.end());
  if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::_RequestToHome_FromField(gains)) {
    fade->m_FadeControlEventHandler += &FieldToHomeFadeCB;
  }
  hub->SoundMngCtrl->StopBGM_ALL();
  // The tutorial has no row in the clear table; it reports as itself.
  using AC = AnalyticsController;
  if (tutorial) {
    AC::StageQuit(AC::eStageID::TUTORIAL, true, seconds);
    return;
  }
  int clears = 1;
  if (owner) clears = ex < 0 ? owner->_order_GetStageClearParam(stage) : owner->_order_GetExtraStageClearParam(stage, ex);
  AC::StageQuit(AC::ConvetStageID(hub->m_eStageID, hub->m_eExStageID), clears == 0, seconds);
}

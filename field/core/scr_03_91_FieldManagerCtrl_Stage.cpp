// The hub's stage entry: the stage tables it reads, the boot's hand-over with both
// boots, and the shutdown's unload of the field scenes.
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"

using Hub = scr_03_91_FieldManagerCtrl;

// Not a pure query: an id below 0 or from 10 up is replaced by _01 in m_eStageID itself, so 12
// becomes _01 while 9 stays. A stage without a row gives an empty name.
std::string Hub::GetStageStartSceneName() {
  if (static_cast<int>(m_eStageID) >= 10 || static_cast<int>(m_eStageID) < 0) m_eStageID = eFieldStageID::_01;
  const st_03_91_FieldStageScnInfo* row = fieldtables::Row(ArrayStageScnInfoList(), static_cast<int>(m_eStageID), 0);
  return row ? row->m_strStageScnName : std::string();
}

// Leaves m_eStageID alone, and tells a missing row (nullopt) from a row whose name is empty.
std::optional<std::string> Hub::GetExStageStartSceneName() const {
  const st_03_91_FieldStageScnInfo* row =
      fieldtables::Row(ArrayExStageScnInfoList(), static_cast<int>(m_eStageID), 0);
  if (!row) return std::nullopt;
  return row->m_strStageScnName;
}

std::shared_ptr<scr_03_91_FieldStageEventInfo> Hub::GetStageEventInfo(int stageId, int subStage) const {
  // The signs are tested before the casts, since -1 as size_t would be a huge index. A slot inside
  // the table may still hold null, so callers test the result in any case.
  if (stageId < 0 || subStage < 0 || static_cast<size_t>(stageId) >= ArrayStageEventScnInfoList.size()) return nullptr;
  const auto& slots = ArrayStageEventScnInfoList[static_cast<size_t>(stageId)];
  if (static_cast<size_t>(subStage) >= slots.size()) return nullptr;
  return slots[static_cast<size_t>(subStage)];
}

// Both boots call this before UpdateCharModel, which works on the character found here. An object
// that is not in the loaded scenes leaves its reference null, and the users test for that.
void Hub::FindBootSceneObjects() {
  m_pCharCtrl = engine::FindFirst<scr_03_92_FieldCharaCtrl>();
  m_pUIMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_UIExMngCtrl>();
  m_pTreBoxMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_TreBoxMngCtrl>();
}

void Hub::BootStageScene(eFieldStageID stgID, eFieldExStageID exStageID) {
  m_eStageID = stgID;
  m_eExStageID = exStageID;
  // The computed names are not used by the boots themselves.
  if (static_cast<int>(stgID) > 8 || exStageID == eFieldExStageID::_NONE) {
    // The name is unused, but the call still matters: it runs before the boot's body and may have
    // corrected m_eStageID, which the body then reads.
    BootStageScene(GetStageStartSceneName(), true);
  } else {
    BootExStageScene(GetExStageStartSceneName().value_or(std::string()));
  }
}

void Hub::UpdateCharModel() {
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  if (!chara) return;
  // Without game data the character gets the default model.
  const scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  chara->SetModel(owner ? owner->_order_GetNowCharaModelID() : CharaModelCatalogue::eCharaModelID::_00_Def);
}

namespace {
// A record from another version of the stage may name a sub-stage the stage does not
// have; the boot then starts at the beginning and keeps the rest of the record.
bool KeepRestoredSubStage(const fieldtables::StageRows& table, int stage, Hub::eSUB_STAGE sub) {
  // A sub-stage counts as usable when the stage's table has a row for it. On false both callers go
  // back to sub-stage 0 and arrival -1.
  if (fieldtables::Row(table, stage, static_cast<int>(sub))) return true;
  engine::Log::Warning("field stage {}: the record's sub-stage {} is not one of its rows; starting at sub-stage 0",
                       stage, static_cast<int>(sub));
  return false;
}
}  // namespace

void Hub::BootStageScene(const std::string& /*strScnName*/, bool bLoadSaveData) {
  // 1.-3.
  FindBootSceneObjects();
  if (m_eStageID == eFieldStageID::_Tutorial) {
    if (scr_03_00_FieldCmn_UIExMngCtrl* ui = m_pUIMngCtrl.Get()) ui->m_IsClickEnable = false;
  }
  UpdateCharModel();
  // 4.
  eSUB_STAGE sub = eSUB_STAGE::_00;
  // -1 goes with a start at the beginning, -2 with a sub-stage taken from the record.
  int arrival = -1;
  bool restored = false;
  // Reset first, so that a boot without a loaded record does not keep the answer of an earlier
  // one.
  m_bBootRecordWasPlaying = false;
  const int stage = static_cast<int>(m_eStageID);
  // Outside 0 to 8, as in the tutorial, no record is loaded or created and the start values stand.
  if (stage >= 0 && stage <= 8) {
    const auto id = static_cast<scr_GameDataInfo::eFieldSTAGE>(stage);
    if (bLoadSaveData) {
      if (m_pSaveDataMngCtrl->LoadStageSaveData(id)) {
        m_bBootRecordWasPlaying = true;
        restored = true;
        sub = m_pSaveDataMngCtrl->GetLoadSubStageNo();
        arrival = -2;
        if (!KeepRestoredSubStage(ArrayStageScnInfoList(), stage, sub)) {
          // Just the place is reset: restored and m_bBootRecordWasPlaying stay true, so the load
          // below is still told that a record was read.
          sub = eSUB_STAGE::_00;
          arrival = -1;
        }
      }
    } else {
      m_pSaveDataMngCtrl->CreateNewStageSaveData(id);
    }
  }
  // 5. Under the caller's fade.
  LoadStageScene(sub, arrival, -1.0f, -1.0f, engine::Color::Black, false, restored, false);
}

void Hub::BootExStageScene() { BootExStageScene(GetExStageStartSceneName().value_or(std::string())); }

void Hub::BootExStageScene(const std::string& /*strScnName*/) {
  // A flag left from an earlier clear would keep IsPlaySequence true and the character from moving
  // in the new run.
  m_bClearExStage = false;
  FindBootSceneObjects();
  UpdateCharModel();
  const int stage = static_cast<int>(m_eStageID);
  eSUB_STAGE sub = eSUB_STAGE::_00;
  int arrival = -1;
  // The load's result is the flag itself, so a failed load also clears an old value and leaves
  // sub-stage 0 with arrival -1.
  m_bBootRecordWasPlaying =
      m_pSaveDataMngCtrl->LoadStageSaveData(static_cast<scr_GameDataInfo::eFieldSTAGE>(stage), m_eExStageID);
  if (m_bBootRecordWasPlaying) {
    sub = m_pSaveDataMngCtrl->GetLoadSubStageNo();
    arrival = -2;
    if (!KeepRestoredSubStage(ArrayExStageScnInfoList(), stage, sub)) {
      sub = eSUB_STAGE::_00;
      arrival = -1;
    }
  }
  LoadExStageScene(sub, arrival, -1.0f, -1.0f, engine::Color::Black, false);
}

void Hub::RefUseObjectExStage() {
  if (auto* ex = engine::FindFirst<scr_03_96_ExStageManagerCtrl>()) ex->RefUseObject();
}

namespace {
// The scene manager takes the requests; the trace keeps their order.
void UnloadScene(const std::string& name) {
  // Traced before the manager is looked up, so the line appears even when no request can be made.
  fieldcore::Trace("unload " + name);
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) mgr->_Request_UnloadScene(name);
}
}  // namespace

void Hub::UnLoadFieldScenes() {
  if (Hub* hub = m_pRefAcc.Get()) {
    // Cleared before the unloads, so that OnFrame skips StepStage while the scenes go.
    hub->m_pStageMngCtrl = nullptr;
    scr_03_91_FieldLoadStgScnMngCtrl* stg = hub->m_pLoadStgScnMngCtrl.Get();
    // The stage's own scene goes first, if one is recorded as loaded; the shared field scenes
    // follow, with the field main scene last.
    if (stg && stg->m_strNowLoadStgScnName) UnloadScene(*stg->m_strNowLoadStgScnName);
    // The treasure box also after a tutorial, where it was not loaded.
    for (const char* scene : {"scn_03_00_TreBox", "scn_10_01_UI_Icn_Field_ex", "03_92_FieldChar", "03_91_FieldMain"}) {
      UnloadScene(scene);
    }
  }
  // Dropped last, since the block above still needs the hub. From here the static queries answer
  // as they do without one.
  m_pRefAcc = nullptr;
}

// The hub's stage entry: the stage tables it reads, the boot's hand-over and the
// shutdown's unload of the field scenes.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Find.h"

using Hub = scr_03_91_FieldManagerCtrl;

std::string Hub::GetStageStartSceneName() {
  if (static_cast<int>(m_eStageID) >= 10 || static_cast<int>(m_eStageID) < 0) m_eStageID = eFieldStageID::_01;
  const st_03_91_FieldStageScnInfo* row = fieldtables::Row(ArrayStageScnInfoList(), static_cast<int>(m_eStageID), 0);
  return row ? row->m_strStageScnName : std::string();
}

std::optional<std::string> Hub::GetExStageStartSceneName() const {
  const st_03_91_FieldStageScnInfo* row =
      fieldtables::Row(ArrayExStageScnInfoList(), static_cast<int>(m_eStageID), 0);
  if (!row) return std::nullopt;
  return row->m_strStageScnName;
}

std::shared_ptr<scr_03_91_FieldStageEventInfo> Hub::GetStageEventInfo(int stageId, int subStage) const {
  if (stageId < 0 || subStage < 0 || static_cast<size_t>(stageId) >= ArrayStageEventScnInfoList.size()) return nullptr;
  const auto& slots = ArrayStageEventScnInfoList[static_cast<size_t>(stageId)];
  if (static_cast<size_t>(subStage) >= slots.size()) return nullptr;
  return slots[static_cast<size_t>(subStage)];
}

void Hub::FindBootSceneObjects() {
  m_pCharCtrl = engine::FindFirst<scr_03_92_FieldCharaCtrl>();
  m_pUIMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_UIExMngCtrl>();
  m_pTreBoxMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_TreBoxMngCtrl>();
}

void Hub::BootStageScene(eFieldStageID stgID, eFieldExStageID exStageID) {
  m_eStageID = stgID;
  m_eExStageID = exStageID;
  // The stage scenes load from here with stage switching; until then the fade over the
  // boot stays black. The boot's scenes are already there to be looked up.
  FindBootSceneObjects();
}

namespace {
// The scene manager takes the requests; the trace keeps their order.
void UnloadScene(const std::string& name) {
  fieldcore::Trace("unload " + name);
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) mgr->_Request_UnloadScene(name);
}
}  // namespace

void Hub::UnLoadFieldScenes() {
  if (Hub* hub = m_pRefAcc.Get()) {
    hub->m_pStageMngCtrl = nullptr;
    scr_03_91_FieldLoadStgScnMngCtrl* stg = hub->m_pLoadStgScnMngCtrl.Get();
    if (stg && stg->m_strNowLoadStgScnName) UnloadScene(*stg->m_strNowLoadStgScnName);
    // The treasure box also after a tutorial, where it was not loaded.
    for (const char* scene : {"scn_03_00_TreBox", "scn_10_01_UI_Icn_Field_ex", "03_92_FieldChar", "03_91_FieldMain"}) {
      UnloadScene(scene);
    }
  }
  m_pRefAcc = nullptr;
}

// The stage record manager's requests and per-sub-stage reads.
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

using M = scr_03_91_FieldSaveDataMngCtrl;

void M::CallUpdate() {
  // Without a record there is nothing to snapshot; the request waits for one.
  if (!m_pStgSaveData) return;
}

void M::ReqSaveData() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage || m_bRefSaveData || static_cast<int>(stage->Stage) > 8) return;
  m_bReqSaveData = true;
}

void M::SaveStageSaveData() {
  if (!m_pStgSaveData) return;
}

namespace {
bool SubStageIndex(M::eSUB_STAGE s, size_t& out) {
  const int i = static_cast<int>(s);
  if (i < 0 || i >= static_cast<int>(scr_03_91_FieldStageSaveDataI::kSubStageCount)) return false;
  out = static_cast<size_t>(i);
  return true;
}
}  // namespace

std::vector<std::shared_ptr<scr_03_91_StgPlaceObjUpdateInfoI>> M::GetStagePlaceInfos(eSUB_STAGE eSubStgId) const {
  size_t i = 0;
  if (!m_pStgSaveData || !SubStageIndex(eSubStgId, i)) return {};
  const auto& mng = m_pStgSaveData->m_aryStgPlaceObjeUpdateMng[i];
  return mng ? mng->m_lstInfos : std::vector<std::shared_ptr<scr_03_91_StgPlaceObjUpdateInfoI>>{};
}

std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>> M::GetStagePzlSaveData(
    eSUB_STAGE eSubStgId) const {
  size_t i = 0;
  if (!m_pStgSaveData || !SubStageIndex(eSubStgId, i)) return {};
  const auto& mng = m_pStgSaveData->m_aryStgPzlSaveDataMng[i];
  return mng ? mng->m_lstPzlSaveDatas : std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>>{};
}

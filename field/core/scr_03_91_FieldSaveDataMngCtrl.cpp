// The stage record manager's requests and per-sub-stage reads.
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"

using M = scr_03_91_FieldSaveDataMngCtrl;

void M::CallUpdate() {
  // Without a record there is nothing to snapshot; the request waits for one.
  if (!m_pStageSaveData) return;
}

void M::ReqSaveData() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || m_bIsApply) return;
  const int stage = static_cast<int>(hub->m_eStageID);
  if (stage < 0 || stage > 8) return;
  m_bReqSave = true;
}

void M::SaveStageSaveData() {
  if (!m_pStageSaveData) return;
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
  if (!m_pStageSaveData || !SubStageIndex(eSubStgId, i)) return {};
  const auto& mng = m_pStageSaveData->m_aryStgPlaceObjeUpdateMng[i];
  return mng ? mng->m_lstInfos : std::vector<std::shared_ptr<scr_03_91_StgPlaceObjUpdateInfoI>>{};
}

std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>> M::GetStagePzlSaveData(
    eSUB_STAGE eSubStgId) const {
  size_t i = 0;
  if (!m_pStageSaveData || !SubStageIndex(eSubStgId, i)) return {};
  const auto& mng = m_pStageSaveData->m_aryStgPzlSaveDataMng[i];
  return mng ? mng->m_lstPzlSaveDatas : std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>>{};
}

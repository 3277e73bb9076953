#pragma once
// The stage record in use during a field visit and its save requests. Owned by the hub
// and stepped once per frame. Snapshots, the save step and the restore come with the
// stage-record issue; without a record (an empty field) nothing is saved or read.
#include <memory>
#include <vector>

#include "field/core/scr_03_91_FieldStageSaveDataI.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_91_FieldSaveDataMngCtrl {
 public:
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;

  explicit scr_03_91_FieldSaveDataMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl)
      : m_pFieldMngCtrl(pFieldMngCtrl) {}

  virtual ~scr_03_91_FieldSaveDataMngCtrl() = default;
  virtual void CallUpdate();
  // Asks for a snapshot at the next frame without a sequence: only with a stage manager
  // of a field stage 0..8 (never the tutorial) and not while a record is being applied.
  void ReqSaveData();
  // Snapshots the field into the record and writes it; nothing without a record.
  void SaveStageSaveData();
  // The changes and puzzle records of a sub-stage; empty (none) without a record.
  std::vector<std::shared_ptr<scr_03_91_StgPlaceObjUpdateInfoI>> GetStagePlaceInfos(eSUB_STAGE eSubStgId) const;
  std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>> GetStagePzlSaveData(eSUB_STAGE eSubStgId) const;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::shared_ptr<scr_03_91_FieldStageSaveDataI> m_pStgSaveData;
  bool m_bReqSaveData = false;
  bool m_bRefSaveData = false;
};

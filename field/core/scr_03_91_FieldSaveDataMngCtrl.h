#pragma once
// The stage record in use during a field visit: fetched or made at stage boot, restored
// into the quest manager, refreshed by snapshots on request and stored with the whole
// save record. Owned by the hub and stepped once per frame. While the save owner lives
// the record in use is the very object of the owner's slot, never a copy.
#include <memory>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "data/scr_GameDataInfo.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_91_FieldSaveDataMngCtrl {
 public:
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  using eFieldSTAGE = scr_GameDataInfo::eFieldSTAGE;
  using eFieldExStageID = scr_03_91_FieldManagerCtrl_eFieldExStageID;

  explicit scr_03_91_FieldSaveDataMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl)
      : m_pFieldMngCtrl(pFieldMngCtrl) {}
  virtual ~scr_03_91_FieldSaveDataMngCtrl() = default;

  // Takes the owner's record of the stage (or of its extra stage): whether a play is in
  // progress. Without an owner or a record a new one is made and the answer is false.
  bool LoadStageSaveData(eFieldSTAGE eStgID);
  bool LoadStageSaveData(eFieldSTAGE eStgID, eFieldExStageID eExStgID);
  // A new record, not in the save record until it is stored.
  void CreateNewStageSaveData(eFieldSTAGE eStgID, eFieldExStageID eExStgID = eFieldExStageID::_NONE);

  // Asks for a snapshot at the next frame without a sequence: only with a stage manager
  // of a field stage 0..8 (never the tutorial) and not while a record is being applied.
  void ReqSaveData();
  // Each frame: serves a request unless a sequence plays.
  virtual void CallUpdate();
  // A snapshot now, whatever plays.
  void ExecSaveData();
  // Snapshot (as a request), marks the play in progress, puts the record into its slot
  // and saves the whole record; nothing without a save owner.
  void SaveStageSaveData();
  // The record's steps and masks into the quest manager; no request is taken meanwhile.
  void RefSaveFieldData();

  // The changes and puzzle records of a sub-stage; empty (none) without a record.
  std::vector<scr_03_91_StgPlaceObjUpdateInfoI> GetStagePlaceInfos(eSUB_STAGE eSubStgId) const;
  // The record's own puzzle entries, shared with it (a later write to the record copies
  // its sub-stage first).
  std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>> GetStagePzlSaveData(eSUB_STAGE eSubStgId) const;
  eSUB_STAGE GetLoadSubStageNo() const;
  engine::Vec3 GetCharPos() const;
  engine::Quat GetCharRot() const;
  void ClearStageSaveData();

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  eFieldSTAGE m_eStageID = eFieldSTAGE::_01;
  eFieldExStageID m_eExStageID = eFieldExStageID::_NONE;
  std::shared_ptr<scr_03_91_FieldStageSaveDataI> m_pStgSaveData;
  bool m_bReqSaveData = false;
  bool m_bRefSaveData = false;

 private:
  void Snapshot();
};

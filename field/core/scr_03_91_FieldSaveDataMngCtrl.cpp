// The stage record manager: the record's fetch at boot, save requests served by snapshots,
// the store into the owner's slot and the restore.
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"

#include <string>
#include <utility>

#include "data/SaveDataManager.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

using M = scr_03_91_FieldSaveDataMngCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
std::string Ids(M::eFieldSTAGE stage, M::eFieldExStageID ex) {
  return "stage " + std::to_string(static_cast<int>(stage)) + " ex " + std::to_string(static_cast<int>(ex));
}
}  // namespace

bool M::LoadStageSaveData(eFieldSTAGE eStgID) { return LoadStageSaveData(eStgID, eFieldExStageID::_NONE); }

// The two ids are kept because SaveStageSaveData later uses them to choose the slot. An owner's
// record with no play in progress is still taken into use; only the answer is false.
bool M::LoadStageSaveData(eFieldSTAGE eStgID, eFieldExStageID eExStgID) {
  m_eStageID = eStgID;
  m_eExStageID = eExStgID;
  // Cleared first, so that without an owner the previous stage's record is not mistaken for this
  // one's.
  m_pStgSaveData = nullptr;
  if (scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get()) {
    const int s = static_cast<int>(eStgID);
    m_pStgSaveData = eExStgID == eFieldExStageID::_NONE ? owner->_order_field_GetFieldSaveData(s)
                                                        : owner->_order_omake_GetFieldSaveData(s, static_cast<int>(eExStgID));
  }
  if (m_pStgSaveData) return m_pStgSaveData->IsPlaying();
  CreateNewStageSaveData(eStgID, eExStgID);
  return false;
}

// Drops this manager's hold on the earlier record; an owner's slot that shares it is not touched.
void M::CreateNewStageSaveData(eFieldSTAGE eStgID, eFieldExStageID eExStgID) {
  m_eStageID = eStgID;
  m_eExStageID = eExStgID;
  m_pStgSaveData = std::make_shared<scr_03_91_FieldStageSaveDataI>();
}

// Only raises a flag; CallUpdate does the work. Refused while RefSaveFieldData runs, so that
// applying a record does not count as a change to it.
void M::ReqSaveData() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage || m_bRefSaveData || static_cast<int>(stage->Stage) > 8) return;
  m_bReqSaveData = true;
}

// Clears the request even when there is no record, so it does not linger until one appears.
void M::Snapshot() {
  if (m_pStgSaveData) m_pStgSaveData->TakeSnapshot(m_pFieldMngCtrl.Get());
  m_bReqSaveData = false;
}

void M::CallUpdate() {
  if (!m_bReqSaveData) return;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Returning here leaves the flag raised, so the request is delayed, not lost.
  if (hub && hub->IsPlaySequence()) return;  // served on the first frame after it
  Snapshot();
}

void M::ExecSaveData() { Snapshot(); }

// Stores the record even if no fresh snapshot could be taken: during a sequence, or on a stage
// above 8, it goes into the slot with its earlier contents. In the sequence case the request stays
// raised for a later frame.
void M::SaveStageSaveData() {
  scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  if (!owner || !m_pStgSaveData) return;
  // Goes through the request instead of calling Snapshot, so the same refusals apply as for any
  // other save request.
  ReqSaveData();
  CallUpdate();
  m_pStgSaveData->m_IsPlaying = true;
  const int s = static_cast<int>(m_eStageID);
  // The record has to be in its slot before Save runs: one made by CreateNewStageSaveData is
  // unknown to the owner until this point.
  if (m_eExStageID == eFieldExStageID::_NONE) {
    owner->_order_field_SetFieldSaveData(s, m_pStgSaveData);
  } else {
    owner->_order_omake_SetFieldSaveData(s, static_cast<int>(m_eExStageID), m_pStgSaveData);
  }
  SaveDataManager::Save();
  fieldcore::Trace("record saved " + Ids(m_eStageID, m_eExStageID) + " sub " +
                   std::to_string(static_cast<int>(m_pStgSaveData->m_stStage.m_eSubStageID)) + " playing 1");
}

// Order matters throughout: steps and masks go into the quest manager, then the record is
// attached, then items and paints are restored. Without a record or a quest manager it returns
// before raising the flag, so requests are not left blocked.
void M::RefSaveFieldData() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!m_pStgSaveData || !q) return;
  m_bRefSaveData = true;
  const scr_03_91_FieldStageSaveDataI::st_StepI& step = m_pStgSaveData->m_stStep;
  for (std::size_t i = 0; i < scr_03_91_FieldStageSaveDataI::kQuestCount; ++i) {
    q->LoadMainQueStep(static_cast<Q::MAIN_Q_TYPE>(i), step.m_aryMainQueStep[i]);
  }
  // Must precede AttachSubStepRecord, which copies the manager's masks into the record; the other
  // way round the saved masks would be overwritten.
  q->SetSubStepFlag(step.m_arySubStepFlags);
  // Can only raise the manager's value, so a lower one in the record has no effect.
  q->UpdateSubStageMax(step.m_eSubStageMax);
  // The restored masks and the record's are one from here on.
  q->AttachSubStepRecord(m_pStgSaveData);
  // Items in list order (each re-added to the store), then paints: drawn before got, so
  // a drawn paint takes no store slot.
  const scr_03_91_FieldStageSaveDataI::st_ItemI& held = m_pStgSaveData->m_stItem;
  if (scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get()) {
    items->RestoreHeldItems(held.m_lstHavItmCodes, held.m_lstHavItmEnableUseCnts);
  }
  if (scr_03_91_FieldPaintMngCtrl* paints = hub->m_pPaintMngCtrl.Get()) {
    // Bit n of each flag word stands for paint n. With draw flags 1 and get flags 3, paint 0 is
    // drawn and then got, while paint 1 is only got.
    for (int n = 0; n < 4; ++n) {
      if (held.m_iDrawPaintFLAG & (1 << n)) paints->DrawPaint(n);
      if (held.m_iGetPaintFLAG & (1 << n)) paints->GetPaint(n);
    }
  }
  // Requests are accepted again from here; any new early exit above must clear this flag as well.
  m_bRefSaveData = false;
  fieldcore::Trace("record restored " + Ids(m_eStageID, m_eExStageID) + " sub " +
                   std::to_string(static_cast<int>(m_pStgSaveData->m_stStage.m_eSubStageID)));
}

namespace {
// Guards the per-sub-stage arrays against enum values outside them. On false, out is left as it
// was.
bool SubStageIndex(M::eSUB_STAGE s, size_t& out) {
  const int i = static_cast<int>(s);
  if (i < 0 || i >= static_cast<int>(scr_03_91_FieldStageSaveDataI::kSubStageCount)) return false;
  out = static_cast<size_t>(i);
  return true;
}
}  // namespace

// Returns a copy of the list, so callers may change it without touching the record.
std::vector<scr_03_91_StgPlaceObjUpdateInfoI> M::GetStagePlaceInfos(eSUB_STAGE eSubStgId) const {
  size_t i = 0;
  if (!m_pStgSaveData || !SubStageIndex(eSubStgId, i)) return {};
  // The method being const does not make the record behind the pointer const. The cast selects
  // read access to the sub-stage's shared data, not the access meant for writing.
  const auto& mng = std::as_const(m_pStgSaveData->m_aryStgPlaceObjeUpdateMng[i]);
  return mng ? mng->m_lstInfos : std::vector<scr_03_91_StgPlaceObjUpdateInfoI>{};
}

std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>> M::GetStagePzlSaveData(
    eSUB_STAGE eSubStgId) const {
  size_t i = 0;
  if (!m_pStgSaveData || !SubStageIndex(eSubStgId, i)) return {};
  const std::shared_ptr<const scr_03_91_StgPzlSaveDataMng> mng = m_pStgSaveData->m_aryStgPzlSaveDataMng[i].Shared();
  std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>> out;
  if (!mng) return out;
  out.reserve(mng->m_lstPzlSaveDatas.size());
  // Each pointer refers to one entry but shares ownership of the whole sub-stage manager. The
  // entries are not copied and stay valid as long as a caller holds one of them.
  for (const auto& p : mng->m_lstPzlSaveDatas) out.emplace_back(mng, &p);
  return out;
}

// Without a record the visit starts at sub-stage _00; the position and rotation getters likewise
// fall back to the origin and the identity.
M::eSUB_STAGE M::GetLoadSubStageNo() const {
  return m_pStgSaveData ? m_pStgSaveData->m_stStage.m_eSubStageID : eSUB_STAGE::_00;
}

engine::Vec3 M::GetCharPos() const { return m_pStgSaveData ? m_pStgSaveData->m_stChar.m_vPos : engine::Vec3(0.0f); }

engine::Quat M::GetCharRot() const {
  return m_pStgSaveData ? m_pStgSaveData->m_stChar.m_qRot : engine::QuatIdentity;
}

// Resets the record object in place, so an owner's slot that shares it sees the reset too. Nothing
// is written to storage here.
void M::ClearStageSaveData() {
  if (m_pStgSaveData) m_pStgSaveData->Init();
}

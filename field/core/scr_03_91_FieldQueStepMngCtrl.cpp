// The quest steps: raising steps, the sub-step masks, the going quest and the field-stage
// guards.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/math/IntRules.h"
#include "platform/storage/Asset.h"

using Q = scr_03_91_FieldQueStepMngCtrl;

// The clear-step file is parsed into the table here and not kept, so the asset may go once the
// constructor returns; a null one leaves each quest unclearable. The fill is needed because the
// step array has no initial value of its own.
Q::scr_03_91_FieldQueStepMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                 std::shared_ptr<engine::TextAsset> clearStepFile)
    : m_pFieldMngCtrl(pFieldMngCtrl), m_pMainQueClearStep(std::make_shared<scr_03_91_FieldQueStageClearStepI>()) {
  m_aryMainQueStep.fill(MAIN_Q_STEP::STEP_00);
  m_pMainQueClearStep->LoadFromTextAsset(clearStepFile.get());
}

// Looked up afresh on each call, so nothing here holds on to a stage manager across a stage
// change. Null without a hub or a stage manager, which callers must test.
scr_03_96_StageManagerCtrl* Q::StageMng() const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return hub ? hub->m_pStageMngCtrl.Get() : nullptr;
}

// Only raises the save manager's request flag. The snapshot follows in its CallUpdate, so several
// changes before that step cost one snapshot.
void Q::ReqSave() const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_pSaveDataMngCtrl) hub->m_pSaveDataMngCtrl->ReqSaveData();
}

// A repeated or lower step returns before the trace, the save request and the going-quest update:
// with step 4 stored, 4 and 3 change nothing and 6 is taken. Calls made before the load is
// COMPLETE are dropped, not queued, which is why the restore goes through LoadMainQueStep.
void Q::SetMainQueStep(MAIN_Q_TYPE type, MAIN_Q_STEP step) {
  const scr_03_96_StageManagerCtrl* stage = StageMng();
  if (!IsQuest(type) || !stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) {
    return;
  }
  MAIN_Q_STEP& stored = m_aryMainQueStep[static_cast<size_t>(type)];
  if (static_cast<int>(step) <= static_cast<int>(stored)) return;
  stored = step;
  fieldcore::Trace(fmt::format("quest {} step {}", static_cast<int>(type), static_cast<int>(step)));
  ReqSave();
  SetGoingMainQueType(type);
}

// Unlike SetMainQueStep this can also lower a step, and it works while the stage is still loading.
void Q::LoadMainQueStep(MAIN_Q_TYPE type, MAIN_Q_STEP step) {
  if (IsQuest(type)) m_aryMainQueStep[static_cast<size_t>(type)] = step;
}

Q::MAIN_Q_STEP Q::GetMainQueStep(MAIN_Q_TYPE type) const {
  return IsQuest(type) ? m_aryMainQueStep[static_cast<size_t>(type)] : MAIN_Q_STEP::NONE;
}

int Q::FieldStage() const {
  // Field stages only: the tutorial and a frame without a stage manager have no clear
  // step, so the table is never indexed past its nine stages.
  const scr_03_96_StageManagerCtrl* stage = StageMng();
  const int id = stage ? static_cast<int>(stage->Stage) : -1;
  return id >= 0 && id <= 8 ? id : -1;
}

// Reaching the clear step is enough, passing it is not required. An entry of -1 in the clear-step
// file makes the quest cleared from the start, since steps begin at STEP_00.
bool Q::IsClearMainQue(MAIN_Q_TYPE type) const {
  const int stage = FieldStage();
  if (!IsQuest(type) || stage < 0) return false;
  return static_cast<int>(GetMainQueStep(type)) >=
         static_cast<int>(m_pMainQueClearStep->Get(stage, static_cast<int>(type)));
}

Q::MAIN_Q_STEP Q::GetClearQueStep(MAIN_Q_TYPE type) const {
  const int stage = FieldStage();
  if (!IsQuest(type) || stage < 0) return MAIN_Q_STEP::NONE;
  return m_pMainQueClearStep->Get(stage, static_cast<int>(type));
}

// Makes the quest the going one unless it is already cleared; in that case the stage's recommended
// order chooses the next. A type outside the five quests just leaves no going quest.
void Q::SetGoingMainQueType(MAIN_Q_TYPE type) {
  // Must come first: UpdateGoingMainQue returns at once while a going quest is set, so a cleared
  // quest would otherwise stay the going one.
  m_eGoingMainQueType = MAIN_Q_TYPE::NONE;
  if (IsClearMainQue(type)) {
    UpdateGoingMainQue();
  } else if (IsQuest(type)) {
    m_eGoingMainQueType = type;
  }
}

void Q::UpdateGoingMainQue() {
  if (m_eGoingMainQueType != MAIN_Q_TYPE::NONE) return;
  const scr_03_96_StageManagerCtrl* stage = StageMng();
  if (!stage) return;
  // If each recommended quest is cleared, or the list is empty, the going quest stays NONE.
  for (MAIN_Q_TYPE t : stage->ArrayRecommendMainQueType) {
    if (!IsQuest(t) || IsClearMainQue(t)) continue;
    m_eGoingMainQueType = t;
    return;
  }
}

// The sub-step is worked out anew from the mask on each call, and GetSubStep writes a log line
// each time.
Q::st_GoingMainQueInfoI Q::GetGoingMainQue() const {
  if (!IsQuest(m_eGoingMainQueType)) return {};
  return {m_eGoingMainQueType, GetMainQueStep(m_eGoingMainQueType), GetSubStep(m_eGoingMainQueType)};
}

// Only a bit that really changes is written to the trace.
void Q::TraceFlip(MAIN_Q_TYPE type, int n, bool on) const {
  // Compares with the stored bit, so the setters must call this before WriteMask; afterwards the
  // bit would already match and nothing would be traced.
  if (IsSetSubStepFlagON(type, n) == on) return;
  fieldcore::Trace(fmt::format("substep {} {} {}", static_cast<int>(type), n & 31, on ? "on" : "off"));
}

// The one path for single-bit changes, keeping the attached record equal to the masks. The type is
// used as an index unchecked, so callers must test IsQuest first. The record is held weakly: once
// it is gone, only the manager's own copy is written.
void Q::WriteMask(MAIN_Q_TYPE type, int32_t mask) {
  m_arySubStepFlags[static_cast<size_t>(type)] = mask;
  if (auto record = m_pSubStepRecord.lock()) record->m_stStep.m_arySubStepFlags = m_arySubStepFlags;
}

// The save request and the going-quest update run even if the bit was already set; only the trace
// is skipped. Example: mask 5 with n = 1 becomes 5 | 2 = 7.
void Q::SetSubStepFlagON(MAIN_Q_TYPE type, int n) {
  if (!IsQuest(type)) return;
  TraceFlip(type, n, true);
  WriteMask(type, m_arySubStepFlags[static_cast<size_t>(type)] | engine::Shl32(1, n));
  ReqSave();
  SetGoingMainQueType(type);
}

// The counterpart of the ON call: mask 7 with n = 0 becomes 7 & ~1 = 6. The quest is made the
// going one here too, as long as it is not cleared.
void Q::SetSubStepFlagOFF(MAIN_Q_TYPE type, int n) {
  if (!IsQuest(type)) return;
  TraceFlip(type, n, false);
  WriteMask(type, m_arySubStepFlags[static_cast<size_t>(type)] & ~engine::Shl32(1, n));
  ReqSave();
  SetGoingMainQueType(type);
}

bool Q::IsSetSubStepFlagON(MAIN_Q_TYPE type, int n) const {
  if (!IsQuest(type)) return false;
  return (m_arySubStepFlags[static_cast<size_t>(type)] & engine::Shl32(1, n)) != 0;
}

int Q::GetSubStepFlag(MAIN_Q_TYPE type) const {
  return IsQuest(type) ? m_arySubStepFlags[static_cast<size_t>(type)] : 0;
}

// Replaces all five masks at once, with no trace and no going-quest update.
void Q::SetSubStepFlag(const SubStepFlags& flags) {
  m_arySubStepFlags = flags;
  if (auto record = m_pSubStepRecord.lock()) record->m_stStep.m_arySubStepFlags = m_arySubStepFlags;
}

// The copy runs from the manager into the record, so attaching overwrites the masks the record
// held. A restore must therefore call SetSubStepFlag with the record's masks before it attaches
// the record.
void Q::AttachSubStepRecord(std::shared_ptr<scr_03_91_FieldStageSaveDataI> record) {
  m_pSubStepRecord = record;
  if (record) record->m_stStep.m_arySubStepFlags = m_arySubStepFlags;
}

// Only rises, so going back to an earlier sub-stage keeps the highest one reached.
void Q::UpdateSubStageMax(eSUB_STAGE eSubStage) {
  if (static_cast<int>(eSubStage) > static_cast<int>(m_eSubStageMax)) m_eSubStageMax = eSubStage;
}

// A negative number, the default, means the owner achieves no sub-step, and the call does nothing.
void scr_03_91_FieldQueSubStepAchieveInfoI::AchieveSubStep(scr_03_91_FieldManagerCtrl* hub, Q::MAIN_Q_TYPE type) const {
  if (Achieve_MainQueSubStep >= 0 && hub && hub->m_pQueStepMngCtrl) {
    hub->m_pQueStepMngCtrl->SetSubStepFlagON(type, Achieve_MainQueSubStep);
  }
}

void scr_03_91_FieldQueSubStepAchieveInfoI::NotAchieveSubStep(scr_03_91_FieldManagerCtrl* hub,
                                                              Q::MAIN_Q_TYPE type) const {
  if (Achieve_MainQueSubStep >= 0 && hub && hub->m_pQueStepMngCtrl) {
    hub->m_pQueStepMngCtrl->SetSubStepFlagOFF(type, Achieve_MainQueSubStep);
  }
}

// Both conditions must hold, and a negative number switches its condition off. With Enable 2 and
// Disable 5, mask 4 answers true and mask 36 (bits 2 and 5) false. Without a quest manager no bit
// counts as set, so a required sub-step fails while a forbidden one passes.
bool scr_03_91_FieldQueSubStepInfoI::IsEnable(scr_03_91_FieldManagerCtrl* hub, Q::MAIN_Q_TYPE type) const {
  const Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  auto isSet = [&](int n) { return q && q->IsSetSubStepFlagON(type, n); };
  if (Enable_MainQueSubStep >= 0 && !isSet(Enable_MainQueSubStep)) return false;
  return Disable_MainQueSubStep < 0 || !isSet(Disable_MainQueSubStep);
}

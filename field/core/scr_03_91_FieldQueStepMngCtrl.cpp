// The quest steps' read side: steps, masks, the going quest and the field-stage guards.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/storage/Asset.h"

using Q = scr_03_91_FieldQueStepMngCtrl;

Q::scr_03_91_FieldQueStepMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                 std::shared_ptr<engine::TextAsset> clearStepFile)
    : m_pFieldMngCtrl(pFieldMngCtrl), m_pClearStepFile(std::move(clearStepFile)) {
  m_aryMainQueStep.fill(MAIN_Q_STEP::STEP_00);
}

Q::MAIN_Q_STEP Q::GetMainQueStep(MAIN_Q_TYPE type) const {
  return IsQuest(type) ? m_aryMainQueStep[static_cast<size_t>(type)] : MAIN_Q_STEP::NONE;
}

bool Q::IsClearMainQue(MAIN_Q_TYPE type) const {
  MAIN_Q_STEP clear = GetClearQueStep(type);
  return clear != MAIN_Q_STEP::NONE && static_cast<int>(GetMainQueStep(type)) >= static_cast<int>(clear);
}

Q::MAIN_Q_STEP Q::GetClearQueStep(MAIN_Q_TYPE type) const {
  // Field stages only: the tutorial and a frame without a stage manager have no clear
  // step, so the table is never indexed past its nine stages.
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!IsQuest(type) || !stage || static_cast<int>(stage->Stage) > 8) return MAIN_Q_STEP::NONE;
  return MAIN_Q_STEP::NONE;  // no clear-step table is read yet
}

Q::st_GoingMainQueInfoI Q::GetGoingMainQue() const {
  if (!IsQuest(m_eGoingMainQueType)) return {};
  return {m_eGoingMainQueType, GetMainQueStep(m_eGoingMainQueType), GetSubStep(m_eGoingMainQueType)};
}

int Q::GetSubStep(MAIN_Q_TYPE /*type*/) const { return 0; }

int Q::GetSubStepFlag(MAIN_Q_TYPE type) const {
  return IsQuest(type) ? m_arySubStepFlags[static_cast<size_t>(type)] : 0;
}

bool Q::IsSetSubStepFlagON(MAIN_Q_TYPE type, int n) const {
  if (!IsQuest(type)) return false;
  const uint32_t mask = static_cast<uint32_t>(m_arySubStepFlags[static_cast<size_t>(type)]);
  return (mask >> (static_cast<uint32_t>(n) & 31u)) & 1u;
}

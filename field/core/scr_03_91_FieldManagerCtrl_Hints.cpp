// The hint screen's queries and the hint view counts of this field visit.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

using Hub = scr_03_91_FieldManagerCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
// A live hub with a stage manager of a field stage 0..8 and its quest manager, or null.
const Q* FieldStageQuests(int& stage) {
  const Hub* hub = Hub::m_pRefAcc.Get();
  const scr_03_96_StageManagerCtrl* mng = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!mng || !hub->m_pQueStepMngCtrl) return nullptr;
  // Written before the range test, so a null return can leave an unusable number in stage. Callers
  // must test the pointer first; both return an empty info on null.
  stage = static_cast<int>(mng->Stage);
  if (stage < 0 || stage > 8) return nullptr;
  return hub->m_pQueStepMngCtrl.get();
}

// Takes zero-based indexes; the three limits themselves are already outside. Both view count
// methods rely on it before they index m_HintSaveInfo.
bool InTable(int a, int b, int c) {
  return a >= 0 && a < Hub::kHintQuests && b >= 0 && b < Hub::_MAIN_STEP_MAX && c >= 0 && c < Hub::_SUB_STEP_MAX;
}
}  // namespace

// Describes the main quest now under way. Type and step are handed out counting from 1, so enum
// values 0 and 2 become 1 and 3, while the sub-step stays as it is.
Hub::st_NeedHitInfoI Hub::GetNeedHitInfo() {
  int stage = 0;
  const Q* q = FieldStageQuests(stage);
  if (!q) return {};
  const Q::st_GoingMainQueInfoI going = q->GetGoingMainQue();
  return {stage, static_cast<int>(q->GetSubStageMax()), static_cast<int>(going.m_eType) + 1,
          static_cast<int>(going.m_eStep) + 1, going.m_iSubStep};
}

// queType counts from 1: 1 asks for enum value 0. The number goes back unchanged, and the step is
// raised by 1 as in GetNeedHitInfo.
Hub::st_NeedHitInfoI Hub::GetHitInfo(int queType) {
  int stage = 0;
  const Q* q = FieldStageQuests(stage);
  if (!q) return {};
  const auto type = static_cast<Q::MAIN_Q_TYPE>(queType - 1);
  return {stage, static_cast<int>(q->GetSubStageMax()), queType, static_cast<int>(q->GetMainQueStep(type)) + 1,
          q->GetSubStep(type)};
}

// Also takes the quest number counting from 1. Without a hub or quest manager the quest counts as
// not cleared.
bool Hub::IsClearQue(int queType) {
  const Hub* hub = m_pRefAcc.Get();
  if (!hub || !hub->m_pQueStepMngCtrl) return false;
  return hub->m_pQueStepMngCtrl->IsClearMainQue(static_cast<Q::MAIN_Q_TYPE>(queType - 1));
}

// A step value of 0 comes back as 1, which keeps it apart from the 0 returned without a quest
// manager.
int Hub::GetClearQueStep(int queType) {
  const Hub* hub = m_pRefAcc.Get();
  if (!hub || !hub->m_pQueStepMngCtrl) return 0;
  return static_cast<int>(hub->m_pQueStepMngCtrl->GetClearQueStep(static_cast<Q::MAIN_Q_TYPE>(queType - 1))) + 1;
}

uint8_t Hub::_IsCheckHintViewCount(int _NazoCategoryId, int iMainStep, int iSubStep) const {
  if (!InTable(_NazoCategoryId, iMainStep, iSubStep)) return 0;
  return m_HintSaveInfo[static_cast<size_t>(_NazoCategoryId)][static_cast<size_t>(iMainStep)]
                       [static_cast<size_t>(iSubStep)];
}

void Hub::_SaveHintViewCount(int _NazoCategoryId, int iMainStep, int iSubStep, int iViewCount) {
  if (!InTable(_NazoCategoryId, iMainStep, iSubStep)) return;
  // The low byte alone is kept: 255 stays 255, while 256 is stored as 0.
  m_HintSaveInfo[static_cast<size_t>(_NazoCategoryId)][static_cast<size_t>(iMainStep)]
                [static_cast<size_t>(iSubStep)] = static_cast<uint8_t>(iViewCount & 0xFF);
}

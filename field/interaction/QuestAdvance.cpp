/*
 * Turns a success into quest progress, judging the step and the sub-step flag separately, so a
 * stage object may set either one, both or neither.
 */
#include "field/interaction/QuestAdvance.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"

namespace fieldinteraction {

using Q = scr_03_91_FieldQueStepMngCtrl;

void AdvanceQuest(scr_03_91_FieldManagerCtrl* hub, Q::MAIN_Q_TYPE type, Q::MAIN_Q_STEP step,
                  const scr_03_91_FieldQueSubStepAchieveInfoI& subStep) {
  if (!hub || !hub->m_pQueStepMngCtrl) return;
  const bool hasType = type != Q::MAIN_Q_TYPE::NONE;
  const bool raises = hasType && step != Q::MAIN_Q_STEP::NONE;
  // A negative sub-step means no flag, while 0 is a valid one: with a quest, step NONE and
  // sub-step 0, only the flag is switched on.
  const bool flags = hasType && subStep.Achieve_MainQueSubStep >= 0;
  if (!raises && !flags) return;
  fieldcore::Trace("advance " + std::to_string(static_cast<int>(type)) + " " +
                   std::to_string(static_cast<int>(step)) + " " + std::to_string(subStep.Achieve_MainQueSubStep));
  if (raises) hub->m_pQueStepMngCtrl->SetMainQueStep(type, step);
  if (flags) subStep.AchieveSubStep(hub, type);
}

}  // namespace fieldinteraction

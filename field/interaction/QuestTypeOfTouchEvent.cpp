/*
 * Finds an event's quest by its runtime type, so callers holding only the base pointer need not
 * know which kinds carry one.
 */
#include "field/interaction/QuestTypeOfTouchEvent.h"

#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"

namespace fieldinteraction {

scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE QuestTypeOf(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) {
  // dynamic_cast of a null pointer gives null, so an absent event falls through both tests to
  // NONE.
  if (const auto* icon = dynamic_cast<const scr_03_95_TEC_ActionIconMQCtrl*>(tchEvCtrl)) return icon->MainQueType;
  if (const auto* bln = dynamic_cast<const scr_03_95_TEC_BalloonCtrl*>(tchEvCtrl)) return bln->MainQueType;
  return scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE;
}

}  // namespace fieldinteraction

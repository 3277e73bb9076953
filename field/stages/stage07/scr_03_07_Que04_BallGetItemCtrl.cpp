/*
 * Resets GetItem when the base's area entry answers true, and passes that answer on unchanged.
 */
#include "field/stages/stage07/scr_03_07_Que04_BallGetItemCtrl.h"

bool scr_03_07_Que04_BallGetItemCtrl::EnableArea_Enter() {
  const bool shown = scr_03_95_TEC_ActionIconMQGetItemCtrl::EnableArea_Enter();
  if (shown) GetItem.Reset();
  return shown;
}

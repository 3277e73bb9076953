/*
 * Runs the push-order check first and, when that answers CORRECT, applies DefaultInfo before
 * passing the unchanged answer on.
 */
#include "field/stages/stage02_03/scr_03_02_PzllAddProc_ToyDogPzlCtrl.h"

using T = scr_03_02_PzllAddProc_ToyDogPzlCtrl;

T::eANSWER_STATE T::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  const eANSWER_STATE answer = scr_03_95_PzlAddProc_PushOrderPzlCtrl::CallUpdate(pFieldMngCtrl, deltaTime);
  if (answer == eANSWER_STATE::CORRECT) ReflectSwitchInfo(DefaultInfo);
  return answer;
}

/*
 * Answers from the quest's sub-step flags alone and has no touches of its own. Init gathers the
 * scene's candle trees; CallUpdate closes them all once the three flags are set.
 */
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_GLanternCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_SceneFind.h"

using L = scr_03_06_Que02_PzlAddProc_GLanternCtrl;
using Tree = scr_03_06_Que02_PzlAddProc_CandleTreeCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void L::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // Emptied first so that a repeated Init does not list trees twice.
  m_aryCdltReeAddProcs.clear();
  for (Tree* t : stage06::AllInScene<Tree>(node())) m_aryCdltReeAddProcs.emplace_back(t);
}

L::eANSWER_STATE L::CallUpdate(scr_03_91_FieldManagerCtrl* hub, float /*deltaTime*/) {
  const Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!q) return eANSWER_STATE::BEF;
  // Flags 0 to 2 of quest NO_2 must all be set in the same call; until then the trees stay
  // changeable.
  for (int n = 0; n < 3; ++n)
    if (!q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, n)) return eANSWER_STATE::BEF;
  for (auto& t : m_aryCdltReeAddProcs)
    if (t) t->SetDisable();
  fieldcore::Trace("lantern locked");
  return eANSWER_STATE::CORRECT;
}

/*
 * A read-only look at the touch state and two of the hub's stage managers, cheap enough to ask
 * every frame.
 */
#include "field/interaction/TouchEndPoll.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"

namespace fieldinteraction {

bool NoTouchEndedQuietly(const scr_03_91_FieldManagerCtrl& hub) {
  using S = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
  // The same test as the hub's outside test starts with.
  const bool ended = hub.m_pTchMngCtrl && hub.m_pTchEvMngCtrl && hub.m_pTchMngCtrl->m_pTchCtrl->m_eState == S::ENDED;
  // Both parts are needed: an ended touch may count as outside, and with a forest or pot manager
  // present the busy test must still run for its log line.
  return !ended && !hub.m_pStg06_phtmFrstMng && !hub.m_pStg07_potMng;
}

}  // namespace fieldinteraction

/*
 * Counts the moves of the snowman's hand and boots one call sequence for each of the first two.
 * The hand process runs its base click first and then reports the move to the snowman, which it
 * looks up in its own scene.
 */
#include "field/stages/stage06/scr_03_06_Que04_SnowmanCtrl.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/stage06/scr_03_06_SceneFind.h"
#include "platform/core/Find.h"

using Snowman = scr_03_06_Que04_SnowmanCtrl;
using Hand = scr_03_06_Que04_BlnMulAddProc_CallSeq_SnowmanHandCtrl;

void Snowman::OnStart() {
  m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>(true);
  m_iHandMoveStep = 0;
}

void Snowman::CallOnHandMove() {
  fieldcore::Trace(fmt::format("snowman hand {}", m_iHandMoveStep));
  engine::Node* seq = m_iHandMoveStep == 0   ? DoorOpenSeqObj_1st.Get()
                      : m_iHandMoveStep == 1 ? DoorOpenSeqObj_2nd.Get()
                                             : nullptr;
  // A missing field manager or sequence node skips only the request. The step below still
  // advances, so a first move without its node does not leave that sequence for the second move.
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get(); hub && seq)
    hub->ReqBootTouchEvent_CallSeq(seq, nullptr, nullptr, nullptr, nullptr);
  ++m_iHandMoveStep;
}

void Hand::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProc_CallSeqCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  // A snowman already assigned is kept; the scene is searched only when the reference is empty.
  if (!m_pSnowmanCtrl) m_pSnowmanCtrl = stage06::FirstInScene<Snowman>(node());
}

void Hand::CallOnClick() {
  scr_03_95_BlnMul_AddProc_CallSeqCtrl::CallOnClick();
  // Found again when the snowman came into the scene after the balloon was set up.
  if (!m_pSnowmanCtrl) m_pSnowmanCtrl = stage06::FirstInScene<Snowman>(node());
  if (Snowman* s = m_pSnowmanCtrl.Get()) s->CallOnHandMove();
}

/*
 * Starts a sequence through the field hub when the character's collider enters. A flag raised at
 * the start and lowered by the completion callback keeps one trigger from overlapping itself, and
 * the derived class adds its condition through the virtual check.
 */
#include "field/interaction/scr_03_97_CallSeqObjCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Collider3D.h"

using Trig = scr_03_97_CallSeqObjCtrl;

void Trig::OnStart() { m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>(); }

void Trig::OnOverlapBegin(engine::physics3d::Collider3D& other) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return;
  const engine::Node* by = other.node();
  if (!by || !by->CompareTag("Field_Chara")) return;
  if (!BootSequenceObject || m_bPlaySeq || !IsEnabelBootSeq()) return;
  // Raised before the request, so a completion that arrived during the call would not be
  // overwritten afterwards.
  m_bPlaySeq = true;
  if (fieldcore::Tracing()) fieldcore::Trace("trigger " + node()->FullPath());
  // The callback holds a reference rather than `this`, as the trigger may be destroyed before the
  // sequence ends.
  hub->ReqBootTouchEvent_CallSeq(BootSequenceObject.Get(), nullptr, nullptr, nullptr, [ref = engine::Ref(this)] {
    if (auto* self = ref.Get()) self->OnCompleteSeq();
  });
  // Both the quest and the step must be set; either one left at NONE changes nothing.
  if (MainQueType != MAIN_Q_TYPE::NONE && Achieve_MainQueStep != MAIN_Q_STEP::NONE && hub->m_pQueStepMngCtrl)
    hub->m_pQueStepMngCtrl->SetMainQueStep(MainQueType, Achieve_MainQueStep);
}

// Without a hub or paint manager the paint condition counts as unmet.
bool scr_03_97_CallSeqObjExCtrl::IsEnabelBootSeq() {
  if (BOOT_EX != eBOOT_EX::CHECK_TRESURE_BOX_PAINT_COMPLETE) return true;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldPaintMngCtrl* paints = hub ? hub->m_pPaintMngCtrl.Get() : nullptr;
  return paints && paints->IsPaintTreBoxComplete();
}

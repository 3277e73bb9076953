/*
 * Ties the end of stage 9 into the shared item, touch and sub-step classes. The two add-procs
 * install their completion callback when they are created: one sets a quest sub-step once its
 * listed flowers are gone, the other tells the hub to clear the stage. The icon's click hands its
 * sequence to the hub, and the sequence's callback then runs the hook's callback, so the hook must
 * have been created by then.
 */
#include "field/stages/stage09/scr_03_09_StageEnd.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/MeshView.h"

void scr_03_09_CatCtrl::OnStart() {
  if (!CatMaterial) return;
  // Passing true takes in hidden meshes, so a cat shown later already has the material.
  for (auto* mesh : node()->FindAllInSubtree<engine::render::SkinnedMeshView>(true)) mesh->SetMaterial(CatMaterial);
}

void scr_03_09_GetItem_AddProc_Flower::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  engine::Ref<scr_03_09_GetItem_AddProc_Flower> self(this);
  m_fpOnComplete = [self](scr_03_95_GetItemCtrl* getItem) {
    if (self) self->Func_OnComplete(getItem);
  };
}

void scr_03_09_GetItem_AddProc_Flower::Func_OnComplete(scr_03_95_GetItemCtrl* /*getItem*/) {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || ListFlowers.empty()) return;
  // One flower still active ends the call: with three flowers, the first two gets stop here. The
  // node's own flag counts, so a flower under a hidden parent is still untaken, while an empty
  // entry counts as taken.
  for (const auto& f : ListFlowers)
    if (f && f->IsOwnActive()) return;
  fieldcore::Trace("flower last");
  // The defaults NONE and -1 mean no quest step is set, though the trace above is still written.
  if (MainQueType != MAIN_Q_TYPE::NONE && MainQueSubStep >= 0 && hub->m_pQueStepMngCtrl)
    hub->m_pQueStepMngCtrl->SetSubStepFlagON(MainQueType, MainQueSubStep);
}

void scr_03_09_QueCat_UseIteAddProc_CatsCtrl::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  engine::Ref<scr_03_09_QueCat_UseIteAddProc_CatsCtrl> self(this);
  m_fpOnComplete = [self] {
    if (self) self->OnComplete();
  };
}

void scr_03_09_QueCat_UseIteAddProc_CatsCtrl::OnComplete() {
  if (auto* hub = engine::FindFirst<scr_03_91_FieldManagerCtrl>()) hub->CallClearStage();
}

bool scr_03_09_TEC_ActionIconMQCallSeqCtrl::CanEndStage() const { return AddProc && BootSequenceObject; }

void scr_03_09_TEC_ActionIconMQCallSeqCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCallSeqCtrl::OnStart();
  if (!CanEndStage())
    engine::Log::Error("stage-end icon {}: without {} the stage could never end", node()->FullPath(),
                       AddProc ? "its closing sequence" : "its hook");
}

void scr_03_09_TEC_ActionIconMQCallSeqCtrl::OnClick() {
  // The touch event's click only; the quest icon's own handling does not run here.
  scr_03_95_TouchEventCtrl::OnClick();
  if (!CanEndStage() || m_bIsBooted) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl ? m_pFieldMngCtrl.Get() : engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  if (!hub) return;
  // The callback holds its own Ref to the hook and does not go through the icon.
  engine::Ref<scr_03_95_UseItemAddProcBaseCtrl> hook = AddProc;
  hub->ReqBootTouchEvent_CallSeq(BootSequenceObject.Get(), this, nullptr, nullptr,
                                 [hook] {
                                   if (hook && hook->m_fpOnComplete) hook->m_fpOnComplete();
                                 },
                                 false);
  hub->SetUIEnableCtrl(false);
  m_bIsBooted = true;
}

void scr_03_09_TreOpenFlagCtrl::OnStart() {
  m_IsSetEndSubStep = false;
  m_pSubStepCtrl = node()->Get<scr_03_95_SubStepCtrl>();
  m_pDirector = node()->Get<engine::timeline::Director>();
}

void scr_03_09_TreOpenFlagCtrl::OnFrame() {
  // The flag is set after the sub-step call, so frames before the timeline plays leave the step
  // pending.
  if (m_IsSetEndSubStep || !m_pSubStepCtrl || !m_pDirector || !m_pDirector->IsPlaying()) return;
  m_pSubStepCtrl->SetSubStep();
  m_IsSetEndSubStep = true;
}

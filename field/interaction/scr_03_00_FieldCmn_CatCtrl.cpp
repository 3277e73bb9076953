// The field cat: start, stage art, sequences, map directors and pause.
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/MeshView.h"

using Cat = scr_03_00_FieldCmn_CatCtrl;

void Cat::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  // Looks at direct children only, and the first match wins. Without a model the animator stays
  // null, which the pause code allows for.
  for (engine::Node* c : node()->Children()) {
    if (c->Name() == STR_MODEL_OBJECT_PATH) {
      m_pModelObject = c;
      break;
    }
  }
  engine::Node* model = m_pModelObject.Get();
  m_pModelAnimator = model ? model->Get<engine::anim::Animator>() : nullptr;
  iAnimPrm_IdlePtn = 0;
  iAnimPrm_FaceAddPtn = 0;
  m_bAnimPrm_IdleCancel = false;
  m_iBefIdlAnmPtn = 0;
  m_pModelRuntimeAnimCtrl = nullptr;
  ResetBootIdleMotTime();
  ResetBootBlinkMotTime();
  m_fIdlMotLoopSec = 0.0f;
  m_aryIdolMotInfos.clear();
  m_aryIdleMotRatio.clear();
  if (IdolingMotionList) {
    // A list the loader rejected comes back empty: the cat runs as without one.
    m_aryIdolMotInfos = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(IdolingMotionList);
    // The zeros are placeholders: DrawIdleMotion refills the weights from the stage before it
    // draws, with 0 for an index beyond the stage's array.
    m_aryIdleMotRatio.assign(m_aryIdolMotInfos.size(), 0.0f);
  }
  m_bIsPlaySeq = false;
}

void Cat::StageInit(std::shared_ptr<engine::render::Material> mat) {
  if (!mat) return;
  for (auto* mesh : node()->FindAllInSubtree<engine::render::SkinnedMeshView>(true)) mesh->SetMaterial(mat);
}

void Cat::StartPlaySequence(bool bIsBindAnim) {
  m_fIdlMotLoopSec = 0.0f;
  m_bAnimPrm_IdleCancel = true;
  iAnimPrm_IdlePtn = 0;
  iAnimPrm_FaceAddPtn = 0;
  // Either branch copes with a controller already kept, from an earlier sequence or a map
  // animation: the first leaves it kept, the second puts it back.
  if (bIsBindAnim) {
    DetachController();
  } else {
    RestoreController();
  }
  // While this is set, UpdateIdle holds both patterns at 0 and does not step the idle and blink
  // timers.
  m_bIsPlaySeq = true;
}

void Cat::EndPlaySequence() {
  RestoreController();
  // New draws replace whatever was left of both timers when the sequence began.
  ResetBootIdleMotTime();
  ResetBootBlinkMotTime();
  m_bIsPlaySeq = false;
}

bool Cat::IsMapPlaceSeq(const engine::Node* seqObj) const {
  const auto* dir = seqObj ? seqObj->Get<engine::timeline::Director>() : nullptr;
  if (!dir) return false;
  // The match is by director identity, not by name; a null node or one without a director has
  // already been answered with false.
  for (const auto& d : ArrayMapPlayables) {
    if (d.Get() == dir) return true;
  }
  return false;
}

void Cat::ReqPause() {
  if (engine::anim::Animator* a = m_pModelAnimator.Get()) a->SetSpeed(0.0f);
  for (const auto& d : ArrayMapPlayables) {
    if (engine::timeline::Director* dir = d.Get()) dir->Pause();
  }
}

void Cat::ReqReleasePause() {
  // The speed returns to 1 whatever it was before the pause, as ReqPause does not store it.
  if (engine::anim::Animator* a = m_pModelAnimator.Get()) a->SetSpeed(1.0f);
  for (const auto& d : ArrayMapPlayables) {
    if (engine::timeline::Director* dir = d.Get()) dir->Resume();
  }
}

void Cat::ResetBootBlinkMotTime() {
  m_fBootBlinkMotTime = engine::Engine::Current().Rand().Float(BootBlinkMotion_Min, BootBlinkMotion_Max);
}

void Cat::ResetBootIdleMotTime() {
  m_fBootIdleMotTime = engine::Engine::Current().Rand().Float(BootIdolingMotion_Min, BootIdolingMotion_Max);
}

void Cat::DetachController() {
  engine::anim::Animator* a = m_pModelAnimator.Get();
  // CallUpdate can come here frame after frame while a map director plays, so a repeat must change
  // nothing: the controller kept first stays kept until RestoreController.
  if (!a || m_pModelRuntimeAnimCtrl || !a->GetController()) return;
  m_pModelRuntimeAnimCtrl = a->GetController();
  a->SetController(nullptr);
}

void Cat::RestoreController() {
  if (!m_pModelRuntimeAnimCtrl) return;
  if (engine::anim::Animator* a = m_pModelAnimator.Get()) a->SetController(m_pModelRuntimeAnimCtrl);
  // Cleared even when the animator is gone, since a pointer left here would make DetachController
  // return early from then on.
  m_pModelRuntimeAnimCtrl = nullptr;
}

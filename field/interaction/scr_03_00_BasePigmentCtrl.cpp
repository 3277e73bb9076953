// The pigment pickup: its animations, its take and its removal.
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

using M = scr_03_00_BasePigmentCtrl;

void M::OnCreate() {
  m_bIsActive = true;
  // Filled here as well as in OnStart, so a ReqPlayIN or ReqPause that comes between the two
  // reaches the animators already bound.
  m_lstAnimators = {Anim_PigObj, Anim_Effect};
}

void M::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get();
  // A template copy sets its animators after creation; keep the list in step.
  m_lstAnimators = {Anim_PigObj, Anim_Effect};
}

// Unset or destroyed animators are skipped, so a pickup without an effect still plays its own
// animation.
void M::Trigger(const char* name) {
  for (auto& a : m_lstAnimators) {
    if (engine::anim::Animator* anim = a.Get()) anim->Fire(name);
  }
}

void M::SetSpeed(float speed) {
  for (auto& a : m_lstAnimators) {
    if (engine::anim::Animator* anim = a.Get()) anim->SetSpeed(speed);
  }
}

// Get clears m_bIsActive, which makes a second contact a no-op and lets OnFrame start watching for
// the end of the animation fired here.
void M::GetFromContact() {
  if (!m_bIsActive) return;
  Get();
  Trigger("Get");
  m_iGetEnbaleEndCnt = 0;
}

void M::Get() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // A contact may come before OnStart has bound the hub, so the shared reference is tried too.
  // With no hub at all the pickup is still marked taken, but neither counted nor heard.
  if (!hub) hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get();
  if (hub && hub->m_pPigMngCtrl) hub->m_pPigMngCtrl->AddGetPig(static_cast<int>(m_eID));
  m_bIsActive = false;
  fieldcore::Trace("pigment get " + std::to_string(static_cast<int>(m_eID)));
  if (AudioClip_SE && hub && hub->SoundMngCtrl) hub->SoundMngCtrl->PlaySE(AudioClip_SE, false, false);
}

void M::OnFrame() {
  const engine::anim::Animator* pig = Anim_PigObj.Get();
  // Until it is taken, or when it has no Anim_PigObj, a pickup is not removed here.
  if (m_bIsActive || !pig) return;
  for (size_t i = 0; i < m_lstAnimators.size(); ++i) {
    const engine::anim::StateInfo info = pig->Current(0);
    // A normalizedTime of 1 is one full pass of the state. The state is checked as well because a
    // looping idle also passes 1, and the get state may not have been entered yet in the frames
    // after the trigger.
    if (info.valid() && info.Is(kGetState) && info.normalizedTime >= 1.0f) ++m_iGetEnbaleEndCnt;
  }
  if (m_iGetEnbaleEndCnt >= static_cast<int>(m_lstAnimators.size())) engine::Destroy(node());
}

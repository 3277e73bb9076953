#include "field/core/scr_03_92_FieldCharaMoveTargetCtrl.h"

#include "platform/anim/Animator.h"

using engine::anim::Animator;

void scr_03_92_FieldCharaMoveTargetCtrl::ReqPlay() {
  if (!m_pAnimator) m_pAnimator = Get<Animator>();
  m_eState = eSTATE::PLAYING;
  ResumeFrameHook();
  if (m_pAnimator) m_pAnimator->Fire("triEnable");
}

void scr_03_92_FieldCharaMoveTargetCtrl::ReqPause() {
  if (m_pAnimator) m_pAnimator->SetSpeed(0.0f);
}

void scr_03_92_FieldCharaMoveTargetCtrl::ReqReleasePause() {
  if (m_pAnimator) m_pAnimator->SetSpeed(1.0f);
}

void scr_03_92_FieldCharaMoveTargetCtrl::OnFrame() {
  if (m_eState != eSTATE::PLAYING) {
    PauseFrameHook();  // READY until the next ReqPlay, which resumes it
    return;
  }
  if (!m_pAnimator) return;
  // The trigger is still waiting for the animator's next evaluation: not yet left "Idle".
  if (m_pAnimator->GetBool("triEnable")) return;
  if (m_pAnimator->InTransition(ANIMATOR_BASE_LAYER_IDX)) return;
  if (m_pAnimator->Current(ANIMATOR_BASE_LAYER_IDX).Is("Idle")) m_eState = eSTATE::READY;
}

/*
 * Lets a press-order switch rest in either of two animator states, recognised by comparing the
 * current state's hash with two fixed ones. A press flips the animator's bool and m_isIdle
 * together.
 */
#include "field/stages/stage08/scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl.h"

#include "platform/anim/Animator.h"

using Sw = scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl;
using Base = scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl;

namespace {
constexpr const char* kIdle = "Base Layer.Idle";
constexpr const char* kReIdle = "Base Layer.ReIdle";
constexpr const char* kIsIdle = "IsIdle";
}  // namespace

void Sw::SetRestHashes() {
  m_iDefAnimNameHash = engine::anim::Animator::Hash(kIdle);
  m_iReDefAnimNameHash = engine::anim::Animator::Hash(kReIdle);
}

void Sw::Init() {
  scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl::Init();
  // Runs after the base, so this replaces whatever the base stored in m_iDefAnimNameHash.
  SetRestHashes();
}

void Sw::CaptureIdleState() {
  SetRestHashes();
  m_isIdle = true;
  if (ClickAnimator) ClickAnimator->Set(kIsIdle, true);
}

bool Sw::IsEnableClick() {
  if (!ClickAnimator) return Base::IsEnableClick();
  // In a transition the current state may still be the rest state being left, so the hash test
  // alone could accept a second tap.
  if (ClickAnimator->InTransition(CHECK_ANIMATOR_LAYER)) return false;
  const int32_t now = ClickAnimator->Current(CHECK_ANIMATOR_LAYER).fullPathHash;
  return now == m_iDefAnimNameHash || now == m_iReDefAnimNameHash;
}

void Sw::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl::CallOnClick(pFieldMngCtrl);
  if (!ClickAnimator) return;
  ClickAnimator->SetRootMotion(true);
  // Flips the animator's own value, not m_isIdle, so the two agree afterwards.
  m_isIdle = !ClickAnimator->GetBool(kIsIdle);
  ClickAnimator->Set(kIsIdle, m_isIdle);
}

void Sw::OnDeactivate() {
  scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl::OnDeactivate();
  if (ClickAnimator) ClickAnimator->SetRootMotion(false);
}

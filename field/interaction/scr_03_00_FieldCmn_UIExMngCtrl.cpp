// The field HUD's pause pair: the carousel's own animators, nothing else under its scene.
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

namespace {
void SetSpeed(engine::anim::Animator* a, float speed) {
  if (a) a->SetSpeed(speed);
}
engine::anim::Animator* AnimatorOf(engine::Node* n) { return n ? n->Get<engine::anim::Animator>() : nullptr; }
}  // namespace

void scr_03_00_FieldCmn_UIExMngCtrl::SetEffectSpeed(float speed) {
  SetSpeed(m_pSelEffAnimator.Get(), speed);
  SetSpeed(AnimatorOf(IconClickEffectObject.Get()), speed);
  for (DrawItemIcnCtrlI& icn : m_aryDrawItemIcnCtrls) SetSpeed(AnimatorOf(icn.m_pEffObj.Get()), speed);
  SetSpeed(m_pAnimGetPaintEff.Get(), speed);
  // Effects not played yet have no animator taken and stay as they are.
  for (const auto& a : m_aryUseItemEffAnimCtrls) SetSpeed(a.Get(), speed);
}

void scr_03_00_FieldCmn_UIExMngCtrl::ReqPause() {
  SetEffectSpeed(0.0f);
  m_bIsUseItemPause = true;
}

void scr_03_00_FieldCmn_UIExMngCtrl::ReqReleasePause() {
  SetEffectSpeed(1.0f);
  m_bIsUseItemPause = false;
}

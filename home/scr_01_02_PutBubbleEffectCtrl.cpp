/*
 * Looks up the animator once, then checks its state every frame; without an animator the node is
 * never removed from here.
 */
#include "home/scr_01_02_PutBubbleEffectCtrl.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

void scr_01_02_PutBubbleEffectCtrl::OnCreate() { m_AtachAnimator = node()->Get<engine::anim::Animator>(); }

void scr_01_02_PutBubbleEffectCtrl::OnFrame() {
  const engine::anim::Animator* a = m_AtachAnimator.Get();
  if (a && a->Current(0).Is(kEndState)) engine::Destroy(node());
}

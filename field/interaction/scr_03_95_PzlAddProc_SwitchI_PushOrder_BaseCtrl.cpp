/*
 * Turns a touch event into the press flag m_bIsTouch, which holds for one update and must be read
 * before the next CallUpdate clears it. A plain event reaches the virtual CallOnClick, which
 * switches nodes and plays the sound; an action icon is only watched for its state. Derived
 * switches add an animator trigger or a sprite change to that click.
 */
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using Base = scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl;
using State = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

void PzlShowSprite(engine::Node* target, const std::shared_ptr<engine::render::Sprite>& sprite) {
  if (!target || !sprite) return;
  if (auto* view = target->Get<engine::render::SpriteView>()) view->SetSprite(sprite);
}

void Base::Init() {
  m_fClickWaitNoAnim = 0.0f;
  m_bIsTouch = false;
  m_eBefTchState = State::BEF_TOUCH;
}

void Base::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float /*clickWait*/,
                      bool bIsEnableTch) {
  CountPzlWaitDown(m_fClickWaitNoAnim, deltaTime);
  m_bIsTouch = false;
  scr_03_95_TouchEventCtrl* ev = TouchEvent.Get();
  if (!ev) return;
  if (!(m_pKindAskedOf == TouchEvent)) {
    m_bEventIsIcon = dynamic_cast<scr_03_95_TEC_ActionIconCtrl*>(ev) != nullptr;
    m_pKindAskedOf = TouchEvent;
  }
  if (m_bEventIsIcon) {
    // The icon stays TOUCH while it acts: only the change counts, without sound or switch.
    const State now = ev->m_eTouchState;
    // The state of the update before makes this an edge: BEF_TOUCH then TOUCH gives true, and
    // TOUCH again in the next update gives false.
    m_bIsTouch = now != m_eBefTchState && now == State::TOUCH;
    m_eBefTchState = now;
    return;
  }
  PzlSwitchCheckTouch(ev, [&] {
    if (IsEnableClick() && bIsEnableTch) {
      CallOnClick(pFieldMngCtrl);
      m_bIsTouch = true;
    }
  });
}

void Base::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  SwitchObject.ExecSwitchObject();
  PlayPzlPushSE(pFieldMngCtrl, PushSEData.Get());
}

using Anim = scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl;

void Anim::Init() {
  Base::Init();
  // 0 means not captured; IsEnableClick then captures on its next call.
  m_iDefAnimNameHash = 0;
}

void Anim::CaptureIdleState() {
  if (ClickAnimator) m_iDefAnimNameHash = ClickAnimator->Current(CHECK_ANIMATOR_LAYER).shortHash;
}

// With an animator the wait counter is not asked: a tap counts only outside a transition and in
// the captured idle state, so a running click animation holds the next tap off.
bool Anim::IsEnableClick() {
  if (!ClickAnimator) return Base::IsEnableClick();
  if (m_iDefAnimNameHash == 0) CaptureIdleState();
  return !ClickAnimator->InTransition(CHECK_ANIMATOR_LAYER) &&
         ClickAnimator->Current(CHECK_ANIMATOR_LAYER).shortHash == m_iDefAnimNameHash;
}

void Anim::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  Base::CallOnClick(pFieldMngCtrl);
  if (ClickAnimator) ClickAnimator->Fire(AnimatorParamKeyWord);
}

void scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimSprRepCtrl::CallLateUpdate() {
  engine::render::SpriteView* view = ReplaceTarget ? ReplaceTarget->Get<engine::render::SpriteView>() : nullptr;
  if (!view || !view->GetSprite()) return;
  // Each entry compares with the sprite shown by then, so the entries A to B and B to C turn a
  // shown A into C in one pass.
  for (const ReplaceInfoI& e : ArrayReplaceInfo)
    if (view->GetSprite() == e.ReplaceTargetSprite) view->SetSprite(e.ReplaceSprite);
}

void scr_03_95_PzlAddProc_SwitchI_PushOrder_SprRepCtrl::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  Base::CallOnClick(pFieldMngCtrl);
  PzlShowSprite(ReplaceTarget.Get(), ReplaceSprite);
}

/*
 * Adds to the panel switch a tap gate taken from an animator and several ways to show the current
 * panel. A click moves the index first and then fires the animator; the picture follows later,
 * when CallLateUpdate reads m_iNowPnlIdx. The sprite kinds share ApplyReplaceList and choose its
 * behaviour by the two flags they pass.
 */
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"
#include "platform/render/SpriteView.h"

namespace {
engine::render::SpriteView* SpriteOf(engine::Node* n) { return n ? n->Get<engine::render::SpriteView>() : nullptr; }
}  // namespace

namespace fieldinteraction {
void ApplyReplaceList(engine::Node* target,
                      const std::vector<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::ReplaceInfoI>& list, int panel,
                      bool onFrameOnly, bool skipEmpty) {
  engine::render::SpriteView* view = SpriteOf(target);
  for (const auto& e : list) {
    // A target without a renderer leaves view null, so later entries without a target are skipped
    // as well.
    if (e.ReplaceTargetObject) view = SpriteOf(e.ReplaceTargetObject.Get());
    // A list may be shorter than the panel count: with 2 sprites, panel 2 passes the entry over
    // and the renderer keeps its picture.
    if (!view || panel < 0 || panel >= int(e.ReplaceSpriteList.size())) continue;
    const auto& sprite = e.ReplaceSpriteList[size_t(panel)];
    if ((onFrameOnly && view->GetSprite() != e.ReplaceTargetSprite) || (skipEmpty && !sprite)) continue;
    view->SetSprite(sprite);
  }
}
}  // namespace fieldinteraction

using fieldinteraction::ApplyReplaceList;

void scr_03_95_PzlAddProc_SwitchInfoAnimCtrl::Init() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init();
  m_iDefAnimNameHash = 0;
}

// Uses the animator unchecked, so callers test ClickAnimator first.
bool scr_03_95_PzlAddProc_SwitchInfoAnimCtrl::IsAnimAtRest() const {
  const engine::anim::Animator* a = ClickAnimator.Get();
  return !a->InTransition(CHECK_ANIMATOR_LAYER) && a->Current(CHECK_ANIMATOR_LAYER).shortHash == m_iDefAnimNameHash;
}

bool scr_03_95_PzlAddProc_SwitchInfoAnimCtrl::IsEnableClick() {
  // 0 means not recorded yet; -1 without an animator keeps this from being repeated on each call.
  if (m_iDefAnimNameHash == 0)
    m_iDefAnimNameHash = ClickAnimator ? ClickAnimator->Current(CHECK_ANIMATOR_LAYER).shortHash : -1;
  if (!ClickAnimator) return scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::IsEnableClick();
  return IsAnimAtRest();
}

void scr_03_95_PzlAddProc_SwitchInfoAnimCtrl::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                          scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd) {
  // The base checks this too, but its return would not stop the trigger below.
  if (!HasPanels()) return;
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl, pnlAdd);
  if (ClickAnimator) ClickAnimator->Fire(AnimatorParamKeyWord);
}

void scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl::Init() {
  scr_03_95_PzlAddProc_SwitchInfoAnimCtrl::Init();
  // 4 panels give -90 degrees per panel; no panels give 0 instead of a division by 0.
  m_fRotateDelta = HasPanels() ? -360.0f / float(PanelCount) : 0.0f;
}

void scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl::CallLateUpdate() {
  // While the click animation runs the old angle stays; the new one is set once the animator is at
  // rest again.
  if (ClickAnimator && !IsAnimAtRest()) return;
  if (!RotateTargetObject) return;
  float angle = m_fRotateDelta * float(m_iNowPnlIdx);
  // One correction is enough while the index lies within the panels: panel 1 of 4 gives -90 and
  // becomes 270.
  if (angle >= 360.0f)
    angle -= 360.0f;
  else if (angle < 0.0f)
    angle += 360.0f;
  RotateTargetObject->SetRotation(engine::Euler(0.0f, 0.0f, angle));
}

void scr_03_95_PzlAddProc_SwitchInfoAnimSprRepCtrl::CallLateUpdate() {
  ApplyReplaceList(ReplaceTargetObject.Get(), ArrayReplaceList, m_iNowPnlIdx, bool(ClickAnimator), true);
}

void scr_03_95_PzlAddProc_SwitchInfoSprRepCtrl::CallLateUpdate() {
  ApplyReplaceList(ReplaceTargetObject.Get(), ArrayReplaceList, m_iNowPnlIdx, false, false);
}

// The carousel's one-shot effects: the use-item effects and the paint-get effect, each
// hidden once its animation has played to its end.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

using M = scr_03_00_FieldCmn_UIExMngCtrl;

namespace {
// PlayUseItemEff shows the use-item effects and takes their animators; UpdateEffects, run by
// CallUpdate after the motion and drawing, hides an effect once its state on layer 0 reaches
// normalized time 1. The two lists are matched by index, and a missing animator or invalid state
// counts as not finished, so that effect stays shown.
bool PlayedToEnd(const engine::anim::Animator* a) {
  if (!a) return false;
  const engine::anim::StateInfo info = a->Current(0);
  return info.valid() && info.normalizedTime >= 1.0f;
}
}  // namespace

void M::PlayUseItemEff() {
  m_aryUseItemEffAnimCtrls.resize(ArrayUseItemEffObjList.size());
  for (size_t i = 0; i < ArrayUseItemEffObjList.size(); ++i) {
    engine::Node* obj = ArrayUseItemEffObjList[i].Get();
    // An empty reference is passed over but keeps its index, so the lists stay matched.
    if (!obj) continue;
    obj->Activate(true);
    m_aryUseItemEffAnimCtrls[i] = obj->Get<engine::anim::Animator>();
  }
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->SoundMngCtrl && SEData_UseItem) hub->SoundMngCtrl->PlaySE(SEData_UseItem.Get(), false);
}

void M::UpdateEffects() {
  // Bounded by both lists, since their lengths can differ until PlayUseItemEff resizes the
  // animators.
  for (size_t i = 0; i < m_aryUseItemEffAnimCtrls.size() && i < ArrayUseItemEffObjList.size(); ++i) {
    engine::Node* obj = ArrayUseItemEffObjList[i].Get();
    if (obj && obj->IsActiveInTree() && PlayedToEnd(m_aryUseItemEffAnimCtrls[i].Get())) obj->Activate(false);
  }
  engine::Node* paint = GetPaintEffObj.Get();
  if (paint && paint->IsActiveInTree() && PlayedToEnd(m_pAnimGetPaintEff.Get())) paint->Activate(false);
}

void M::CallUpdate() {
  UpdateMotionAndDraw();
  UpdateEffects();
}

#pragma once
// The panel-switch kinds: animated (taps only in the animator's default state), rotating
// (the panel as an angle about Z), and the two that replace sprites per panel.
#include <cstdint>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"

namespace engine::anim {
class Animator;
}

namespace fieldinteraction {
// Each entry's sprite of the panel onto its renderer (an entry without a target keeps the
// renderer before it, starting from target's). onFrameOnly: only while the renderer shows
// the entry's target sprite (an animation has reached the frame to replace); skipEmpty: an
// empty element is not shown.
void ApplyReplaceList(engine::Node* target,
                      const std::vector<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::ReplaceInfoI>& list, int panel,
                      bool onFrameOnly, bool skipEmpty);
}  // namespace fieldinteraction

class scr_03_95_PzlAddProc_SwitchInfoAnimCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  static constexpr int CHECK_ANIMATOR_LAYER = 0;

  void Init() override;
  // The first call after Init records the animator's state as the default, so a switch
  // that starts in another state treats that one as its rest.
  bool IsEnableClick() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl,
                   int pnlAdd) override;

  engine::Ref<engine::anim::Animator> ClickAnimator;
  std::string AnimatorParamKeyWord;
  int32_t m_iDefAnimNameHash = 0;

 protected:
  // With an animator: out of a transition and in the recorded default state.
  bool IsAnimAtRest() const;
};

class scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl : public scr_03_95_PzlAddProc_SwitchInfoAnimCtrl {
 public:
  void Init() override;
  void CallLateUpdate() override;

  engine::Ref<engine::Node> RotateTargetObject;
  float m_fRotateDelta = 0.0f;
};

class scr_03_95_PzlAddProc_SwitchInfoAnimSprRepCtrl : public scr_03_95_PzlAddProc_SwitchInfoAnimCtrl {
 public:
  void CallLateUpdate() override;

  engine::Ref<engine::Node> ReplaceTargetObject;
  std::vector<ReplaceInfoI> ArrayReplaceList;
};

class scr_03_95_PzlAddProc_SwitchInfoSprRepCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  void CallLateUpdate() override;

  engine::Ref<engine::Node> ReplaceTargetObject;
  std::vector<ReplaceInfoI> ArrayReplaceList;
};

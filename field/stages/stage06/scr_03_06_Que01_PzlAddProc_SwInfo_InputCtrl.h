#pragma once
// A switch of the plaza's input window: its forward touch steps the panel up, its reverse
// touch steps it down (0 wraps to the last), each playing its own trigger on the switch's
// animator; taps wait until both animators rest in the state they started in. While the
// cover is on, a tap sounds and animates but leaves the panel. The switch's pictures
// follow the panel (ArrayReplaceList).
#include <cstdint>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}

class scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  class AnimInfoI {
   public:
    static constexpr int CHECK_ANIMATOR_LAYER = 0;
    // The first call after a reset notes the animator's state as its rest (-1 without an
    // animator). Without an animator a tap is allowed, as on the other animated switches;
    // otherwise only out of a transition and in the rest state.
    bool IsEnableClick();
    void Fire();

    engine::Ref<engine::anim::Animator> ClickAnimator;
    std::string AnimatorParamKeyWord;
    int32_t m_iDefAnimNameHash = 0;
  };

  void Init() override;
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                  bool bIsEnableTch) override;
  void CallLateUpdate() override;
  // Both animators at rest; the click wait is not asked.
  bool IsEnableClick() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd) override;

  engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent_Reverse;
  AnimInfoI AnimInfo_Forward;
  AnimInfoI AnimInfo_Reverse;
  std::vector<ReplaceInfoI> ArrayReplaceList;
  engine::Ref<engine::Node> CoverObject;
};

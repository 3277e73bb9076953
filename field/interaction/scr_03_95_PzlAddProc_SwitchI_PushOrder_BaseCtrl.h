#pragma once
// Switches of the push-order puzzles: the puzzle asks each step whether the switch was
// pressed (m_bIsTouch) and records the press by the switch's index. An action icon as
// the touch event gives one press when its state turns TOUCH.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_SwitchObject.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_00_FieldAudioClipData;

class scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl : public engine::Component {
 public:
  virtual void Init();
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                          bool bIsEnableTch);
  virtual void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  virtual void CallLateUpdate() {}
  virtual bool IsEnableClick() { return m_fClickWaitNoAnim == 0.0f; }

  engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent;
  std::shared_ptr<engine::audio::Clip> PushSE;
  engine::Ref<scr_03_00_FieldAudioClipData> PushSEData;
  scr_03_95_SwitchObject SwitchObject;
  float m_fClickWaitNoAnim = 0.0f;
  bool m_bIsTouch = false;
  scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE m_eBefTchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::BEF_TOUCH;

 private:
  // Whether the event is an action icon, kept for the event it was asked of (an object's
  // kind never changes; another event in TouchEvent is asked again).
  engine::Ref<scr_03_95_TouchEventCtrl> m_pKindAskedOf;
  bool m_bEventIsIcon = false;
};

class scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl : public scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl {
 public:
  static constexpr int CHECK_ANIMATOR_LAYER = 0;

  void Init() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  // Captures again when Init has cleared the idle state after the start's capture: the
  // start order of the switch and the stage manager is not fixed.
  bool IsEnableClick() override;
  virtual void CaptureIdleState();

  engine::Ref<engine::anim::Animator> ClickAnimator;
  std::string AnimatorParamKeyWord;
  int32_t m_iDefAnimNameHash = 0;

 protected:
  void OnStart() override { CaptureIdleState(); }
};

class scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimSprRepCtrl : public scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl {
 public:
  struct ReplaceInfoI {
    std::shared_ptr<engine::render::Sprite> ReplaceTargetSprite;
    std::shared_ptr<engine::render::Sprite> ReplaceSprite;
  };

  // Each entry whose sprite is shown at that moment replaces it, in order.
  void CallLateUpdate() override;

  engine::Ref<engine::Node> ReplaceTarget;
  std::shared_ptr<engine::render::Sprite> ReplaceSprite;
  std::vector<ReplaceInfoI> ArrayReplaceInfo;
};

class scr_03_95_PzlAddProc_SwitchI_PushOrder_SprRepCtrl : public scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl {
 public:
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;

  engine::Ref<engine::Node> ReplaceTarget;
  std::shared_ptr<engine::render::Sprite> ReplaceSprite;
};

// Shows the sprite on the target's sprite renderer when target, renderer and sprite are set.
void PzlShowSprite(engine::Node* target, const std::shared_ptr<engine::render::Sprite>& sprite);

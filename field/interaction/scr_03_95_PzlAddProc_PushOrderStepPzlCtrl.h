#pragma once
// The stepwise push-order puzzle: each press plays the pressed switch's sequence for the
// current step; the step advances when that sequence completes and the switch was the
// expected one. No press is taken while any switch's sequence plays.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::render {
class Sprite;
}
class scr_03_95_TouchEventCtrl;
class scr_03_95_PzlAddProc_PushOrderStepPzlCtrl;

class scr_03_95_PzlAddProc_POS_SwitchCtrl : public engine::Component {
 public:
  void Init(scr_03_95_PzlAddProc_PushOrderStepPzlCtrl* pParCtrl);
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, int step, bool bIsEnableTch);
  bool IsEnableClick() const { return !m_pPlaySeqObj; }
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, int step);
  void OnCompletePlaySeq();

  engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent;
  engine::Ref<engine::Node> ReplaceTarget;
  std::shared_ptr<engine::render::Sprite> ReplaceSprite;
  std::vector<engine::Ref<engine::Node>> ArrayStepPlaySequenceObject;
  engine::Ref<scr_03_95_PzlAddProc_PushOrderStepPzlCtrl> m_pParCtrl;
  engine::Ref<engine::Node> m_pPlaySeqObj;
  bool m_bIsTouch = false;
};

class scr_03_95_PzlAddProc_PushOrderStepPzlCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override;
  // A saved step outside 0 .. the order's length starts the puzzle again.
  void RefLoadData() override;
  void OnCompleteSwitchProc(scr_03_95_PzlAddProc_POS_SwitchCtrl* sInfo);

  std::vector<engine::Ref<scr_03_95_PzlAddProc_POS_SwitchCtrl>> ArraySwitchInfos;
  std::vector<int> ArrayCorrectPushOrder;
  int m_iStep = 0;
};

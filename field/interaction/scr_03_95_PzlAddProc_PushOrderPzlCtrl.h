#pragma once
// The push-order puzzle: every press is remembered as its switch's index and the puzzle
// is solved as soon as the latest presses equal the correct order; a wrong press only
// pushes older presses out. Without a reset switch an attempt starts anew whenever the
// owner enables the puzzle. Under --trace: "field press <path> <switch index>".
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "platform/core/Object.h"

namespace engine::render {
class Sprite;
}
class scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl;

class scr_03_95_PzlAddProc_PushOrderPzlCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  // A look of the puzzle's objects: one sprite and a set of objects to switch.
  struct SwitchInfo {
    void ReplacePanels();

    engine::Ref<engine::Node> ReplaceTarget;
    std::shared_ptr<engine::render::Sprite> ReplaceSprite;
    scr_03_95_SwitchObject SwitchObject;
  };

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override;
  void CallOnDisable() override;
  // Steps its switches with the engine's frame time.
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallLateUpdate() override;
  SaveDataPtr SaveData() override;
  // A saved press that names no switch of this puzzle counts as no press.
  void RefLoadData() override;

  void ClearPushOrder();
  void AddPushOrder(int pushIdx);
  void ReflectSwitchInfo(SwitchInfo& sInfo);

  float ClickWaitSecNoAnimation = 0.2f;
  SwitchInfo DefaultInfo;
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl>> ArraySwitchInfos;
  std::vector<int> ArrayCorrectPushOrder;
  engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl> ResetSwitch;
  std::vector<int> m_aryPushOrder;
};

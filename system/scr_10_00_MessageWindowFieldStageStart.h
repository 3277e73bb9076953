#pragma once
// The world map's stage-start window: begin, continue or one of the extra-stage buttons;
// a tap on the darkened area around the window gives Back.
#include "platform/ui/PointerEvents.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}

class scr_10_00_MessageWindowFieldStageStart : public scr_10_00_MessageWindowBaseCtrl,
                                               public engine::ui::PointerClickHandler {
 public:
  engine::Ref<engine::ui::Button> m_AtachBtn_Beginning;
  engine::Ref<engine::ui::Button> m_AtachBtn_Continue;
  engine::Ref<engine::ui::Button> m_AtachBtn_ExtraStage;
  engine::Ref<engine::ui::Button> m_AtachBtn_ExtraStage2;  // may be absent
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_Beginning;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_Continue;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_ExtraStage;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_ExtraStage2;
  engine::Ref<engine::Node> m_BlackBoard;

  // Shows or hides the extra-stage button's parent and the second extra-stage button.
  void SetEnableExtraStage(bool bFLAG);
  void SetEnableContinue(bool isEnable);

  void OnPointerClick(engine::ui::PointerEventData& e) override;

 protected:
  void OnStart() override;
  void _InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) override;

 private:
  bool IsExtraStageOn() const;
};

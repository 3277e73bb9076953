#pragma once
// The skip button of story events: a focus group of its own that replaces the whole
// group stack, so only the button takes input while the event plays.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Button;
}
class zorvTouchPushActGroup;

class scr_10_00_EventSkipButtonControl : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_AtachBtn_Skip;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_GE;
  std::function<void()> m_AtachFunc_CallOnClick;

  static scr_10_00_EventSkipButtonControl* CreateEventSkipBtn(engine::Node* parent, std::function<void()> callOnClick);

 protected:
  void OnStart() override;

 private:
  void _OnClickButton();
  void _InputUpdateEventFunc_GE(zorvTouchPushActGroup* group);
};

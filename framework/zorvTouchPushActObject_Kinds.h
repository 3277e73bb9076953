#pragma once
// The touch object kinds by click source: a UI button, the pointer hooks of an area, and
// a sprite with a collider hit by a camera's pointer raycast.
#include <functional>
#include <string>

#include "framework/zorvTouchPushActObject.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {
class Button;
class PointerHooks;
}  // namespace engine::ui

class zorvTouchPushActObject_Button : public zorvTouchPushActObject {
 public:
  engine::Ref<engine::ui::Button> m_AtachButton;

  bool _IsAtachObjectEnable() override;
  bool _CheckAtachObject(engine::Object* _CheckObj) override;

  // Wraps the button: a new object on its node, the action on its click event. The
  // caller adds the object to a group.
  static zorvTouchPushActObject_Button* _AtachComponent(engine::ui::Button* _button,
                                                        std::function<void()> _OnClickAction,
                                                        const std::string& _CtrlName);
  static zorvTouchPushActObject_Button* _AtachComponent(engine::ui::Button* _button,
                                                        std::function<void()> _OnClickAction) {
    return _AtachComponent(_button, std::move(_OnClickAction), std::string());
  }

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  engine::Ref<engine::ui::Button> m_bound;
  unsigned m_token = 0;
};

class zorvTouchPushActObject_EventTriger : public zorvTouchPushActObject {
 public:
  engine::Ref<engine::ui::PointerHooks> m_AtachEventTriger;

 protected:
  void OnStart() override;
};

class zorvTouchPushActObject_RenderSprite : public zorvTouchPushActObject, public engine::ui::PointerClickHandler {
 public:
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

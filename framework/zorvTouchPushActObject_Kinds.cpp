/*
 * Connects three click sources to the shared click rule: a button's click signal, a pointer hook
 * and a direct pointer callback. The button and hook kinds subscribe in OnStart, so their source
 * reference has to be set by then; without it they stay unconnected. Whatever the source,
 * _CtrlOnClick decides whether the click goes out.
 */
#include "framework/zorvTouchPushActObject_Kinds.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHooks.h"

// --- button ---

bool zorvTouchPushActObject_Button::_IsAtachObjectEnable() {
  // A missing button counts as disabled, so _CtrlOnClick drops the click.
  engine::ui::Button* b = m_AtachButton.Get();
  return b && b->IsEnabledInTree() && b->Interactable();
}

bool zorvTouchPushActObject_Button::_CheckAtachObject(engine::Object* _CheckObj) {
  return _CheckObj && _CheckObj == static_cast<engine::Object*>(m_AtachButton.Get());
}

zorvTouchPushActObject_Button* zorvTouchPushActObject_Button::_AtachComponent(engine::ui::Button* _button,
                                                                            std::function<void()> _OnClickAction,
                                                                            const std::string& _CtrlName) {
  if (!_button || !_button->node()) return nullptr;
  auto obj = _button->node()->Add<zorvTouchPushActObject_Button>();
  obj->m_AtachButton = _button;
  if (_OnClickAction) obj->m_AtachOnClickEvent.Connect(std::move(_OnClickAction));
  obj->m_CtrlName = _CtrlName;
  return obj.Get();
}

void zorvTouchPushActObject_Button::OnStart() {
  engine::ui::Button* b = m_AtachButton.Get();
  if (!b) return;
  engine::Ref<zorvTouchPushActObject_Button> self(this);
  // Remembers the button that holds the handler, so OnDestroyed disconnects from that one even if
  // m_AtachButton is changed later.
  m_bound = b;
  m_token = b->Clicked().Connect([self] {
    if (self) self->_CtrlOnClick();
  });
}

void zorvTouchPushActObject_Button::OnDestroyed() {
  if (engine::ui::Button* b = m_bound.Get()) b->Clicked().Disconnect(m_token);
}

// --- pointer hooks ---

void zorvTouchPushActObject_EventTriger::OnStart() {
  engine::ui::PointerHooks* hooks = m_AtachEventTriger.Get();
  if (!hooks) return;
  engine::Ref<zorvTouchPushActObject_EventTriger> self(this);
  hooks->Add(engine::ui::PointerEventKind::Click, [self](engine::ui::PointerEventData& baseEventData) {
    // The hook is not removed when this object goes, so the handler has to test its reference
    // before each use.
    if (self) self->_CtrlOnClick(baseEventData);
  });
}

// --- sprite with a collider ---

void zorvTouchPushActObject_RenderSprite::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
  _CtrlOnClick(false);
  engine::Log::Info("OnPointerClick : {}", node() ? node()->Name() : std::string());
}

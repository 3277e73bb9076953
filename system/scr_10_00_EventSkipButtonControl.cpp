/*
 * Spawns the skip button and turns a click, or the A or B pad button, into the caller's callback.
 * OnStart builds a focus group under the button's node, makes it the one group of the transition
 * stack and then enables its input. Button clicks and pad input meet in _OnClickButton.
 */
#include "system/scr_10_00_EventSkipButtonControl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"

using Ctl = scr_10_00_EventSkipButtonControl;

Ctl* Ctl::CreateEventSkipBtn(engine::Node* parent, std::function<void()> callOnClick) {
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  engine::Node* n = rsrc ? engine::Spawn(rsrc->m_InstancePrf_EventSkipBtn, parent) : nullptr;
  Ctl* ctrl = n ? n->Get<Ctl>() : nullptr;
  if (!ctrl) {
    engine::Log::Error("EventSkipButton: no skip-button template");
    // A spawned node without the control is destroyed, so a failed creation leaves nothing in the
    // scene.
    if (n) engine::Destroy(n);
    return nullptr;
  }
  ctrl->m_AtachFunc_CallOnClick = std::move(callOnClick);
  return ctrl;
}

void Ctl::OnStart() {
  engine::Node* gn = engine::Node::Create("GameObject", node());
  zorvTouchPushActGroup* grp = gn->Add<zorvTouchPushActGroup>().Get();
  m_AtachTouchPushActGrp_GE = grp;
  // The callbacks hold a Ref instead of a bare this, so one that fires after the control is gone
  // does nothing.
  engine::Ref<Ctl> self = this;
  grp->m_AtachInputUpdateEvent.Connect([self](zorvTouchPushActGroup* g) {
    if (Ctl* c = self.Get()) c->_InputUpdateEventFunc_GE(g);
  });
  if (engine::ui::Button* btn = m_AtachBtn_Skip.Get()) {
    auto* obj = zorvTouchPushActObject_Button::_AtachComponent(
        btn, [self] { if (Ctl* c = self.Get()) c->_OnClickButton(); }, "SkipBtn");
    grp->_Add(obj);
  }
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) {
    // Clearing has to come first, or it would drop the group set on the next line.
    tr->_Clear();
    tr->_SetGroup(grp);
  }
  grp->_SetActionEanble(true);
}

void Ctl::_OnClickButton() {
  if (m_AtachFunc_CallOnClick) m_AtachFunc_CallOnClick();
}

void Ctl::_InputUpdateEventFunc_GE(zorvTouchPushActGroup* group) {
  using B = zorvPadManager::eBUTTON_LIST;
  if (zorvPadManager::IsPushButton(B::Right)) group->_ReqFocusNext();
  if (zorvPadManager::IsPushButton(B::Left)) group->_ReqFocusBack();
  // A and B skip directly, whatever has the focus.
  if (zorvPadManager::IsPushButton(B::A) || zorvPadManager::IsPushButton(B::B)) _OnClickButton();
}

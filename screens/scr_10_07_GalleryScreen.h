#pragma once
// What the gallery's two screens share: the screen's touch group on a child node, a
// button wrapped as a touch object that calls back into the screen while it lives, the
// pad's Right, Left and A on a group, the menu bar's item-select sound, and the corner
// buttons shown or hidden around a screenshot; the menu bar in mode None.
#include <initializer_list>
#include <string>

#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace gallery_screen {

// A new group "TouchPushActGrp_GE" under the screen's node; its per-frame input goes to
// the screen's handler while the screen lives.
template <typename C>
zorvTouchPushActGroup* CreateGroup(C* screen, const char* name, void (C::*input)(zorvTouchPushActGroup*)) {
  engine::Node* gn = engine::Node::Create("TouchPushActGrp_GE", screen->node());
  zorvTouchPushActGroup* grp = gn->Add<zorvTouchPushActGroup>().Get();
  grp->m_GroupName = name;
  engine::Ref<C> self = screen;
  grp->m_AtachInputUpdateEvent.Connect([self, input](zorvTouchPushActGroup* g) {
    if (C* c = self.Get()) (c->*input)(g);
  });
  return grp;
}

// The button as a touch object named `name`; none without a button.
template <typename C>
zorvTouchPushActObject_Button* Wrap(C* screen, engine::ui::Button* button, void (C::*action)(), const char* name) {
  if (!button) return nullptr;
  engine::Ref<C> self = screen;
  return zorvTouchPushActObject_Button::_AtachComponent(
      button, [self, action] { if (C* c = self.Get()) (c->*action)(); }, name);
}

// Right and Left move the focus (wrapping), A clicks the focused object; true when one of
// them was pushed this frame.
bool PadMove(zorvTouchPushActGroup* group);
bool PadBack();
// The menu bar, when there is one, in mode None.
void SetMenuModeNone();
void PlayItemSelect();
void ShowButtons(std::initializer_list<engine::Ref<engine::ui::Button>> buttons, bool on);

}  // namespace gallery_screen

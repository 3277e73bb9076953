// Pad navigation of the top bar and the right menu, and the screen's own group the top
// bar may hand the focus to.
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "platform/core/Node.h"
#include "platform/input/Gamepad.h"
#include "platform/ui/Button.h"
#include "screens/scr_10_01_MenuIconController.h"

using Ctl = scr_10_01_MenuIconController;
using Icon = Ctl::eMenuIcon;
using Pad = zorvPadManager;
using PadBtn = zorvPadManager::eBUTTON_LIST;

// This is the group that Left and Right may step into from the ends of the top bar. A mode change
// drops it, so a screen has to set it again after one.
void Ctl::_ReqMenuTopSetSubGroup(zorvTouchPushActGroup* _SubGrp, bool IsMenuTopFocusClr) {
  m_AtachTouchPushActGrp_MenuTopSubGrp = _SubGrp;
  if (!IsMenuTopFocusClr) return;
  if (auto* top = m_AtachTouchPushActGrp_MenuTop.Get()) top->_SetFocusOff();
}

// The first object from index 1 that takes focus; index 1 when none does.
int Ctl::FirstFocusableFrom1() const {
  const zorvTouchPushActGroup* top = m_AtachTouchPushActGrp_MenuTop.Get();
  if (!top) return 1;
  // Index 0 is the menu tab, which has its own buttons, Plus and X, and is therefore left out of
  // the search.
  for (int i = 1; i < top->_GetSetObjectCount(); ++i) {
    if (!top->IsNoFocus(i)) return i;
  }
  return 1;
}

int Ctl::LastFocusable() const {
  const zorvTouchPushActGroup* top = m_AtachTouchPushActGrp_MenuTop.Get();
  if (!top) return -1;
  // Unlike the search from the front, this one includes index 0, and it gives -1 when nothing
  // takes focus.
  for (int i = top->_GetSetObjectCount() - 1; i >= 0; --i) {
    if (!top->IsNoFocus(i)) return i;
  }
  return -1;
}

bool Ctl::_ReqMenuTopFocus(bool _ReqType) {
  zorvTouchPushActGroup* top = m_AtachTouchPushActGrp_MenuTop.Get();
  // With fewer than two objects there is nothing besides the tab to focus. The result tells the
  // caller whether the bar took the focus.
  if (!top || top->_GetSetObjectCount() < 2) return false;
  top->_SetFocusObject(_ReqType ? FirstFocusableFrom1() : top->_GetSetObjectCount() - 1, false);
  return true;
}

void Ctl::ClickIcon(Icon i) {
  if (zorvTouchPushActObject* o = ActObj(i)) o->_CtrlOnClick(false);
}

void Ctl::_InputUpdate_MenuRight(zorvTouchPushActGroup* grp) {
  if (!grp) return;
  if (Pad::IsClickDecideButton()) {
    grp->_ReqEnableFocusObjectOnClickCall();
  } else if (Pad::IsPushButton(PadBtn::Up)) {
    grp->_ReqFocusBack();
  } else if (Pad::IsPushButton(PadBtn::Down)) {
    grp->_ReqFocusNext();
  }
}

void Ctl::_InputUpdate_MenuTop(zorvTouchPushActGroup* grp) {
  if (!grp) return;
  // Every branch starts with a press on the first pad, and a press needs a button held.
  if (!engine::Gamepad::AnyHeld()) return;
  // Tested before the open check, so the same buttons both open and close the menu. While it is
  // open, the bar reacts to nothing else but cancel.
  if (Pad::IsPushButton(PadBtn::Plus) || Pad::IsPushButton(PadBtn::X)) {
    ClickIcon(Icon::MenuTab);
    return;
  }
  if (_IsCheckOpen_Right()) {
    if (Pad::IsClickCancelButton()) ClickIcon(Icon::MenuTab);
    return;
  }
  zorvTouchPushActGroup* sub = m_AtachTouchPushActGrp_MenuTopSubGrp.Get();
  const int now = grp->RefNowFocusObjectIdx();
  if (Pad::IsClickDecideButton()) {
    grp->_ReqEnableFocusObjectOnClickCall();
  } else if (Pad::IsPushButton(PadBtn::Left)) {
    // Left moves to higher indices. With objects 0 to 3 all focusable, it goes 1, 2, 3 and then
    // into the sub group's last object, or back to 1 when there is no sub group.
    if (now != LastFocusable()) {
      grp->_ReqFocusNext();
    } else if (sub && sub->_GetSetObjectCount() > 0) {
      grp->_SetFocusOff();
      sub->_SetFocusObject(sub->_GetSetObjectCount() - 1, false);
    } else {
      grp->_SetFocusObject(FirstFocusableFrom1(), false);
    }
  } else if (Pad::IsPushButton(PadBtn::Right)) {
    // The mirror of Left: from the first icon the focus enters the sub group at its first object,
    // or wraps to the bar's last one.
    if (now != FirstFocusableFrom1()) {
      grp->_ReqFocusBack();
    } else if (sub && sub->_GetSetObjectCount() > 0) {
      grp->_SetFocusOff();
      sub->_SetFocusObject(0, false);
    } else {
      grp->_SetFocusObject(grp->_GetSetObjectCount() - 1, false);
    }
  } else if (Pad::IsPushButton(PadBtn::Y)) {
    engine::ui::Button* hint = Btn(Icon::Hint);
    // The click does not go through the visible button, so a hint icon hidden by the mode has to
    // be ruled out here.
    if (hint && hint->node()->IsActiveInTree()) ClickIcon(Icon::Hint);
  }
}

// The hub room's pad handler. The pad manager reports no push in this system, so it never
// acts; HubPadStep says what a push would do.
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "system/scr_01_00_HomeLinks.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using PadBtn = zorvPadManager::eBUTTON_LIST;
using HomeLinks = scr_01_00_HomeLinks;

bool Pushed(int pushed, PadBtn b) { return (pushed & static_cast<int>(b)) != 0; }

// The menu bar took the focus: the group lets it go.
void HandOver(zorvTouchPushActGroup* grp, bool first) {
  if (HomeLinks::ReqMenuTopFocus && HomeLinks::ReqMenuTopFocus(first)) grp->_SetFocusOff();
}
}  // namespace

Home::HubPad Home::HubPadStep(int pushed, int focusIdx, int count) {
  if (Pushed(pushed, PadBtn::Right)) return focusIdx == count - 1 ? HubPad::ToMenuLast : HubPad::Next;
  if (Pushed(pushed, PadBtn::Left)) return focusIdx == 0 ? HubPad::ToMenuFirst : HubPad::Back;
  if (Pushed(pushed, PadBtn::A)) return HubPad::Click;
  return HubPad::None;
}

void Home::_InputUpdate_Room102(zorvTouchPushActGroup* grp) {
  if (!grp || (HomeLinks::IsMenuRightOpen && HomeLinks::IsMenuRightOpen())) return;
  int pushed = 0;
  for (PadBtn b : {PadBtn::A, PadBtn::Left, PadBtn::Right}) {
    if (zorvPadManager::IsPushButton(b)) pushed |= static_cast<int>(b);
  }
  switch (HubPadStep(pushed, grp->RefNowFocusObjectIdx(), grp->_GetSetObjectCount())) {
    case HubPad::Click: grp->_ReqEnableFocusObjectOnClickCall(); break;
    case HubPad::Next: grp->_ReqFocusNext(); break;
    case HubPad::Back: grp->_ReqFocusBack(); break;
    case HubPad::ToMenuLast: HandOver(grp, false); break;
    case HubPad::ToMenuFirst: HandOver(grp, true); break;
    case HubPad::None: break;
  }
}

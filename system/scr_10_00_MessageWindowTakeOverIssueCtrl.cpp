/*
 * Opens the issue window and gives its two copy buttons their actions. OnStart wraps each button
 * in an action object, adds it to the window's main touch group and binds it to a member function.
 * A click then puts the plain id or the code on the clipboard and opens the copy notice.
 */
#include "system/scr_10_00_MessageWindowTakeOverIssueCtrl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Self = scr_10_00_MessageWindowTakeOverIssueCtrl;

// The notice's answer is not used, so its result handler is empty.
void ShowCopyNotice() { Base::ShowMessageWindow_IssueCopy([](Base*, Base::eMsgWinRESID) {}); }
}  // namespace

scr_10_00_MessageWindowTakeOverIssueCtrl* Base::ShowMessageWindow_Issue(const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<scr_10_00_MessageWindowTakeOverIssueCtrl>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue, _ResultCallBackHandller);
}

void Self::OnStart() {
  // This skips the OnStart of the take-over entry window, so its character limits and its OK check
  // on change events are not installed here.
  Base::OnStart();
  engine::Ref<Self> self(this);
  auto attach = [&](engine::ui::Button* b, const char* name, void (Self::*action)()) {
    auto* obj = b ? zorvTouchPushActObject_Button::_AtachComponent(
                        b, [self, action] {
                          if (auto* w = self.Get()) (w->*action)();
                        },
                        name)
                  : nullptr;
    if (obj && m_AtachTouchPushActGrp_MsgWinMain) m_AtachTouchPushActGrp_MsgWinMain->_Add(obj);
    return obj;
  };
  m_TouchPushActBtn_CopyUseID = attach(m_AtachBtn_CopyUseID.Get(), "CopyUseID", &Self::_CopyUseID);
  m_TouchPushActBtn_CopyTakeOverCode =
      attach(m_AtachBtn_CopyTakeOverCode.Get(), "CopyTakeOverCode", &Self::_CopyTakeOverCode);
}

void Self::_CopyUseID() {
  // m_CopyID holds the id without the colour tags that the field's text would carry into the
  // clipboard.
  engine::device::Device::SetClipboard(m_CopyID);
  ShowCopyNotice();
}

void Self::_CopyTakeOverCode() {
  engine::device::Device::SetClipboard(m_CODE());
  ShowCopyNotice();
}

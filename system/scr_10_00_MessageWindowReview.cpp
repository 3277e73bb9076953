/*
 * Opens the review request window and adds its agree button to the window's touch group. OnStart
 * wraps the button in an action object that opens the store page and keeps that object, which each
 * input update then uses as the link for pad focus moves. Without an agree button the object stays
 * empty and the pad step changes nothing.
 */
#include "system/scr_10_00_MessageWindowReview.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "system/scr_10_00_MessageWindowTermsOfService.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
}  // namespace

scr_10_00_MessageWindowReview* Base::ShowMessageWindow_Review(const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<scr_10_00_MessageWindowReview>(&scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_07_Review,
                                                    _ResultCallBackHandller);
}

void scr_10_00_MessageWindowReview::OnStart() {
  Base::OnStart();
  engine::ui::Button* button = m_AtachButton_Agree.Get();
  if (!button) return;
  // _StoreUrl runs at the click, so a later change of s_PackageId takes effect in a window that is
  // already open.
  m_TouchPushActObjBtn_TermsOfService = zorvTouchPushActObject_Button::_AtachComponent(
      button, [] { engine::device::Device::OpenUrl(_StoreUrl()); }, "Agree");
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get()) g->_Add(m_TouchPushActObjBtn_TermsOfService.Get());
}

void scr_10_00_MessageWindowReview::_InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) {
  Base::_InputUpdateEventFunc_MsgWinMain(group);
  scr_10_00_MessageWindowTermsOfService::_LinkButtonPadFocus(group, m_TouchPushActObjBtn_TermsOfService.Get());
}

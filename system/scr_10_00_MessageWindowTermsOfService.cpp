/*
 * Opens the terms window, attaches its link button and steers the pad focus around it. OnStart
 * builds the link's action object and adds it to the main touch group; on each input update the
 * base handler runs first and _LinkButtonPadFocus then moves the focus. That helper is static and
 * takes the link as a parameter, so the review window can use it for its agree button.
 */
#include "system/scr_10_00_MessageWindowTermsOfService.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Pad = zorvPadManager;
using PadButton = zorvPadManager::eBUTTON_LIST;
}  // namespace

scr_10_00_MessageWindowTermsOfService* Base::ShowMessageWindow_TermsOfService(
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<scr_10_00_MessageWindowTermsOfService>(&scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_07,
                                                            _ResultCallBackHandller);
}

void scr_10_00_MessageWindowTermsOfService::OnStart() {
  Base::OnStart();
  engine::ui::Button* button = m_AtachButton_TermsOfService.Get();
  if (!button) return;
  m_TouchPushActObjBtn_TermsOfService = zorvTouchPushActObject_Button::_AtachComponent(
      button, [] { engine::device::Device::OpenUrl(s_TermsOfServiceUrl); }, "_TermsOfService");
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get()) g->_Add(m_TouchPushActObjBtn_TermsOfService.Get());
}

void scr_10_00_MessageWindowTermsOfService::_InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) {
  Base::_InputUpdateEventFunc_MsgWinMain(group);
  _LinkButtonPadFocus(group, m_TouchPushActObjBtn_TermsOfService.Get());
}

void scr_10_00_MessageWindowTermsOfService::_LinkButtonPadFocus(zorvTouchPushActGroup* group,
                                                                zorvTouchPushActObject* link) {
  // A window without the optional link button passes null here and keeps just the base handler's
  // focus moves.
  if (!group || !link) return;
  const bool onLink = group->m_RefNowFocusObject() == link;
  // Up and Down act alike and win over Left and Right in the same update: from OK either one goes
  // to the link, and a second press goes on to Cancel.
  if (Pad::IsPushButton(PadButton::Up) || Pad::IsPushButton(PadButton::Down)) {
    if (onLink) group->_SetFocusObject(std::string("CancelButton"), false);
    else group->_SetFocusObject(link, false);
  } else if (onLink && Pad::IsPushButton(PadButton::Left)) {
    group->_SetFocusObject(std::string("CancelButton"), false);
  } else if (onLink && Pad::IsPushButton(PadButton::Right)) {
    group->_SetFocusObject(std::string("OkButton"), false);
  }
}

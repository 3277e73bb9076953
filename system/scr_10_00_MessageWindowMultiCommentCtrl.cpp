/*
 * Opens the three-line notice and writes the given strings into the base comment and the two
 * further lines before the caller gets the window; when none opens, it returns null and writes
 * nothing.
 */
#include "system/scr_10_00_MessageWindowMultiCommentCtrl.h"

#include "data/scr_SysCommonRsrcInfo.h"

scr_10_00_MessageWindowMultiCommentCtrl* scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow_GetEtcItem(
    const std::string& _strComment1, const std::string& _strComment2, const std::string& _strComment3,
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowMultiCommentCtrl>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_05_01, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Comment, _strComment1);
  _SetText(w->m_AtachText_Comment2, _strComment2);
  _SetText(w->m_AtachText_Comment3, _strComment3);
  return w;
}

/*
 * Opens the take-over issue check window from its own template and returns what _OpenMsgWin
 * yields, so the caller can then fill in the dates.
 */
#include "system/scr_10_00_MessageWindowTakeOverIssueCheckCtrl.h"

#include "data/scr_SysCommonRsrcInfo.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
}  // namespace

scr_10_00_MessageWindowTakeOverIssueCheckCtrl* Base::ShowMessageWindow_IssueCheck(
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<scr_10_00_MessageWindowTakeOverIssueCheckCtrl>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Check, _ResultCallBackHandller);
}

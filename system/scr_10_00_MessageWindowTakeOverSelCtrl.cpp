/*
 * Opens the choice between saving and loading a take-over and hides the entries that do not apply.
 * OnStart shows both entries, attaches a result button to each, and then asks the two static
 * queries which entry to hide. The queries are read only at this start, so a later change does not
 * alter an open window.
 */
#include "system/scr_10_00_MessageWindowTakeOverSelCtrl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/ui/Button.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Sel = scr_10_00_MessageWindowTakeOverSelCtrl;
ENGINE_STATICS_RESET([] {
  Sel::s_SupportIDQuery = nullptr;
  Sel::s_IsInheritanceQuery = nullptr;
});

void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}
}  // namespace

scr_10_00_MessageWindowTakeOverSelCtrl* Base::ShowMessageWindow_TakeOverSel(const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<Sel>(&scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Sel, _ResultCallBackHandller);
}

void Sel::OnStart() {
  Base::OnStart();
  Show(m_AtachObj_SaveData, true);
  Show(m_AtachObj_LoadData, true);
  m_TouchPushActBtn_SaveData = _AttachResultButton(m_AtachBtn_SaveData.Get(), "SaveData", eMsgWinRESID::opt08_Sel_SaveData);
  m_TouchPushActBtn_LoadData = _AttachResultButton(m_AtachBtn_LoadData.Get(), "LoadData", eMsgWinRESID::opt08_Sel_LoadData);
  // The null test comes first because calling an empty std::function throws; a missing query and
  // an empty id both hide the entry.
  if (!s_SupportIDQuery || s_SupportIDQuery().empty()) Show(m_AtachObj_SaveData, false);
  if (s_IsInheritanceQuery && s_IsInheritanceQuery()) Show(m_AtachObj_LoadData, false);
}

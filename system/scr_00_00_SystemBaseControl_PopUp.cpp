// The pop-up bookkeeping: at most one pop-up loading at a time; a replaced pop-up is
// unloaded once its successor has opened.
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseControl_Util.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using ID = Ctl::ePOPUPWINDOWID;

bool OnScreen(ID id) { return id >= ID::OPTION && id <= ID::PIGLIST; }
}  // namespace

const char* Ctl::PopupSceneName(ePOPUPWINDOWID id) {
  switch (id) {
    case ID::OPTION: return "scn_10_02_Option";
    case ID::HINT: return "scn_10_03_Hint";
    case ID::SHOP: return "scn_10_04_Shop";
    case ID::RECORD: return "scn_10_05_Record";
    case ID::PIGLIST: return "scn_10_06_PigList";
    default: return nullptr;
  }
}

bool Ctl::_ppwctrl_ReqOpenWindow(ePOPUPWINDOWID _ppwid, std::function<void()> _ClosedAction) {
  // A refusal leaves a pending close alone, so a replaced pop-up is still unloaded.
  if (m_ppwctrl_NowPopupWindow == ID::PPWLOADING) return false;
  const char* scene = PopupSceneName(_ppwid);
  if (!scene) return false;
  m_ppwctrl_ReqClosePPWID = OnScreen(m_ppwctrl_NowPopupWindow) ? m_ppwctrl_NowPopupWindow : ID::NONE;
  m_ppwctrl_NowPopupWindow = ID::PPWLOADING;
  sysbase::LoadActive(scene);
  m_ppwctrl_ClosedAction = std::move(_ClosedAction);
  return true;
}

void Ctl::_ppwctrl_SetNowPopupWindowId(ePOPUPWINDOWID _id) {
  _ppwctrl_CallCloseWindow(m_ppwctrl_ReqClosePPWID, 1);
  m_ppwctrl_NowPopupWindow = _id;
  m_ppwctrl_ReqClosePPWID = ID::NONE;
}

void Ctl::_ppwctrl_CallCloseWindow(ePOPUPWINDOWID _ppwid, int CallType) {
  if (CallType == 0 && m_ppwctrl_ClosedAction) {
    auto action = std::move(m_ppwctrl_ClosedAction);
    m_ppwctrl_ClosedAction = nullptr;
    action();
  }
  if (const char* scene = PopupSceneName(_ppwid)) sysbase::Unload(scene);
}

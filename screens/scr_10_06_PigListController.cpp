/*
 * Shows how many of each pigment the player holds, reading every count from the game data into its
 * display when the pop-up starts and then tracing the shown numbers. An id out of range, a missing
 * display or absent game data is skipped.
 */
#include "screens/scr_10_06_PigListController.h"

#include <string>

#include "data/scr_GameDataInfo.h"
#include "screens/ScreenTrace.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

using Ctl = scr_10_06_PigListController;

void Ctl::OnStart() {
  scr_10_00_PopUpWindowController::OnStart();
  _RefreshPigNum();
  std::string shown = "piglist";
  for (const auto& d : m_ArryPigCntCtrl) shown += " " + std::to_string(d ? d->m_iNumber : 0);
  screentrace::Trace(shown);
}

void Ctl::_RefreshPigNum(int _id) {
  if (_id < 0 || _id >= kPigmentKinds) return;
  scr_10_00_CmnNumBaseControl* display = m_ArryPigCntCtrl[static_cast<std::size_t>(_id)].Get();
  const scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  if (display && info) display->SetNumber(info->_order_GetNowPigmentNum(_id));
}

void Ctl::_RefreshPigNum() {
  for (int id = 0; id < kPigmentKinds; ++id) _RefreshPigNum(id);
}

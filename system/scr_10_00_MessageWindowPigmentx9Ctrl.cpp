/*
 * Opens the nine-pigment doubling offer and fills in its numbers before handing the window to the
 * caller. ShowMessageWindow_Pigx9Duble creates the window through _OpenMsgWin and passes the
 * counts to SetPigNumList, which writes each count and its double into two lists indexed by
 * pigment id. The buttons are prepared separately, in OnStart.
 */
#include "system/scr_10_00_MessageWindowPigmentx9Ctrl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/ui/Button.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"

namespace {
constexpr size_t kPigmentKinds = static_cast<size_t>(scr_PigmetInfo::ePigmentID::_nMAX);

void ShowNumber(const std::vector<engine::Ref<scr_10_00_CmnNumImageControl>>& list, size_t i, int value) {
  if (i < list.size()) {
    if (scr_10_00_CmnNumImageControl* d = list[i].Get()) d->SetNumber(value);
  }
}
}  // namespace

scr_10_00_MessageWindowPigmentx9Ctrl* scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow_Pigx9Duble(
    const MessageWindowResultHandller& _ResultCallBackHandller, const std::vector<int>& pigNumList) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowPigmentx9Ctrl>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_05_09, _ResultCallBackHandller);
  if (!w) return nullptr;
  w->m_IsPlaySEOnClickOK = false;
  w->SetPigNumList(pigNumList);
  return w;
}

void scr_10_00_MessageWindowPigmentx9Ctrl::SetPigNumList(const std::vector<int>& pigNumList) {
  // The loop below reads pigNumList[i] without a bounds check, so the exact size is settled here
  // first.
  if (pigNumList.size() != kPigmentKinds) return;
  for (size_t i = 0; i < kPigmentKinds; ++i) {
    // A count of 30 at index 4 shows 30 in m_NumCtrlList[4] and 60 in m_Numx2CtrlList[4].
    ShowNumber(m_NumCtrlList, i, pigNumList[i]);
    ShowNumber(m_Numx2CtrlList, i, 2 * pigNumList[i]);
  }
}

void scr_10_00_MessageWindowPigmentx9Ctrl::OnStart() {
  scr_10_00_MessageWindowPigmentCtrl::_SetupOfferButtons(*this, m_ButtonOK.Get());
  scr_10_00_MessageWindowBaseCtrl::OnStart();
}

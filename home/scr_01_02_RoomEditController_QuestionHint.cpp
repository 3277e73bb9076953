// The question's hint: the answer picture shown at once when ads are off, otherwise after a
// rewarded video the player agreed to watch. The button waits for the click gate and keeps
// it closed while its window or video runs, so taps cannot stack them.
#include "data/LanguageCommonData.h"
#include "data/scr_GameDataInfo.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeTexts.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "online/AnalyticsController.h"
#include "platform/core/Enum.h"
#include "platform/ui/Button.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_RewardViewControl.h"

using Editor = scr_01_02_RoomEditController;
using Home = scr_01_00_HomeBaseControl;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Msg = LanguageCommonData::eMSG_LIST;
using Reward = scr_10_00_RewardViewControl;
using Proc = AnalyticsController::eAD_PROC_LIST;

void Editor::ShowAnswerSeal() {
  if (scr_01_01_RoomBaseCtrl* room = Home::_GetNowRoomBaselCtrl()) room->SetVisibleAnsSeal(true);
  if (engine::ui::Button* hint = m_Button_Hint.Get()) hint->SetInteractable(false);
  home::TraceLine("roomedit hint answer");
}

void Editor::_OnClick_Hint() {
  if (!m_IsClickEnable) return;
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g && g->_order_GetAdsDisable()) {
    ShowAnswerSeal();
    return;
  }
  m_IsClickEnable = false;
  const Home::eROOMID room = Home::_GetNowRoomID();
  engine::Ref<Editor> self(this);
  Win::ShowMessageWindow(home::CommonMessage(Msg::POPUP_HINT_TEXT_ANSWER), Win::eWindowTYPE::OkCancel,
                         [self, room](Win*, Win::eMsgWinRESID res) {
                           Editor* e = self.Get();
                           if (!e) return;
                           if (res != Win::eMsgWinRESID::Ok) {
                             e->m_IsClickEnable = true;
                             return;
                           }
                           Reward::RewardExitEventHandller h;
                           h += [self](Reward::eRESULT r) {
                             if (Editor* ed = self.Get()) ed->HintRewardEnd(static_cast<int>(r));
                           };
                           Reward::_ReqRewardViewShow(h);
                           AnalyticsController::AdRoomQuestion(Proc::START, room);
                         },
                         false, false, false);
  AnalyticsController::AdRoomQuestion(Proc::OFFER, room);
}

void Editor::HintRewardEnd(int result) {
  const Home::eROOMID room = Home::_GetNowRoomID();
  m_IsClickEnable = true;
  switch (static_cast<Reward::eRESULT>(result)) {
    case Reward::eRESULT::SHOWEND:
      ShowAnswerSeal();
      AnalyticsController::AdRoomQuestion(Proc::COMLETE, room);
      break;
    case Reward::eRESULT::SKIP:
      AnalyticsController::AdRoomQuestion(Proc::SKIP, room);
      break;
    default:
      // The offer stays: the player may try again once the window is closed.
      Win::ShowMessageWindow_NetworkError(nullptr, true);
      break;
  }
}

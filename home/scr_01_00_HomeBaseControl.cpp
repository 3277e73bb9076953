#include "home/scr_01_00_HomeBaseControl.h"

#include "data/scr_GameDataInfo.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "platform/core/Statics.h"
#include "system/scr_00_00_SystemBaseLinks.h"

ENGINE_STATICS_RESET([] {
  scr_01_00_HomeBaseControl::s_NowRoomID = scr_01_00_HomeBaseControl::eROOMID::NONE;
  scr_01_00_HomeBaseControl::s_NowRoomBaseCtrl = nullptr;
  scr_01_00_HomeBaseControl::m_IsReqShowRequestReview = false;
});

const zorvFadeControl::CheckPtr& scr_01_00_HomeBaseControl::ref_FadeInWaitCheckI() {
  return scr_00_00_SystemBaseLinks::HomeFadeInWaitCheckI();
}

scr_01_00_HomeBaseControl::eROOMID scr_01_00_HomeBaseControl::_GetNowRoomID() {
  return s_NowRoomID == eROOMID::NONE ? eROOMID::No102 : s_NowRoomID;
}

scr_01_01_RoomBaseCtrl* scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl() { return s_NowRoomBaseCtrl.Get(); }

bool scr_01_00_HomeBaseControl::IsQuestionRoom(eROOMID eRoomId) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!g) return false;
  return g->IsOpenRoom(eRoomId) &&
         g->_order_GetQuestionRoomState(eRoomId) == scr_GameDataInfo::eQROOM_STATE_LIST::LOCK;
}

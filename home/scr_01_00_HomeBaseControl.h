#pragma once
// The home screen's room queries the menu bar reads. The home screen itself completes
// this class; until it exists the answers are those of a home without a room controller.
#include "data/HomeEnums.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_01_01_RoomBaseCtrl;

class scr_01_00_HomeBaseControl : public engine::Component {
 public:
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;

  // The room now shown; No102 while no home controller or room exists.
  static eROOMID _GetNowRoomID();
  // Set by the room that is shown (NONE: no room), read by _GetNowRoomID.
  inline static eROOMID s_NowRoomID = eROOMID::NONE;
  // The current room's controller; none while no room exists.
  static scr_01_01_RoomBaseCtrl* _GetNowRoomBaselCtrl();
  // Set by the room that is attached, read by _GetNowRoomBaselCtrl.
  inline static engine::Ref<scr_01_01_RoomBaseCtrl> s_NowRoomBaseCtrl;
  // True when the room is open and its question is still LOCK (from the save record).
  static bool IsQuestionRoom(eROOMID eRoomId);

  // Asks home to show the store-review request when it starts next; home clears it.
  static void ReqShowRequestReview() { m_IsReqShowRequestReview = true; }
  inline static bool m_IsReqShowRequestReview = false;
  // Home's wait check: a fade into home holds until home marks it done.
  static const zorvFadeControl::CheckPtr& ref_FadeInWaitCheckI();
};

// Room select over the booted home: closed tiles, Back, the live room against a holder's
// copy, pending opening animations and the NEW icons by question state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/templates/MessageWindows.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "home/scr_01_03_RoomSelectRoomTouch.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "tests/home/HomeFixture.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using Ctl = scr_01_03_RoomSelectController;
using RoomId = Ctl::eROOMID;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;

class RoomSelectTest : public hometest::HomeFixture {
 protected:
  // Home with every room open but No303 (stage 8 not cleared), then room select on the
  // record as prepare leaves it.
  void Open(RoomId start, const std::function<void(scr_GameDataInfo&)>& prepare = {}) {
    PrepareRecord(7);
    for (int r = 0; r < Ctl::kRooms; ++r) G()._order_SetOpenAnimRoomId(static_cast<RoomId>(r), false);
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    if (prepare) prepare(G());
    live = Home::_GetNowRoomBaselCtrl();
    Ctl::m_ref_StartRoomID = start;
    Reopen();
  }
  // As the menu bar opens it: through the scene manager, which also unloads it.
  void Reopen() {
    zorvSceneManager::refacc->_Request_LoadScene(Ctl::kSceneName, [](engine::AsyncOperation&) {}, true, false);
    ASSERT_TRUE(RunUntil([this] { return (ctl = engine::FindFirst<Ctl>()) && ctl->m_IsClickEnable; }, 120));
  }
  bool Closed() { return !engine::FindFirst<Ctl>(); }
  engine::Ref<scr_01_01_RoomBaseCtrl> live;
  Ctl* ctl = nullptr;
};

TEST_F(RoomSelectTest, AClosedTileDoesNothing) {
  Open(RoomId::No102);
  ctl->_TouchSelectRoom(RoomId::No303);
  RunFrames(60);
  EXPECT_FALSE(Closed());
  EXPECT_TRUE(ctl->m_IsClickEnable);
}

TEST_F(RoomSelectTest, BackFromAnotherRoomReturnsToTheHub) {
  Open(RoomId::No203);
  ctl->_OnClickButton_Back();
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  EXPECT_EQ(Home::_GetNowRoomID(), RoomId::No102);
  EXPECT_TRUE(Traced("roomselect choose No102 copy"));
}

TEST_F(RoomSelectTest, TheStartRoomKeepsTheLiveRoomAnotherTakesItsCopy) {
  Open(RoomId::No102);
  ctl->_TouchSelectRoom(RoomId::No102);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  ASSERT_TRUE(live);
  EXPECT_EQ(Home::_GetNowRoomBaselCtrl(), live.Get());
  Reopen();
  ctl->_TouchSelectRoom(RoomId::No201);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  EXPECT_FALSE(live);  // the hub gave way to No201's copy
  ASSERT_TRUE(Home::_GetNowRoomBaselCtrl());
  EXPECT_EQ(Home::_GetNowRoomBaselCtrl()->m_AtachRoomID, RoomId::No201);
}

TEST_F(RoomSelectTest, PendingOpeningsPlayAndAreClearedOnDisk) {
  Open(RoomId::No102, [](scr_GameDataInfo& g) {
    g._order_SetOpenAnimRoomId(RoomId::No103, true);
    g._order_SetOpenAnimRoomId(RoomId::No201, true);
  });
  EXPECT_TRUE(ctl->m_AtachP_OPEN_List[2]->node()->IsActiveInTree());
  EXPECT_TRUE(ctl->m_AtachP_OPEN_List[3]->node()->IsActiveInTree());
  EXPECT_FALSE(ctl->m_AtachP_OPEN_List[0]->node()->IsActiveInTree());
  EXPECT_EQ(Pref("OpenAnimRoomId"), 0);
}

TEST_F(RoomSelectTest, NewIconsFollowTheQuestionState) {
  Open(RoomId::No102, [](scr_GameDataInfo& g) {
    g._order_SetQuestionRoomState(RoomId::No101, State::EDIT);
    g._order_SetQuestionRoomState(RoomId::No103, State::LOCK);
    g._order_SetQuestionRoomState(RoomId::No201, State::OPEN);
  });
  struct Case {
    RoomId room;
    bool shown;
  };
  for (const Case c : {Case{RoomId::No101, false}, Case{RoomId::No103, true}, Case{RoomId::No201, true},
                       Case{RoomId::No303, false}}) {
    auto* tile = ctl->GetRoomTouch(c.room);
    ASSERT_TRUE(tile && tile->m_NewIcon);
    EXPECT_EQ(tile->m_NewIcon->IsOwnActive(), c.shown) << engine::EnumName(c.room);
  }
  EXPECT_FALSE(ctl->GetRoomTouch(RoomId::No102)->m_NewIcon);
}
}  // namespace

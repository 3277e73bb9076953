// The hub room over the booted home: the record player by the cleared stages, the record
// change and its stored track, the trophies and the bear, the icon swap, the touch guard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/home/HomeScenes.h"
#include "content/templates/MessageWindows.h"
#include "framework/zorvFadeControl.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_01_Room102TouchObjectCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "tests/home/HomeFixture.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using Hub = scr_01_01_Room102Ctrl;
using Touch = scr_01_01_Room102TouchObjectCtrl;
using Bgm = scr_01_00_HomeBgmControl_eBGM_LIST;
using Trophy = scr_GameDataInfo::eMiniGameTrophyTYPE;

class HubRoomTest : public hometest::HomeFixture {
 protected:
  void GoHome(int stagesCleared, const std::function<void(scr_GameDataInfo&)>& prepare = {}) {
    PrepareRecord(stagesCleared);
    if (prepare) prepare(G());
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    hub = dynamic_cast<Hub*>(Home::_GetNowRoomBaselCtrl());
    ASSERT_TRUE(hub);
  }
  Touch* Player() { return hub->m_Gramophone->Get<Touch>(); }
  void ClickAndWait() {
    Player()->_CtrlOnClick(true);
    ASSERT_TRUE(RunUntil([this] { return !hub->IsRecordChanging(); }, 200));
  }
  Hub* hub = nullptr;
};

TEST_F(HubRoomTest, TheRecordPlayerJoinsTheGroupOnlyWithEveryStageCleared) {
  GoHome(8);
  EXPECT_FALSE(hub->m_Gramophone->IsActiveInTree());
  EXPECT_EQ(hub->m_AtachTouchPushActGrp_Room102->_GetSetObjectCount(), 6);
}

TEST_F(HubRoomTest, ThreeChangesComeBackToTheFirstTrackAndStoreIt) {
  GoHome(9);
  EXPECT_TRUE(hub->m_Gramophone->IsActiveInTree());
  EXPECT_EQ(hub->m_AtachTouchPushActGrp_Room102->_GetSetObjectCount(), 7);
  const Bgm first = G()._order_GetHomeBgm();
  for (int i = 0; i < 3; ++i) ClickAndWait();
  EXPECT_EQ(hub->m_eNowBgm, first);
  EXPECT_EQ(G()._order_GetHomeBgm(), first);
}

TEST_F(HubRoomTest, AClickDuringTheOutAnimationRewindsItAndAdvancesOnceMore) {
  GoHome(9);
  Player()->_CtrlOnClick(true);
  EXPECT_TRUE(hub->IsRecordChanging());
  RunFrames(10);
  ASSERT_TRUE(hub->m_PpdOut);
  Player()->_CtrlOnClick(true);
  EXPECT_EQ(hub->m_eNowBgm, Bgm::TITLE);
  EXPECT_NEAR(hub->m_GramophoneOut->Time(), 0.0, 0.05);
  ASSERT_TRUE(RunUntil([this] { return !hub->IsRecordChanging(); }, 200));
  EXPECT_EQ(G()._order_GetHomeBgm(), Bgm::TITLE);
}

TEST_F(HubRoomTest, TrophiesShowOnlyTheirLevelAndThreeExtrasKeepTheNormalBear) {
  GoHome(9, [](scr_GameDataInfo& g) {
    g._order_SetMiniGameTrophyParam(0, Trophy::NONE);
    g._order_SetMiniGameTrophyParam(1, Trophy::LV_3);
    g._order_SetMiniGameTrophyParam(2, Trophy::_nMAX);
    for (int i = 0; i < 3; ++i) g._order_SetExtraStageClearParam(8, i, 1);
  });
  for (int i = 0; i < Hub::kTrophyCount; ++i) EXPECT_EQ(hub->m_AryTrophy[i]->IsActiveInTree(), i == 7) << "display " << i;
  EXPECT_TRUE(hub->m_BearIcon->IsActiveInTree());
  EXPECT_FALSE(hub->m_BearIcon_Clear->IsActiveInTree());
}

TEST_F(HubRoomTest, TheNewClosetSwapsWithoutMovingTheGroupAndAnswersATap) {
  GoHome(9, [](scr_GameDataInfo& g) { g._order_SetClosetNewMark(true); });
  auto* grp = hub->m_AtachTouchPushActGrp_Room102.Get();
  const auto before = grp->m_AtachActionObjects;
  hub->SetIconState();
  hub->SetIconState();
  EXPECT_EQ(grp->m_AtachActionObjects, before);
  EXPECT_TRUE(hub->m_ClosetIcon_New->IsActiveInTree());
  EXPECT_FALSE(hub->m_ClosetIcon->IsActiveInTree());
  trace.clear();
  hub->m_ClosetIcon_New->Get<Touch>()->_CtrlOnClick(true);
  EXPECT_TRUE(Traced("hub touch Closet"));
}

TEST_F(HubRoomTest, ATouchUnderAFadeRequestsNothing) {
  GoHome(9);
  engine::Node::Create("Fade")->Add<zorvFadeControl>();
  trace.clear();
  hub->m_TreBoxIcon->Get<Touch>()->_CtrlOnClick(true);
  Player()->_CtrlOnClick(true);
  EXPECT_FALSE(Traced("hub touch Gallery"));
  EXPECT_FALSE(hub->IsRecordChanging());
}
}  // namespace

// The hub room over the booted home: the record player by the cleared stages, the record
// change and its stored track, the trophies and the bear, the icon swap, the touch guards
// and the five furniture requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/home/HomeScenes.h"
#include "content/templates/MessageWindows.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_01_Room102TouchObjectCtrl.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "system/scr_01_00_HomeLinks.h"
#include "tests/home/HomeFixture.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using Hub = scr_01_01_Room102Ctrl;
using Touch = scr_01_01_Room102TouchObjectCtrl;
using Bgm = scr_01_00_HomeBgmControl_eBGM_LIST;
using Trophy = scr_GameDataInfo::eMiniGameTrophyTYPE;

// Boots the home and keeps the hub room for the tests. The hub pointer stays null until GoHome has
// run, so each test calls that first.
class HubRoomTest : public hometest::HomeFixture {
 protected:
  // The prepare callback runs after the common record is set up and before the home is requested,
  // so the hub is built from the changed record.
  void GoHome(int stagesCleared, const std::function<void(scr_GameDataInfo&)>& prepare = {}) {
    PrepareRecord(stagesCleared);
    if (prepare) prepare(G());
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    // The booted status alone is not enough: touches are refused while a fade exists, so the
    // helper also waits for it to go.
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    // Gives null if the current room is some other room, which the next line turns into a test
    // failure.
    hub = dynamic_cast<Hub*>(Home::_GetNowRoomBaselCtrl());
    ASSERT_TRUE(hub);
  }
  Touch* Player() { return hub->m_Gramophone->Get<Touch>(); }
  // Waits for the change to end, because a second click during the out animation would rewind it
  // instead of starting a new change.
  void ClickAndWait() {
    Player()->_CtrlOnClick(true);
    ASSERT_TRUE(RunUntil([this] { return !hub->IsRecordChanging(); }, 200));
  }
  Hub* hub = nullptr;
};

// Eight cleared stages are 0 to 7, so stage 8 is still open: the player stays hidden and the group
// holds 6 objects, against 7 in the next test.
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
  // There are three tracks and each change moves one on, so three changes go round to the start,
  // whichever track that was.
  for (int i = 0; i < 3; ++i) ClickAndWait();
  EXPECT_EQ(hub->m_eNowBgm, first);
  EXPECT_EQ(G()._order_GetHomeBgm(), first);
}

TEST_F(HubRoomTest, AClickDuringTheOutAnimationRewindsItAndAdvancesOnceMore) {
  GoHome(9);
  Player()->_CtrlOnClick(true);
  EXPECT_TRUE(hub->IsRecordChanging());
  // Lets the out animation move away from zero; without these frames a time near 0 after the
  // second click would not prove a rewind.
  RunFrames(10);
  ASSERT_TRUE(hub->m_PpdOut);
  Player()->_CtrlOnClick(true);
  EXPECT_EQ(hub->m_eNowBgm, Bgm::TITLE);
  EXPECT_NEAR(hub->m_GramophoneOut->Time(), 0.0, 0.05);
  // One wait covers both clicks, since the second joined the running change; what gets stored is
  // the track reached after both.
  ASSERT_TRUE(RunUntil([this] { return !hub->IsRecordChanging(); }, 200));
  EXPECT_EQ(G()._order_GetHomeBgm(), Bgm::TITLE);
}

TEST_F(HubRoomTest, TrophiesShowOnlyTheirLevelAndThreeExtrasKeepTheNormalBear) {
  // Games 0 and 2 hold the two values that light nothing, NONE and _nMAX, so only display 7, for
  // game 1 at LV_3, may be active. Extras 0 to 2 of stage 8 are cleared and extra 3 is left open,
  // one short of the clear bear.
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
  // A copy of the list, not a reference, so the comparison after the two SetIconState calls can
  // detect a changed entry or order.
  const auto before = grp->m_AtachActionObjects;
  hub->SetIconState();
  hub->SetIconState();
  EXPECT_EQ(grp->m_AtachActionObjects, before);
  EXPECT_TRUE(hub->m_ClosetIcon_New->IsActiveInTree());
  EXPECT_FALSE(hub->m_ClosetIcon->IsActiveInTree());
  trace.clear();
  // Taps the swapped-in icon itself, which has to answer under the same name as the usual closet
  // icon.
  hub->m_ClosetIcon_New->Get<Touch>()->_CtrlOnClick(true);
  EXPECT_TRUE(Traced("hub touch Closet"));
}

TEST_F(HubRoomTest, ATouchUnderAFadeRequestsNothing) {
  GoHome(9);
  // The mere existence of a fade control is what blocks touches; GoHome waited until none was
  // left, so this one is the only cause here.
  engine::Node::Create("Fade")->Add<zorvFadeControl>();
  trace.clear();
  hub->m_TreBoxIcon->Get<Touch>()->_CtrlOnClick(true);
  Player()->_CtrlOnClick(true);
  EXPECT_FALSE(Traced("hub touch Gallery"));
  EXPECT_FALSE(hub->IsRecordChanging());
}

TEST_F(HubRoomTest, TheChangeLastsFromTheClickToTheInEndAndRefusesRoomSelectMeanwhile) {
  GoHome(9);
  const Bgm first = hub->m_eNowBgm;
  ASSERT_TRUE(hub->m_SpriteRenderer);
  EXPECT_EQ(hub->m_SpriteRenderer->node()->Name(), "Record");
  Player()->_CtrlOnClick(true);
  // Out: the label of the track played so far.
  EXPECT_EQ(hub->m_SpriteRenderer->GetSprite(), hub->m_RecordList[int(first)]);
  // m_PpdIn being set marks the switch from the out to the in animation. By then the label has
  // changed to the new track, but the change still counts as running.
  ASSERT_TRUE(RunUntil([this] { return bool(hub->m_PpdIn); }, 200));
  EXPECT_TRUE(hub->IsRecordChanging());
  EXPECT_EQ(hub->m_SpriteRenderer->GetSprite(), hub->m_RecordList[int(hub->m_eNowBgm)]);
  scr_01_00_HomeLinks::OnClickRoomSelect();
  // Gives a refused room select time to open anyway, so the check below is not passed merely by
  // looking too early.
  RunFrames(30);
  EXPECT_FALSE(engine::Exists<scr_01_03_RoomSelectController>());
  ASSERT_TRUE(RunUntil([this] { return !hub->IsRecordChanging(); }, 200));
  // The same call works once the change has ended, so it was the change that held it back.
  scr_01_00_HomeLinks::OnClickRoomSelect();
  EXPECT_TRUE(RunUntil([] { return engine::Exists<scr_01_03_RoomSelectController>(); }, 120));
}

TEST_F(HubRoomTest, WithoutTheHomeMusicTheTrackIsStillStoredAndSaved) {
  GoHome(9);
  if (scr_01_00_HomeBgmControl* bgm = scr_01_00_HomeBgmControl::Live()) engine::Destroy(bgm->node());
  // Runs a frame so that the destroyed music holder is gone before the click.
  RunFrames(1);
  const Bgm first = hub->m_eNowBgm;
  ClickAndWait();
  // Wraps after the last track: from index 2 the next is 3 % 3 = 0.
  const Bgm next = static_cast<Bgm>((int(first) + 1) % 3);
  EXPECT_EQ(G()._order_GetHomeBgm(), next);
  // Reads the stored preference as well, since the getter above would also pass on a value that
  // was never saved.
  EXPECT_EQ(Pref("NowHomeBgm"), int(next));
}

TEST_F(HubRoomTest, AllFourExtrasShowTheClearBear) {
  GoHome(9, [](scr_GameDataInfo& g) {
    // Extras 0 to 3 of stage 8; the fourth one is what switches the bear.
    for (int i = 0; i < 4; ++i) g._order_SetExtraStageClearParam(8, i, 1);
  });
  EXPECT_TRUE(hub->m_BearIcon_Clear->IsActiveInTree());
  EXPECT_FALSE(hub->m_BearIcon->IsActiveInTree());
  EXPECT_TRUE(Traced("hub bear clear"));
}

// A touch under a loading fade or a scene load asks for nothing and plays nothing, the
// record player included; a touch without them plays its sound.
TEST_F(HubRoomTest, UnderAFadeOrASceneLoadATouchIsSilent) {
  GoHome(9);
  auto* sound = zorvUtil::SoundManager::Instance();
  ASSERT_TRUE(sound);
  // Shows first that an unguarded touch does leave a trace and a sound effect, so the silence
  // checked later means something.
  ClickAndWait();
  EXPECT_TRUE(Traced("hub touch Gramophone"));
  EXPECT_FALSE(sound->m_SePlayerList.empty());
  // Stops that sound, so any effect heard from here on must come from a blocked touch.
  sound->StopSE(0.0f);
  RunFrames(2);
  ASSERT_FALSE(sound->IsPlaySE());
  engine::Node* fade = engine::Node::Create("Fade");
  fade->Add<zorvFadeControl>();
  trace.clear();
  hub->m_TreBoxIcon->Get<Touch>()->_CtrlOnClick(true);
  Player()->_CtrlOnClick(true);
  EXPECT_FALSE(sound->IsPlaySE());
  EXPECT_FALSE(hub->IsRecordChanging());
  engine::Destroy(fade);
  zorvSceneManager::refacc->_Request_LoadScene(scr_01_03_RoomSelectController::kSceneName,
                                              [](engine::AsyncOperation&) {}, true, false);
  // No frame runs between the request and the touches below, so they fall while the load is still
  // under way.
  ASSERT_TRUE(zorvSceneManager::refacc->IsLoadScene());
  hub->m_TreBoxIcon->Get<Touch>()->_CtrlOnClick(true);
  Player()->_CtrlOnClick(true);
  EXPECT_FALSE(sound->IsPlaySE());
  EXPECT_FALSE(hub->IsRecordChanging());
  // The trace was last cleared before the fade touches, so this one check covers both the fade and
  // the scene load.
  EXPECT_FALSE(Traced("hub touch"));
}

// Each piece of furniture asks the system base for its screen.
struct Request {
  const char* name;
  // A function rather than a pointer to the object, because the parameters are built before any
  // hub exists; it is called only after GoHome.
  zorvTouchPushActObject* (*touch)(Hub&);
  const char* scene;
};
// Takes the icon's member pointer as a template argument, so each icon gets a plain function that
// fits Request::touch.
template <engine::Ref<engine::Node> Hub::*icon>
zorvTouchPushActObject* IconTouch(Hub& h) {
  return (h.*icon)->Get<Touch>();
}
// The easel is looked up by its index in the touch group, not through an icon member of the hub.
zorvTouchPushActObject* EaselTouch(Hub& h) {
  return h.m_AtachTouchPushActGrp_Room102->m_AtachActionObjects[int(Hub::eTOUCH_PUSH_ACT::EASEL)].Get();
}
class HubRequestTest : public HubRoomTest, public ::testing::WithParamInterface<Request> {};

TEST_P(HubRequestTest, TheTouchRequestsItsScreen) {
  GoHome(9);
  trace.clear();
  GetParam().touch(*hub)->_CtrlOnClick(true);
  // The touch is traced at once, while the scene request may take some frames, so only the latter
  // is waited for.
  EXPECT_TRUE(Traced(std::string("hub touch ") + GetParam().name));
  const std::string want = std::string("scene request ") + GetParam().scene;
  EXPECT_TRUE(RunUntil([&] { return Traced(want); }, 300)) << want;
}

// The names serve twice, as the traced touch name and as the test's suffix, so they must be unique
// and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Furniture, HubRequestTest,
                         ::testing::Values(Request{"Canvas", &EaselTouch, "scn_02_WorldMap"},
                                           Request{"Gallery", &IconTouch<&Hub::m_TreBoxIcon>, "scn_10_07_00_Gallery_Entrance"},
                                           Request{"Closet", &IconTouch<&Hub::m_ClosetIcon>, "scn_10_08_Closet"},
                                           Request{"Gift", &IconTouch<&Hub::m_GiftIcon>, "scn_10_09_Gift"},
                                           Request{"SketchBook", &IconTouch<&Hub::m_SketchBookIcon>, "scn_10_14_SketchBook"}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

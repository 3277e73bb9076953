// The records pop-up from its scene over the menu bar and the backend access: rows as
// save fixtures show them, the collection chain (ads off, a failed video, two in a row),
// the badge, the scroll, the close with and without a good upload, a stored level out
// of range, and the closet tutorial's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/MenuPopups.h"
#include "content/scenes/PopupFrame.h"
#include "data/SaveDataManager.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/anim/timeline/Director.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Find.h"
#include "platform/net/Reachability.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/scr_10_05_RecordController.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "system/scr_10_00_RewardViewControl.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/screens/MenuBarFixture.h"
#include "tests/screens/RecordSaveFixtures.h"

namespace {
using namespace menubartest;
using Rec = scr_10_05_RecordController;
using Row = scr_10_05_RecordSetCtrl;
using Type = Rec::eRecordTYPE;
using engine::net::Network;
using engine::net::NetworkReach;
using Links = scr_10_00_TutorialLinks;
using msgwintest::Res;
using msgwintest::Win;

// Runs the pop-up in its real scene, with rewards granted into the same record the tests read
// through R(). Tests set the record first and then call OpenRecords(), since the rows take their
// levels from it on opening; after that they click a row and answer the windows one by one.
class RecordController : public MenuBar {
 protected:
  void SetUp() override {
    MenuBar::SetUp();
    content::RegisterPopupFrameTimelines();
    content::RegisterRecordScene();
    // Closing the pop-up uploads through this access, so it has to exist before a test calls
    // _Close(). The network override below keeps the outcome independent of the machine's real
    // connection.
    engine::Node::Create("scr_00_10_BackEndAccessManager")->Add<scr_00_10_BackEndAccessManager>();
    Network::SetOverride(NetworkReach::LocalNetwork);
    G()._StartUpDataSet();
    // With ads off the doubling is granted without a video, which suits most tests here; those
    // that need the other path switch ads back on themselves.
    G()._order_SetAdsDisable(true);
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    RunFrames(1);
  }
  void TearDown() override {
    // The override is static and would otherwise carry over into the next test.
    Network::SetOverride(std::nullopt);
    MenuBar::TearDown();
  }
  scr_GameDataInfo::UserGameDataI& R() { return *scr_GameDataInfo::Get_AtachUGDI(); }

  // Loaded and through its opening.
  Rec* OpenRecords() {
    // Loading takes some frames, so the component is looked up anew in each one. Being there is
    // not enough: the pop-up takes input once its main group is enabled at the end of the opening.
    // If it never appears the result is null, so callers check it before use.
    engine::Scenes::Load("scn_10_05_Record");
    Rec* rec = nullptr;
    const bool open = RunUntil(
        [&] {
          rec = engine::FindFirst<Rec>();
          auto* g = rec ? rec->m_AtachTouchPushActGrp_PopUpMain.Get() : nullptr;
          return g && g->m_InputActionEnable;
        },
        60);
    EXPECT_TRUE(open);
    RunFrames(25);  // trophy timelines
    return rec;
  }
  void CloseScene() {
    engine::Scenes::Unload("scn_10_05_Record");
    RunFrames(2);
  }
  // The array is indexed by the record type's value.
  static Row* RowOf(Rec* rec, Type t) { return rec->m_ArryAtachCheckRecordSets[static_cast<size_t>(t)].Get(); }
  // A missing control reads as -1, so a broken link in the scene fails the comparison instead of
  // crashing the test.
  static int Shown(const engine::Ref<scr_10_00_CmnNumImageControl>& n) { return n ? n->m_iNumber : -1; }
  static bool TrophyShown(Row* r) { return r->m_AtachiImage_Trophy->node()->IsOwnActive(); }
  // The open window that takes answers now, once there.
  Win* WindowNow(int maxFrames = 30) {
    // Windows follow each other in a chain, and the one just answered may still be closing.
    // Passing over a window with a close request makes the search wait for the next one.
    Win* w = nullptr;
    RunUntil(
        [&] {
          w = Links::FindMessageWindow();
          return w && !w->IsCloseRequested() && IsOpen(w);
        },
        maxFrames);
    return w;
  }
  void Answer(Res r) {
    Win* w = WindowNow();
    ASSERT_NE(w, nullptr);
    // The reference turns empty once the window is destroyed, which is what the wait below looks
    // for; the raw pointer could not show that. The extra frame afterwards lets the answer take
    // effect before the test goes on.
    engine::Ref<Win> ref = w;
    w->_ReqClose(r);
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 60));
    RunFrames(1);
  }
  // Compares the end of the line, so anything written before the text is ignored while the text
  // must run to the very end: a search ending in x2 does not match a line ending in x20.
  bool Traced(const std::string& text) const {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) {
      return l.size() >= text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0;
    });
  }
  std::vector<std::string> trace;
};

// One share reaches Lv1 of Share and nothing else, so each of the other rows serves as the
// unreached counterpart.
TEST_F(RecordController, AFreshRecordShowsLevelOneWithoutTrophiesAndOnlyReachedRowsTakeClicks) {
  R().m_data_ShareCount = 1;
  Rec* rec = OpenRecords();
  ASSERT_NE(rec, nullptr);
  for (int t = 0; t < Rec::kTypeCount; ++t) {
    SCOPED_TRACE(t);
    Row* r = RowOf(rec, Type(t));
    EXPECT_EQ(r->m_AtachRecordLevel, Rec::eRecordLEVEL::Lv1);
    EXPECT_EQ(r->m_AccessEnable, Type(t) == Type::Share);
    EXPECT_EQ(TrophyShown(r), Type(t) == Type::Share);  // only a reached level brings its trophy
    // The first three records have their own message numbers; from the fourth on they start at 23
    // and go up by four per record, so record 4 shows msg27 and record 8 msg43.
    EXPECT_EQ(r->m_AtachCommentText->GetText(), "msg" + std::to_string(t == 0 ? 19 : t == 1 ? 11 : t == 2 ? 15 : 23 + 4 * (t - 3)));
  }
  EXPECT_EQ(Shown(rec->m_AtachNum_AchievementRate), 0);
  EXPECT_TRUE(Traced("record open rate 0"));
  // Levels are stored from zero: 0 means Lv1 has been shown as reached, -1 that none has.
  EXPECT_EQ(G()._order_GetRecordCheckLv(2), 0);  // the last-shown level stored
  EXPECT_EQ(G()._order_GetRecordCheckLv(0), -1);
}

TEST_F(RecordController, RowsShowTheirCountsTrophiesAndButtonsAsTheRecordStands) {
  // AchieveRecord complete with every other level reached; Share at Lv2 with 20 shares.
  auto& r = R();
  recordtest::ReachEveryLevelBeforeAchieveRecord(r);
  // Each entry is the number of levels already collected. 1 moves Share on to Lv2; 4 means
  // AchieveRecord is finished, so its row stays on Lv4 with the complete button and takes no
  // clicks. The rate is 5 of 36, or 13.8, cut to 13.
  r.m_data_RecordItemGetParams = {0, 0, 1, 0, 0, 0, 0, 0, 4};
  Rec* rec = OpenRecords();
  ASSERT_NE(rec, nullptr);
  Row* achieve = RowOf(rec, Type::AchieveRecord);
  EXPECT_EQ(achieve->m_AtachRecordLevel, Rec::eRecordLEVEL::Lv4);
  EXPECT_TRUE(TrophyShown(achieve));
  EXPECT_EQ(achieve->m_AtachiImage_Trophy->GetSprite(), achieve->m_ArryLevSprites[3]);
  EXPECT_EQ(achieve->m_AtachGiftButtonComp->GetSprite(), achieve->m_AtachiSprite_BtnComplete);
  EXPECT_EQ(Shown(achieve->m_AtachNumCtrl_ChkCnt), 35);
  EXPECT_FALSE(achieve->m_AccessEnable);
  Row* share = RowOf(rec, Type::Share);  // 20 shares against Lv2's 5: the threshold, a full slider
  EXPECT_EQ(share->m_AtachRecordLevel, Rec::eRecordLEVEL::Lv2);
  EXPECT_EQ(Shown(share->m_AtachNumCtrl_ChkCnt), 5);
  EXPECT_EQ(Shown(share->m_AtachNumCtrl_ChkMax), 5);
  EXPECT_FLOAT_EQ(share->m_AtachCheckSlider->Value(), 1.0f);
  EXPECT_TRUE(share->m_AccessEnable);
  EXPECT_EQ(share->m_AtachGiftButtonComp->GetSprite(), share->m_AtachiSprite_BtnEnable);
  EXPECT_EQ(Shown(rec->m_AtachNum_AchievementRate), 13);  // 5 of 36
}

TEST_F(RecordController, AStoredLevelOutsideItsRangeReadsAsNoneWithAWarning) {
  // Written straight into the stored preferences, so the range check on loading is what meets
  // them. Collected levels run from 0 to 4, and -1 is the lowest stored check level; both values
  // lie outside and fall back to none.
  store.Prefs().Put("RecItemGet_0", int32_t(9));
  store.Prefs().Put("RecCheckLv_3", int32_t(-5));
  G()._order_Load_RecordItmGetParam();
  EXPECT_EQ(G()._order_GetRecordItemGetParam(0), 0);
  EXPECT_EQ(G()._order_GetRecordCheckLv(3), -1);
  const auto log = LogLines();
  for (const char* key : {"RecItemGet_0", "RecCheckLv_3"}) {
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [key](const std::string& l) {
      return l.rfind("Warning", 0) == 0 && l.find(key) != std::string::npos;
    })) << key;
  }
  // Writing to the record goes around the check on loading, so the row itself has to treat 9 as
  // nothing collected.
  R().m_data_RecordItemGetParams[0] = 9;  // a record handed over from elsewhere: the screen checks again
  Rec* rec = OpenRecords();
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(RowOf(rec, Type::StageClear)->m_AtachRecordLevel, Rec::eRecordLEVEL::Lv1);
  EXPECT_FALSE(TrophyShown(RowOf(rec, Type::StageClear)));
}

// The order matters: the pigment is granted on the answer to the offer, before the item window
// opens, while clicks stay locked until that window is closed. Lv1 gives 10, doubled to 20, and
// the use of the doubling is counted even though no video ran.
TEST_F(RecordController, WithAdsOffAPigmentRewardIsDoubledWithoutAVideo) {
  R().m_data_ShareCount = 1;
  const int rare = G()._order_GetNowPigmentNum(8);
  Rec* rec = OpenRecords();
  RowOf(rec, Type::Share)->_OnClick_GetItem();
  EXPECT_FALSE(rec->m_IsClickEnable);
  Answer(Res::Ok);  // the doubling offer
  EXPECT_EQ(G()._order_GetNowPigmentNum(8), rare + 20);
  EXPECT_EQ(G()._order_GetPigx2Num(), 1);
  EXPECT_TRUE(Traced("record collect Share Lv1 Pigment 8 x20"));
  EXPECT_EQ(engine::FindFirst<scr_10_00_RewardViewControl>(), nullptr);
  Answer(Res::Ok);  // the item window
  EXPECT_TRUE(rec->m_IsClickEnable);
  EXPECT_EQ(G()._order_GetRecordItemGetParam(2), 1);
  EXPECT_EQ(RowOf(rec, Type::Share)->m_AtachRecordLevel, Rec::eRecordLEVEL::Lv2);
  EXPECT_EQ(Shown(rec->m_AtachNum_AchievementRate), 2);
}

// The click lock and the chosen row have to survive the retry, since the second offer comes
// without a new click. Nothing is granted until the player gives up, and then exactly once, at the
// plain 10.
TEST_F(RecordController, AFailedVideoRetriesTheSameRowOnOkAndGrantsUndoubledOtherwise) {
  G()._order_SetAdsDisable(false);  // no ads service here: the video fails at once
  R().m_data_ShareCount = 1;
  const int rare = G()._order_GetNowPigmentNum(8);
  Rec* rec = OpenRecords();
  RowOf(rec, Type::Share)->_OnClick_GetItem();
  Answer(Res::Ok);                        // watch
  Win* error = WindowNow();               // the network-error window
  ASSERT_NE(error, nullptr);
  // The cancel button is the only way into the undoubled grant after a failed video.
  EXPECT_NE(error->m_TouchPushActObjBtn_Cancel.Get(), nullptr);
  Answer(Res::Ok);                        // retry: the offer again, for the same row
  EXPECT_EQ(G()._order_GetNowPigmentNum(8), rare);
  Answer(Res::Ok);                        // watch again, fails again
  Answer(Res::Cancel);                    // give up: undoubled
  EXPECT_EQ(G()._order_GetNowPigmentNum(8), rare + 10);
  EXPECT_TRUE(Traced("record collect Share Lv1 Pigment 8 x10"));
  EXPECT_TRUE(rec->m_IsClickEnable);
}

// Five shares reach Lv1 and Lv2 together, but the row shows the lowest uncollected level first.
// Collecting Lv1 moves it on to a level that is already reached, so the second trophy's animation
// has to start at once, without reopening the pop-up.
TEST_F(RecordController, ASecondReachedLevelAnimatesRightAfterTheFirstIsCollected) {
  R().m_data_ShareCount = 5;  // Lv1 and Lv2
  Rec* rec = OpenRecords();
  Row* share = RowOf(rec, Type::Share);
  EXPECT_EQ(share->m_AtachiImage_Trophy->GetSprite(), share->m_ArryLevSprites[0]);
  share->_OnClick_GetItem();
  Answer(Res::Cancel);  // no doubling
  EXPECT_EQ(share->m_AtachRecordLevel, Rec::eRecordLEVEL::Lv2);
  EXPECT_TRUE(share->m_AccessEnable);
  EXPECT_TRUE(share->m_AtachPD_Get01->IsPlaying());
  EXPECT_TRUE(share->m_bReqPlayTorophyGetSE || RunUntil([&] { return !share->m_bReqPlayTorophyGetSE; }, 2));
  // The overlay image is hidden when the animation ends, and by then the trophy underneath must
  // carry the second sprite.
  ASSERT_TRUE(RunUntil([&] { return !share->m_AtachiImage_TrophyOverWrite->node()->IsOwnActive(); }, 60));
  RunFrames(2);
  EXPECT_EQ(share->m_AtachiImage_Trophy->GetSprite(), share->m_ArryLevSprites[1]);
  EXPECT_FALSE(share->m_AtachiImage_TrophyOverWrite->node()->IsOwnActive());
  EXPECT_FALSE(share->m_AtachPD_Get01->IsPlaying());
}

TEST_F(RecordController, TheBadgeHidesAfterTheLastReadyReward) {
  R().m_data_ShareCount = 1;
  R().m_data_Pigx2Num = 10;  // WatchMovCM Lv1 too
  bar->_SetMenuMainMode(Mode::RoomIdle);
  RunFrames(2);
  auto badgesShown = [this] {
    // Empty entries in the list count as shown, so they can't decide the result.
    return std::all_of(bar->m_NewIconList.begin(), bar->m_NewIconList.end(),
                       [](const auto& b) { return !b || b->IsOwnActive(); });
  };
  ASSERT_TRUE(Rec::IsNewArrival(false));
  Rec* rec = OpenRecords();
  bar->SetVisibleNewIconExternal(true);
  // Whether the badges can show at all depends on the menu bar, so its state before the first
  // collection serves as the measure: while WatchMovCM still has a reward waiting, collecting
  // Share must leave that state unchanged.
  const bool usable = badgesShown();
  RowOf(rec, Type::Share)->_OnClick_GetItem();
  Answer(Res::Cancel);
  EXPECT_TRUE(Rec::IsNewArrival(false));
  EXPECT_EQ(badgesShown(), usable);
  RowOf(rec, Type::WatchMovCM)->_OnClick_GetItem();
  Answer(Res::Cancel);
  EXPECT_FALSE(Rec::IsNewArrival(false));
  for (const auto& b : bar->m_NewIconList) {
    if (b) {
      EXPECT_FALSE(b->IsOwnActive());
    }
  }
}

// Position 1 is the top of the list and 0 the bottom. Both rows have Lv2 reached already, so
// collecting Lv1 brings up the next level and scrolls the row into view: to 0.8 for the fifth row,
// and right to the end for the last.
TEST_F(RecordController, ALowerRowBroughtIntoViewByItsNextLevel) {
  struct Case {
    Type type;
    float position;
  } cases[] = {{Type::ChangeClothPlay, 0.8f}, {Type::AchieveRecord, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    G()._StartUpDataSet();
    G()._order_SetAdsDisable(true);
    R().m_data_ChangeModelStageClearCounts = {3, 0, 0, 0, 0, 0, 0, 0, 0};  // its Lv1 and Lv2
    R().m_data_ShareCount = 20;  // with gifts and doubled rewards: 12 levels, AchieveRecord Lv1 and Lv2
    R().m_data_RecvGiftCount = 25;
    R().m_data_Pigx2Num = 100;
    Rec* rec = OpenRecords();
    ASSERT_NE(rec, nullptr);
    EXPECT_FLOAT_EQ(rec->m_ScrollRect->VerticalPosition(), 1.0f);
    RowOf(rec, c.type)->_OnClick_GetItem();
    Answer(Res::Ok);  // the costume's item window
    EXPECT_NEAR(rec->m_ScrollRect->VerticalPosition(), c.position, 1e-4f);
    // The next case looks for the first pop-up it can find, so this one has to be gone by then.
    CloseScene();
  }
}

TEST_F(RecordController, OnlyAGoodUploadWritesTheRecordsAndClosesThePopUp) {
  R().m_data_ShareCount = 1;
  G()._order_SetAdsDisable(false);
  Network::SetOverride(NetworkReach::NotReachable);
  Rec* rec = OpenRecords();
  // Changed in memory only, so the stored value can turn up later only if the close writes it.
  R().m_data_RecordItemGetParams[2] = 1;  // as if collected
  rec->_Close();
  ASSERT_NE(WindowNow(), nullptr);  // the access's own retry window
  // Left unanswered for 30 frames, the failed upload must keep the pop-up open: no closing
  // timeline, no close trace, and clicks still locked.
  RunFrames(30);
  EXPECT_FALSE(Traced("record close"));
  EXPECT_FALSE(rec->m_IsClickEnable);
  EXPECT_FALSE(rec->m_AtachPD_OUT->IsPlaying());
  EXPECT_TRUE(engine::FindFirst<Rec>());

  Network::SetOverride(NetworkReach::LocalNetwork);
  // Emptied before the retry, so the write found below must come from the close after the good
  // upload and not from anything earlier.
  store.writes.clear();
  Answer(Res::Ok);  // retry, now reachable
  ASSERT_TRUE(RunUntil([&] { return Traced("record close"); }, 30));
  EXPECT_TRUE(rec->m_AtachPD_OUT->IsPlaying());
  EXPECT_NE(std::find(store.writes.begin(), store.writes.end(), "int RecItemGet_2"), store.writes.end());
  EXPECT_EQ(SaveDataManager::GetInt("RecItemGet_2"), 1);
}

// The pop-up fills the tutorial's entries while it lives and empties them when its scene goes.
// Asking is possible at any time and gives false without it, but LockRecordScroll is called
// directly here, so it is used only after IsRecordPresent has said yes.
TEST_F(RecordController, TheClosetTutorialReachesThePopUpWhileItLives) {
  EXPECT_FALSE(Links::Ask(Links::IsRecordPresent));
  Rec* rec = OpenRecords();
  ASSERT_TRUE(Links::Ask(Links::IsRecordPresent));
  Links::Tell(Links::SetRecordClickEnable, false);
  EXPECT_FALSE(rec->m_IsClickEnable);
  Links::LockRecordScroll();
  EXPECT_FALSE(rec->m_ScrollRect->enabled());
  CloseScene();
  EXPECT_FALSE(Links::Ask(Links::IsRecordPresent));
  EXPECT_FALSE(Links::LockRecordScroll);
}
}  // namespace

// The title: its news step over the dismissed bits, the one start and the option guard,
// where the login's success leads and the stage-8 repair.
#include <gtest/gtest.h>

#include "data/SaveDataManager.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "tests/screens/TitleFixture.h"

namespace titletest {
namespace {

using Data = scr_GameDataInfo;

// Boots the real title with a prepared save and checks what its news windows, taps and login
// result lead to. The tests call the title's handlers directly, step frames, then read the trace
// lines, the saved preferences and the title's own fields. BootTitle must run first, since it
// writes the preferences before the boot and leaves the title waiting for its tap. The stage-8
// suite at the end boots no title: it fills a save record by hand and calls the static repair on
// it.
TEST(TitleControllerNewsCandidate, StartsAfterThePreviousItemOrAtFour) {
  struct Row {
    int prev, candidate;
  };
  // Only 4 and 5 step on by one. The value 6 starts again at 4, as do -1, 0 and 3, but -7 gives 0,
  // so negative input is not simply raised to 4.
  for (Row r : {Row{6, 4}, Row{-1, 4}, Row{3, 4}, Row{4, 5}, Row{0, 4}, Row{5, 6}, Row{-7, 0}}) {
    SCOPED_TRACE(r.prev);
    EXPECT_EQ(Title::NewsCandidate(r.prev), r.candidate);
  }
}

class TitleControllerNews : public TitleTest {};

// BootTitle's default of -1 is turned into 0 during the start, so no item counts as dismissed.
// Closing a window without the tick adds no bit, which is why the index is still 0 at the end.
TEST_F(TitleControllerNews, AFirstStartStoresZeroAndShowsFourThenFive) {
  BootTitle(1);
  EXPECT_EQ(info->_order_GetCheckedNewsIndex(), 0);
  EXPECT_TRUE(title->m_IsShowNews);  // the start works while the windows are open
  Info* w = OpenNews();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->m_eNowNews, News::ADD_CLOTH);
  Dismiss(w, false);
  w = OpenNews();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->m_eNowNews, News::CHANGE_STAGE9);
  Dismiss(w, false);
  EXPECT_EQ(OpenNews(), nullptr);
  EXPECT_EQ(info->_order_GetCheckedNewsIndex(), 0);
}

TEST_F(TitleControllerNews, TheTickOnFourSavesItsBitAndTheNextVisitShowsOnlyFive) {
  BootTitle(1);
  Dismiss(OpenNews(), true);
  // Item n is kept as bit 1 << n: item 4 gives 0x10, and item 5 later adds 0x20 to make 0x30.
  EXPECT_EQ(Pref("CheckedNewsIndex"), 0x10);
  Dismiss(OpenNews(), false);
  ASSERT_EQ(OpenNews(), nullptr);
  title->ShowNews(News::MAX);  // the next visit's step
  Info* w = OpenNews();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->m_eNowNews, News::CHANGE_STAGE9);
  Dismiss(w, true);
  EXPECT_EQ(Pref("CheckedNewsIndex"), 0x30);
  title->ShowNews(News::MAX);
  EXPECT_EQ(OpenNews(), nullptr);
}

TEST_F(TitleControllerNews, TestBringsEveryItemBack) {
  // 0x30 has the bits of items 4 and 5 set, so no news window opens. Tests about other steps boot
  // with it to keep the news out of their way.
  BootTitle(3, 0x30);
  EXPECT_EQ(OpenNews(), nullptr);
  title->test();
  // All bits of -1 are set, so a plain mask test would hide both items. The step below shows that
  // -1 must instead count as nothing dismissed.
  EXPECT_EQ(Pref("CheckedNewsIndex"), -1);
  title->ShowNews(News::MAX);
  Info* w = OpenNews();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->m_eNowNews, News::ADD_CLOTH);
}

class TitleControllerStart : public TitleTest {};

TEST_F(TitleControllerStart, ASecondTapAndTheOptionDoNothingAfterTheStart) {
  BootTitle(3, 0x30);
  // Both taps and the option come before a frame has run, so the first tap itself must raise the
  // guard. The ten frames after them give a wrongly queued request time to reach the trace.
  title->_OnClick_Start();
  title->_OnClick_Start();
  title->_OnClick_Option();
  RunFrames(10);
  EXPECT_EQ(Count("backend AutoLogin start"), 1);
  EXPECT_EQ(Count("scene request scn_10_02_Option"), 0);
}

TEST_F(TitleControllerStart, TheOptionWaitsForTheNewsStepAndItsOwnLoad) {
  BootTitle(3, 0x30);
  title->m_IsEnableOption = false;  // as before status 3
  title->_OnClick_Option();
  RunFrames(5);
  EXPECT_EQ(Count("scene request scn_10_02_Option"), 0);
  title->m_IsEnableOption = true;
  title->_OnClick_Option();
  title->_OnClick_Option();  // while it loads
  // The first tap lowers the flag and it rises again after the load, so the second tap is dropped
  // and the request count stays at 1.
  EXPECT_FALSE(title->m_IsEnableOption);
  ASSERT_TRUE(RunUntil([this] { return title->m_IsEnableOption; }, 60));
  EXPECT_EQ(Count("scene request scn_10_02_Option"), 1);
}

TEST_F(TitleControllerStart, ARefusedStartLeavesTheTitleTakingTheNextTap) {
  BootTitle(3, 0x30);
  // Setting the access by hand makes the manager look busy. The refused tap must leave
  // m_IsTouchStart false, or the guard against a second start would block the retry below.
  Access::refacc->m_NowAccess = Access::eAccessCODE::PlayerDataUplord;  // another access runs
  title->_OnClick_Start();
  EXPECT_FALSE(title->m_IsTouchStart);
  Access::refacc->m_NowAccess = Access::eAccessCODE::NONE;
  title->_OnClick_Start();
  EXPECT_TRUE(title->m_IsTouchStart);
  EXPECT_EQ(Access::refacc->m_NowAccess, Access::eAccessCODE::AutoLogin);
}

TEST_F(TitleControllerStart, TheStoreButtonOpensTheOtherProductsStorePage) {
  BootTitle(3, 0x30);
  // Launching is switched off, so the address is only recorded in OpenedUrls and can be compared
  // there.
  engine::device::DeviceSystem::Get().SetLaunchUrls(false);
  title->OnClickBrasswick();
  ASSERT_EQ(engine::device::DeviceSystem::Get().OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::device::DeviceSystem::Get().OpenedUrls().back(),
            "https://play.google.com/store/apps/details?id=com.tavrix.Brasswick");
}

// One row per first-play value: `traced` is the trace text that proves which screen was reached,
// and `tutorial` is the expected m_bIsBootTutorial.
struct Route {
  int flags;
  const char* traced;
  bool tutorial;
  bool holdsTitleCheck;  // the next screen's fade waits on the title's check
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the row in messages,
// instead of dumping the struct's bytes.
void PrintTo(const Route& r, std::ostream* os) { *os << "flags " << r.flags; }

class TitleControllerRoute : public TitleTest, public ::testing::WithParamInterface<Route> {};

TEST_P(TitleControllerRoute, TheLoginsSuccessLeadsByTheFirstPlayFlags) {
  const Route& r = GetParam();
  BootTitle(r.flags, 0x30);
  EXPECT_TRUE(MusicPlays());
  title->_OnClick_Start();
  ASSERT_TRUE(RunUntil([this] { return Traced("backend AutoLogin SUCC"); }, 60));
  EXPECT_TRUE(title->m_priv_FadeInWaitCheckI->m_IsCheckOK);
  EXPECT_EQ(title->m_bIsBootTutorial, r.tutorial);
  // The tutorial route also needs the field boot's own check object, which must already exist when
  // the login succeeds.
  if (r.tutorial) { EXPECT_TRUE(scr_03_91_FieldBootManagerCtrl::ref_FadeInWaitCheckI); }
  bool held = false;
  // Looks through every live fade for this very check object, so a different check that is also OK
  // does not count.
  for (zorvFadeControl* f : engine::FindAll<zorvFadeControl>()) {
    for (const auto& c : f->m_ArryInWaitCheckIList) held = held || c == title->m_priv_FadeInWaitCheckI;
  }
  EXPECT_EQ(held, r.holdsTitleCheck);
  // 15 frames fall inside the fade and 40 in all lie past it, so the two music checks bracket its
  // end.
  RunFrames(15);
  EXPECT_TRUE(MusicPlays());  // fading out over a second
  RunFrames(25);
  EXPECT_FALSE(MusicPlays());
  EXPECT_TRUE(RunUntil([&] { return Traced(r.traced); }, 120)) << r.traced;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TitleControllerRoute,
    ::testing::Values(Route{0, "field boot stage 9 ex -1", true, true},
                      Route{1, "sysbase load scn_10_07_00_Event_00", false, false},
                      Route{3, "sysbase check BackEnd TitleSTART", false, true}));

TEST_F(TitleControllerStart, HomeIsRequestedWithoutInterstitialOrNativeAd) {
  BootTitle(3, 0x30);
  title->_OnClick_Start();
  // Waiting until home is active first makes the negative checks below cover the whole way there.
  ASSERT_TRUE(RunUntil([this] { return Traced("scene activated scn_01_00_HomeBaseControl"); }, 120));
  EXPECT_FALSE(Traced("ToHomeInterstartial"));
  EXPECT_FALSE(Traced("scene activated scn_10_07_00_Event_00"));
  EXPECT_FALSE(scr_00_00_SystemBaseControl::m_IsNeedInterstartialToHome);
}

struct Repair {
  const char* name;
  int stage8Clears;
  Data::eSTAGE8CLEAR_STATE_LIST before;
  bool allEdit;
  Data::eSTAGE8CLEAR_STATE_LIST after;
};
void PrintTo(const Repair& r, std::ostream* os) { *os << r.name; }

class TitleControllerStage8 : public wftest::EngineTest, public ::testing::WithParamInterface<Repair> {};

TEST_P(TitleControllerStage8, PlaysTheAppearanceOnlyWhileAQuestionRoomIsNotInEdit) {
  const Repair& r = GetParam();
  auto prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore store{prefs.get()};
  // The record works on this in-memory store. It is a local variable, so the pointer is taken back
  // at the end of the test, before the store is destroyed.
  SaveDataManager::SetStore(&store);
  Data* data = engine::Node::Create("Data")->Add<Data>().Get();
  RunFrames(1);
  // Stage indexes start at 0, so 7 is stage 8.
  data->_order_SetStageClearParam(7, r.stage8Clears);
  data->_order_SetStage8ClearState(r.before);
  // With every room in EDIT first, the one question room locked below is the only thing that can
  // decide the result.
  for (int room = 0; room < Data::kRoomCount; ++room) {
    data->_order_SetQuestionRoomState(static_cast<Data::eROOMID>(room), Data::eQROOM_STATE_LIST::EDIT);
  }
  // Room 1 is no question room: its state never counts.
  data->_order_SetQuestionRoomState(Data::eROOMID::No102, Data::eQROOM_STATE_LIST::LOCK);
  if (!r.allEdit) data->_order_SetQuestionRoomState(Data::eROOMID::No303, Data::eQROOM_STATE_LIST::LOCK);
  Title::RepairStage8ClearState();
  EXPECT_EQ(data->_order_GetStage8ClearState(), r.after);
  SaveDataManager::SetStore(nullptr);
}

using S = Data::eSTAGE8CLEAR_STATE_LIST;
// LockedRoom meets all three conditions: stage 8 cleared, state still NONE, and a question room
// not in EDIT. The other rows each break one of them and must keep their state.
INSTANTIATE_TEST_SUITE_P(Saves, TitleControllerStage8,
                         ::testing::Values(Repair{"LockedRoom", 1, S::NONE, false, S::PLAY},
                                           Repair{"AllInEdit", 1, S::NONE, true, S::NONE},
                                           Repair{"NotCleared", 0, S::NONE, false, S::NONE},
                                           Repair{"AlreadyEnded", 2, S::END, false, S::END}));

}  // namespace
}  // namespace titletest

// The closet tutorial run to its end against stand-in menu bar, records pop-up and
// closet, with the game's own first window and bare windows for the item notice and the
// closet's leave question.
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/TutorialOverlays.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_ClosetTutorial.h"
#include "system/scr_10_00_MessageWindowMultiCommentCtrl.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/system/MessageWindowFixture.h"

namespace {

using Step = scr_10_00_ClosetTutorial::eTUTORIAL_LIST;
using Links = scr_10_00_TutorialLinks;
using Win = scr_10_00_MessageWindowBaseCtrl;

// Steps the tutorial frame by frame and plays the part of the game around it. The hooks read and
// write the fixture's members, so a test changes a member, waits with Reach for the step that
// should follow, and then checks the mask and the click switches. Load must come first, since it
// sets the pointer that Reach and Masked use.
class TutorialCloset : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    content::RegisterTutorialOverlays();
    if (!game->m_AtachUGDI) game->_StartUpDataSet();
    Links::IsOpenMenu = [this] { return menuOpen; };
    Links::SetMenuClickEnable = [this](bool on) { menuClicks.push_back(on); };
    Links::IsRecordPresent = [this] { return records; };
    Links::SetRecordClickEnable = [this](bool on) { recordClicks = on; };
    Links::LockRecordScroll = [this] { ++scrollLocks; };
    Links::IsClosetPresent = [this] { return closet; };
    Links::NotScroll_Tuatrial = [this](bool on) { closetScroll = on; };
    Links::SetClosetClickEnable = [this](bool on) { closetClicks = on; };
    Links::GetClosetCharaModelID = [this] { return costume; };
    mgr = zorvSceneManager::_Create();
  }
  void Load() {
    mgr->_Request_LoadScene(scr_10_00_ClosetTutorial::kSceneName, nullptr, true, false);
    // The condition also stores the instance it finds, so t is set as soon as the wait succeeds.
    ASSERT_TRUE(RunUntil([this] { return (t = engine::FindFirst<scr_10_00_ClosetTutorial>()) != nullptr; }, 10));
  }
  void TearDown() override {
    // The hooks capture this fixture, so they are dropped before it goes away.
    Links::Clear();
    // This pointer is static and would outlive the fade node if a test stopped early.
    scr_00_00_SystemBaseControl::m_ref_FadeCtrl = nullptr;
    MessageWindowTest::TearDown();
  }
  bool Masked() const { return t->m_CommonMask->IsActiveInTree(); }
  // A limit of 2 frames checks that a step follows its trigger at once; the longer limits leave
  // room for steps that take time to finish.
  bool Reach(Step s, int frames = 90) {
    return RunUntil([&] { return t->m_eNowStep == s; }, frames);
  }
  template <typename W>
  static engine::Node* BareWindow(const char* name) {
    // The node carries the window component and nothing else, which is enough for the steps that
    // wait for a window to appear or vanish.
    engine::Node* n = engine::Node::Create(name);
    n->Add<W>();
    return n;
  }
  // Up to the records pop-up being closed.
  void RunThroughRecords() {
    ASSERT_TRUE(Reach(Step::DIALOG_WAIT, 2));
    EXPECT_EQ(game->_order_GetFirstPlayFlag() & 0x04, 0x04);
    Win* first = engine::FindFirst<Win>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->m_AtachText_Title);
    EXPECT_EQ(first->m_AtachText_Title->GetText(), "msg285");
    ASSERT_TRUE(Open(first));
    first->_ReqClose(Win::eMsgWinRESID::Ok);
    ASSERT_TRUE(Reach(Step::MENU_START_WAIT));
    EXPECT_FALSE(Masked());
    EXPECT_EQ(menuClicks, std::vector<bool>{true});

    menuOpen = true;
    ASSERT_TRUE(Reach(Step::MENU_RECORD_WAIT));
    records = true;
    // Set to true by hand so that the false expected below can only have come from the tutorial.
    recordClicks = true;
    ASSERT_TRUE(Reach(Step::MENU_RECORD_WAIT2, 2));
    EXPECT_FALSE(recordClicks);
    EXPECT_EQ(scrollLocks, 1);
    ASSERT_TRUE(Reach(Step::RECORD_WAIT));
    EXPECT_TRUE(recordClicks);

    engine::Node* notice = BareWindow<scr_10_00_MessageWindowMultiCommentCtrl>("ItemNotice");
    ASSERT_TRUE(Reach(Step::RECORD_WAIT2, 2));
    EXPECT_FALSE(recordClicks);
    // Well beyond the 2 frames a prompt change is given, so a step that ignored the open notice
    // would have moved on by now.
    RunFrames(30);
    EXPECT_EQ(t->m_eNowStep, Step::RECORD_WAIT2);  // the notice is still up
    engine::Destroy(notice);
    ASSERT_TRUE(Reach(Step::RECORD_CLOSE_WAIT));
    EXPECT_TRUE(recordClicks);
    records = false;
    ASSERT_TRUE(Reach(Step::SEL_CLOSET, 2));
    EXPECT_TRUE(Masked());
    // The whole history is compared: the menu was enabled once and disabled once, with no repeated
    // calls between.
    EXPECT_EQ(menuClicks, (std::vector<bool>{true, false}));
    // Still one lock, so the later record steps did not lock the scroll again.
    EXPECT_EQ(scrollLocks, 1);
  }

  zorvSceneManager* mgr = nullptr;
  scr_10_00_ClosetTutorial* t = nullptr;
  bool menuOpen = false, records = false, recordClicks = false, closet = false;
  // These start as true so that the tutorial switching them off is visible.
  bool closetScroll = true, closetClicks = true;
  int scrollLocks = 0;
  int costume = 0;
  std::vector<bool> menuClicks;
};

TEST_F(TutorialCloset, RunsFromTheFirstWindowToLeavingTheClosetInTheRewardedCostume) {
  Load();
  RunThroughRecords();
  // A fatal assertion inside a helper only returns from that helper, so the test has to stop
  // itself here.
  ASSERT_FALSE(HasFatalFailure());

  ASSERT_TRUE(Reach(Step::SEL_CLOSET_WAIT));
  EXPECT_FALSE(Masked());
  // The fade is in place before the closet appears; otherwise the fade wait could pass before it
  // was checked.
  scr_00_00_SystemBaseControl::m_ref_FadeCtrl = engine::Node::Create("fade")->Add<zorvFadeControl>();
  closet = true;
  ASSERT_TRUE(Reach(Step::SEL_CLOSET_WAIT2, 2));
  EXPECT_FALSE(closetScroll);
  EXPECT_FALSE(closetClicks);
  ASSERT_TRUE(Reach(Step::SEL_CLOSET_FADE_WAIT));
  RunFrames(10);
  EXPECT_EQ(t->m_eNowStep, Step::SEL_CLOSET_FADE_WAIT);
  // Only the pointer is cleared and the fade node stays, so it is the pointer that holds the
  // tutorial back.
  scr_00_00_SystemBaseControl::m_ref_FadeCtrl = nullptr;
  ASSERT_TRUE(Reach(Step::SEL_COS_WAIT));
  EXPECT_TRUE(closetClicks);

  costume = 2;  // another costume does not count
  RunFrames(10);
  EXPECT_EQ(t->m_eNowStep, Step::SEL_COS_WAIT);
  costume = scr_10_00_ClosetTutorial::kRewardCostume;
  ASSERT_TRUE(Reach(Step::SEL_COS_WAIT2, 2));
  EXPECT_FALSE(closetClicks);
  // The longer limit covers the time this step takes before it gives the closet its clicks back.
  ASSERT_TRUE(Reach(Step::CLOSET_CLOSE_WAIT, 120));
  EXPECT_TRUE(closetClicks);

  engine::Node* question = BareWindow<Win>("LeaveQuestion");
  ASSERT_TRUE(Reach(Step::CLOSET_CLOSE_WAIT2, 2));
  EXPECT_EQ(t->m_Canvas->SortingOrder(), 20010);
  ASSERT_TRUE(Reach(Step::SEL_YES_WAIT, 120));
  Win* w = question->Get<Win>();
  // The enum value is the index into the timeline list.
  auto& yesOut = t->m_TimeLineList[static_cast<size_t>(scr_10_00_ClosetTutorial::eTIMELINE_LIST::SEL_YES_OUT)];
  EXPECT_FALSE(yesOut->IsPlaying());
  // Calls the handler that is on the window by this step, since the bare window has no button to
  // press. No frame runs before the next check, so the timeline must start inside the call.
  w->m_AtachOnClickCallBackHandller(w, Win::eMsgWinRESID::Ok);  // the player answers
  EXPECT_TRUE(yesOut->IsPlaying());
  engine::Destroy(question);
  RunFrames(30);
  EXPECT_EQ(t->m_eNowStep, Step::SEL_YES_WAIT);  // until the costume is saved
  // The costume hook has returned the reward since the selection step, yet the tutorial kept
  // waiting; it is the value stored in the game data that ends it.
  game->_order_SetNowCharaModelID(static_cast<scr_GameDataInfo::eCharaModelID>(1));
  EXPECT_TRUE(RunUntil([] { return !engine::Exists<scr_10_00_ClosetTutorial>(); }, 10));
}

TEST_F(TutorialCloset, TheFirstWindowIsSmallInJapaneseAndAnotherAnswerLeavesItWaiting) {
  // The language is set before loading because the first window is already up within two frames of
  // the load.
  LangugeResourceManager::Instance()->m_eLang = LangugeResourceManager::eLANG_LIST::JAPANESE;
  Load();
  ASSERT_TRUE(Reach(Step::DIALOG_WAIT, 2));
  Win* first = engine::FindFirst<Win>();
  ASSERT_TRUE(first);
  // A spawned node takes its template's name plus "(Clone)", so the name tells which window
  // template was chosen.
  EXPECT_EQ(first->node()->Name(), rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_11_S.name + "(Clone)");
  ASSERT_TRUE(Open(first));
  first->_ReqClose(Win::eMsgWinRESID::Back);
  // The window is answered but not with Ok, so the step and the mask must both outlast the 60
  // frames.
  RunFrames(60);
  EXPECT_EQ(t->m_eNowStep, Step::DIALOG_WAIT);
  EXPECT_TRUE(Masked());
}

// The mask stays up while the first window waits, so the window must sit above it to
// take its OK at all.
TEST_F(TutorialCloset, TheFirstWindowSitsAboveTheMask) {
  Load();
  ASSERT_TRUE(Reach(Step::DIALOG_WAIT, 2));
  Win* first = engine::FindFirst<Win>();
  ASSERT_TRUE(first);
  engine::Node* n = first->node()->FindPath("Canvas_PupMsg");
  ASSERT_TRUE(n && n->Get<engine::ui::Canvas>());
  EXPECT_TRUE(Masked());
  // The comparison is strict because equal orders would not settle which canvas is on top.
  EXPECT_GT(n->Get<engine::ui::Canvas>()->SortingOrder(), t->m_Canvas->SortingOrder());
}

}  // namespace

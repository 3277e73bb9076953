// The gift box from its scene over the menu bar: rows for prepared gift lists, the focus
// after a take, names that are never renumbered, the ads-off take, the pigment grant and
// its ceiling, and a skipped or failed video keeping the gift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/MenuPopups.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Find.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/scr_10_09_GetSetControl.h"
#include "screens/scr_10_09_GiftController.h"
#include "system/scr_10_00_RewardViewControl.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/screens/MenuBarFixture.h"

namespace {
using namespace menubartest;
using Gift = scr_10_09_GiftController;
using Row = scr_10_09_GetSetControl;
using GiftData = scr_GiftInfo::OneGiftDATA_I;
using Item = scr_GameDataInfo::eItemTYPE;
using Reward = scr_10_00_RewardViewControl;
using Msg = LanguageCommonData::eMSG_LIST;

// Gift box tests built on the menu-bar fixture. A test hands its gifts to Open, acts through Tap
// or the controller's own callbacks, then compares the touch group, the counters and the save
// owner's list, which have to agree after a take.
class GiftControllerTest : public MenuBar {
 protected:
  void SetUp() override {
    MenuBar::SetUp();
    content::RegisterGiftScene();
    // Ads are off by default, so a take grants without a video. The skipped-or-failed test turns
    // them on again for itself.
    G()._order_SetAdsDisable(true);
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
  }
  scr_GameDataInfo::UserGameDataI& R() { return *scr_GameDataInfo::Get_AtachUGDI(); }
  static scr_GameDataInfo::GiftRef Pig(int id, int count, Msg msg = Msg::GIFT_PLAY_DAILY) {
    return std::make_shared<GiftData>(1, Item::Pigment, id, count, msg);
  }
  // The box opened on these gifts (in the save owner's list).
  Gift* Open(std::vector<scr_GameDataInfo::GiftRef> gifts) {
    // The list is replaced before the scene loads, so the box starts up with exactly these gifts.
    R().m_data_HaveGifts = std::move(gifts);
    engine::Scenes::Load("scn_10_09_Gift");
    Gift* g = nullptr;
    // The predicate stores the box in g as it looks, and also waits for the touch group because
    // Tap and Focus dereference it. After a timeout g can be null, so the tests assert on it
    // before use.
    EXPECT_TRUE(RunUntil([&] { return (g = engine::FindFirst<Gift>()) && g->m_AtachTouchPushActGrp_GiftBase; }, 60));
    RunFrames(2);
    return g;
  }
  // Tests that loop call this after each pass, otherwise the FindFirst in the next Open could
  // return the old box.
  void Close() {
    engine::Scenes::Unload("scn_10_09_Gift");
    RunFrames(2);
  }
  // Clicks the take button of the named control, as a touch would.
  static void Tap(Gift* g, const std::string& name) {
    for (const auto& o : g->m_AtachTouchPushActGrp_GiftBase->m_AtachActionObjects) {
      if (o && o->m_CtrlName == name) {
        // The cast is unchecked, so the name must belong to a button-kind object. Clicking the
        // button exercises the wiring from button to controller, which a direct callback call
        // would skip.
        static_cast<zorvTouchPushActObject_Button*>(o.Get())->m_AtachButton->Click();
        // Leaves at once, because a take can remove the row from the very list being walked.
        return;
      }
    }
    ADD_FAILURE() << "no control " << name;
  }
  // The item window the take opened, closed again.
  void DismissWindow() {
    scr_10_00_MessageWindowBaseCtrl* w = nullptr;
    // The result is ignored on purpose: if no window shows up within 30 frames there is nothing to
    // close.
    RunUntil([&] { return (w = scr_10_00_TutorialLinks::FindMessageWindow()) != nullptr; }, 30);
    if (!w) return;
    // The Ref turns empty when the window is destroyed, which a raw pointer could not show; the
    // last wait depends on that.
    engine::Ref<scr_10_00_MessageWindowBaseCtrl> ref = w;
    w->_ReqClose(scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID::Ok);
    RunUntil([&] { return !ref; }, 60);
  }
  static std::string Focus(Gift* g) {
    auto* f = g->m_AtachTouchPushActGrp_GiftBase->m_RefNowFocusObject();
    return f ? f->m_CtrlName : "";
  }
  static std::string Message(Gift* g) { return g->m_priv_Message->GetText(); }
  std::vector<std::string> trace;
};

TEST_F(GiftControllerTest, TheFocusAfterATakeFollowsTheRowThatWasTaken) {
  struct Case {
    const char* name;
    int rows;
    const char* take;
    const char* focus;
    std::vector<std::string> controls;
  };
  const std::vector<std::string> both = {"BackButton", "ScrnShotButton"};
  // The row below inherits the focus, the last row hands it to the one above, and a lone row hands
  // it to BackButton. With three rows, taking GetGift_1 leaves GetGift_0 and GetGift_2 under their
  // old names and focuses GetGift_2.
  const Case cases[] = {
      {"only", 1, "GetGift_0", "BackButton", both},
      {"last", 3, "GetGift_2", "GetGift_1", {"BackButton", "ScrnShotButton", "GetGift_0", "GetGift_1"}},
      {"middle", 3, "GetGift_1", "GetGift_2", {"BackButton", "ScrnShotButton", "GetGift_0", "GetGift_2"}},
      {"first", 3, "GetGift_0", "GetGift_1", {"BackButton", "ScrnShotButton", "GetGift_1", "GetGift_2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<scr_GameDataInfo::GiftRef> gifts;
    // Id and count differ per row: the third gift is pigment 2 with count 3.
    for (int i = 0; i < c.rows; ++i) gifts.push_back(Pig(i, 1 + i));
    Gift* g = Open(gifts);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Message(g), "msg" + std::to_string(static_cast<int>(Msg::GIFT_COME)));
    Tap(g, c.take);
    DismissWindow();
    EXPECT_EQ(Names(g->m_AtachTouchPushActGrp_GiftBase.Get()), c.controls);
    EXPECT_EQ(Focus(g), c.focus);
    // The counter, the row rectangles and the saved list must shrink together, from 3 to 2 in the
    // three-row cases.
    EXPECT_EQ(g->m_iAddGift, c.rows - 1);
    EXPECT_EQ(g->m_lstAddGiftRect.size(), static_cast<size_t>(c.rows - 1));
    EXPECT_EQ(G()._order_GetNowOneGiftDataIList().size(), static_cast<size_t>(c.rows - 1));
    // Only the one-row case empties the box, so only there does the message change.
    if (c.rows == 1) {
      EXPECT_EQ(Message(g), "msg" + std::to_string(static_cast<int>(Msg::GIFT_NOT_COME)));
    }
    EXPECT_TRUE(g->m_IsClickEnable);
    Close();
  }
}

// A take that did not move the focus (the pad's or a script's) still takes its row out.
TEST_F(GiftControllerTest, ATakeWithoutTheFocusOnItsRowStillCountsTheRowOut) {
  Gift* g = Open({Pig(0, 1), Pig(1, 1)});
  ASSERT_NE(g, nullptr);
  // Precondition of the test: a freshly opened box focuses BackButton, so the row taken below is
  // not the focused one.
  ASSERT_EQ(Focus(g), "BackButton");
  Row* last = nullptr;
  // Picks the row by its gift's id, so the order in which FindAll returns rows does not matter.
  for (Row* r : engine::FindAll<Row>()) {
    if (r->m_AtachGiftDataI && r->m_AtachGiftDataI->m_GiftItemID == 1) last = r;
  }
  ASSERT_NE(last, nullptr);
  // Calls the controller directly, bypassing the button.
  g->_OnClickGiftEventCallBackFunc(last);
  DismissWindow();
  EXPECT_EQ(g->m_iAddGift, 1);
  EXPECT_EQ(Names(g->m_AtachTouchPushActGrp_GiftBase.Get()),
            (std::vector<std::string>{"BackButton", "ScrnShotButton", "GetGift_0"}));
}

TEST_F(GiftControllerTest, AnEmptyBoxSaysSoAndHasNoRows) {
  Gift* g = Open({});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Message(g), "msg" + std::to_string(static_cast<int>(Msg::GIFT_NOT_COME)));
  EXPECT_EQ(g->m_iAddGift, 0);
  EXPECT_EQ(Focus(g), "BackButton");
}

TEST_F(GiftControllerTest, WithAdsOffTheButtonsShowTheAdsOffPictureAndATakeGrantsAtOnce) {
  // Starting from zero makes the later 10 the gift's count alone.
  R().m_data_Pigments[8] = 0;
  Gift* g = Open({Pig(8, 10, Msg::GIFT_INSTALL)});
  ASSERT_NE(g, nullptr);
  Row* row = engine::FindFirst<Row>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_AtachGetButton->node()->Get<engine::ui::Image>()->GetSprite(), row->m_DelAdSprite);
  Tap(g, "GetGift_0");
  // No reward view may exist, and the grant is checked without first closing a window or running a
  // frame.
  EXPECT_EQ(engine::FindFirst<Reward>(), nullptr);
  EXPECT_EQ(G()._order_GetNowPigmentNum(8), 10);
  EXPECT_EQ(G()._order_GetRecvGiftCount(), 1);
  bool traced = false;
  for (const auto& l : trace) traced = traced || l.find("gift take 0 pigment 8 x10") != std::string::npos;
  EXPECT_TRUE(traced);
}

TEST_F(GiftControllerTest, PigmentsStopAt9999) {
  // 9995 + 10 would be 10005; the stored number stops at 9999.
  R().m_data_Pigments[3] = 9995;
  Gift* g = Open({Pig(3, 10)});
  ASSERT_NE(g, nullptr);
  Tap(g, "GetGift_0");
  EXPECT_EQ(G()._order_GetNowPigmentNum(3), 9999);
}

// With ads on the take waits for the video; a skip or a failure keeps the gift and gives
// the controls back.
TEST_F(GiftControllerTest, ASkippedOrFailedVideoKeepsTheGift) {
  G()._order_SetAdsDisable(false);
  for (auto result : {Reward::eRESULT::SKIP, Reward::eRESULT::FAIL}) {
    SCOPED_TRACE(engine::EnumName(result));
    R().m_data_Pigments[2] = 0;
    Gift* g = Open({Pig(2, 4)});
    ASSERT_NE(g, nullptr);
    Tap(g, "GetGift_0");
    // The controls stay locked from the tap until a result arrives.
    EXPECT_FALSE(g->m_IsClickEnable);
    // Feeds the result straight to the callback, so no video has to play.
    g->_RewardShowExitCallBackFunc(static_cast<int>(result));
    EXPECT_TRUE(g->m_IsClickEnable);
    EXPECT_EQ(g->m_iAddGift, 1);
    // The pending gift index is back at -1 while the row itself stays counted, so nothing is left
    // marked as being taken.
    EXPECT_EQ(g->m_iFocusGiftIdx, -1);
    EXPECT_EQ(Focus(g), "");
    EXPECT_EQ(G()._order_GetNowPigmentNum(2), 0);
    EXPECT_EQ(G()._order_GetNowOneGiftDataIList().size(), 1u);
    if (result == Reward::eRESULT::FAIL) DismissWindow();
    // The reward view opened by the tap is removed by hand, since the result did not come through
    // it.
    for (Reward* r : engine::FindAll<Reward>()) engine::Destroy(r->node());
    Close();
  }
}

}  // namespace

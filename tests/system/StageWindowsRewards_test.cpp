// The reward windows: the double-by-video offers (with ads on and off, and in their
// tap-to-close form) and the list of pigments received.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentx9Ctrl.h"
#include "tests/system/MessageWindowFixture.h"

namespace {

using namespace msgwintest;
using Offer = scr_10_00_MessageWindowPigmentCtrl;
using Pig = Win::ePigmentID;
using NumRef = engine::Ref<scr_10_00_CmnNumImageControl>;

class RewardWindows : public MessageWindowTest {
 protected:
  static int Num(const NumRef& n) { return n->m_iNumber; }
  // The pigment id is used directly as the index into the sprite list, so _08_Rar is expected to
  // show sprite 8.
  const std::shared_ptr<engine::render::Texture>& PigTexture(int id) const {
    return rsrc->m_InstanceImgSpr_ViewGftPigments[static_cast<size_t>(id)]->GetTexture();
  }
  // Looks at the parents as well, so a button that is switched on inside a hidden node counts as
  // not shown.
  static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->node()->IsActiveInTree(); }
  // The first touch after the window opened, and a second one.
  void TouchTwiceAfterOpening(Win* w) {
    Tap(kAside);  // still opening
    ASSERT_TRUE(Open(w));
    EXPECT_TRUE(heard.empty());
    Tap(kAside);
    Tap(kAside);
    RunFrames(20);
  }
};

}  // namespace

TEST_F(RewardWindows, DoubleOfferShowsEachCountAndItsDouble) {
  // Each count is shown next to its double, 12 with 24 and 3 with 6, and each side takes its own
  // pigment's picture.
  Offer* two = Win::ShowMessageWindow_PigDuble(Note(), Pig::_01_Red, 12, Pig::_08_Rar, 3, true);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->node()->Name(), content::MsgWinTemplate("_05_00") + "(Clone)");
  EXPECT_FALSE(two->m_IsPlaySEOnClickOK);
  EXPECT_EQ(Num(two->m_LeftNumCtrl), 12);
  EXPECT_EQ(Num(two->m_LeftNumx2Ctrl), 24);
  EXPECT_EQ(Num(two->m_RightNumCtrl), 3);
  EXPECT_EQ(Num(two->m_RightNumx2Ctrl), 6);
  EXPECT_EQ(two->m_LeftImage->GetTexture(), PigTexture(1));
  EXPECT_EQ(two->m_RightImage->GetTexture(), PigTexture(8));
  EXPECT_TRUE(two->m_RightImage->node()->Parent()->IsOwnActive());

  // With one pigment the whole right side is hidden through the image's parent node. This call,
  // whose last argument is false, also gets the other template, _05_ex.
  Offer* one = Win::ShowMessageWindow_PigDuble(Note(), Pig::_04_Grn, 7, false);
  EXPECT_EQ(one->node()->Name(), content::MsgWinTemplate("_05_ex") + "(Clone)");
  EXPECT_EQ(Num(one->m_LeftNumx2Ctrl), 14);
  EXPECT_FALSE(one->m_RightImage->node()->Parent()->IsOwnActive());

  // Without a pigment the left side falls back to sprite 0 and the right side is hidden, while the
  // template is the one used for two pigments.
  Offer* bare = Win::ShowMessageWindow_PigDuble(Note());
  EXPECT_EQ(bare->node()->Name(), content::MsgWinTemplate("_05_00") + "(Clone)");
  EXPECT_EQ(bare->m_LeftImage->GetTexture(), PigTexture(0));
  EXPECT_FALSE(bare->m_RightImage->node()->Parent()->IsOwnActive());
}

TEST_F(RewardWindows, DoubleOfferAnswersOkOrCancelWithAdsOnAndASingleOkWithAdsOff) {
  struct Case {
    bool adsOff;
    bool pressOk;
    const char* comment;
    const char* want;
  };
  // There is no row for Cancel with ads off, because that button is hidden then.
  const Case cases[] = {{false, true, "msg75", "result:Ok"},
                        {false, false, "msg75", "result:Cancel"},
                        {true, true, "msg319", "result:Ok"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want + std::string(c.adsOff ? " ads off" : ""));
    heard.clear();
    // Has to be set before the frame below, in which the window builds itself and picks its
    // buttons and comment by this setting.
    game->_order_SetAdsDisable(c.adsOff);
    Offer* w = Win::ShowMessageWindow_PigDuble(Note(), Pig::_02_Yel, 5, true);
    // Kept from before the window builds itself. With ads off m_AtachButton_Ok is pointed at
    // m_ButtonOK, and the template's button could no longer be reached through the field.
    engine::Ref<engine::ui::Button> templateOk = w->m_AtachButton_Ok;
    RunFrames(1);
    EXPECT_EQ(w->m_AtachText_Comment->GetText(), c.comment);
    EXPECT_EQ(Shown(w->m_ButtonOK), c.adsOff);
    EXPECT_EQ(Shown(templateOk), !c.adsOff);
    EXPECT_EQ(Shown(w->m_AtachButton_Cancel), !c.adsOff);
    EXPECT_EQ(w->m_AtachButton_Ok == w->m_ButtonOK, c.adsOff);
    ASSERT_TRUE(Open(w));
    // Goes through the field, so the tap lands on whichever OK button the window has chosen.
    Tap(c.pressOk ? w->m_AtachButton_Ok.Get() : w->m_AtachButton_Cancel.Get());
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
    EXPECT_EQ(Heard(), (std::vector<std::string>{c.want}));
  }
}

TEST_F(RewardWindows, NineOfferShowsOnlyAFullList) {
  auto* w = Win::ShowMessageWindow_Pigx9Duble(Note(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_TRUE(w);
  ASSERT_EQ(w->m_NumCtrlList.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Num(w->m_NumCtrlList[static_cast<size_t>(i)]), i + 1);
    EXPECT_EQ(Num(w->m_Numx2CtrlList[static_cast<size_t>(i)]), 2 * (i + 1));
  }
  EXPECT_FALSE(w->m_IsPlaySEOnClickOK);
  // A list that is not complete is not shown in part: with three counts given, all nine numbers
  // stay at 0.
  auto* shortList = Win::ShowMessageWindow_Pigx9Duble(Note(), {1, 2, 3});
  for (auto& n : shortList->m_NumCtrlList) EXPECT_EQ(Num(n), 0);
  // The setting changes after the windows were made but before their first frame, and the plain OK
  // still appears. The choice is therefore made when the window builds itself, not when it is
  // asked for.
  game->_order_SetAdsDisable(true);
  RunFrames(1);
  EXPECT_TRUE(Shown(w->m_ButtonOK));
  EXPECT_EQ(w->m_AtachText_Comment->GetText(), "msg319");
}

TEST_F(RewardWindows, TapToCloseOfferClosesOnTheFirstTouchAfterOpening) {
  Offer* w = Win::ShowMessageWindow_PigDuble(Note(), Pig::_03_Org, 2, true);
  // Works on the returned window at once, before its first frame: the lower checks find one panel
  // hidden and the other moved to y = 50 without a frame in between.
  w->SetDisableAds();
  engine::Node* body = w->node()->FindPath("Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_00");
  EXPECT_FALSE(w->node()->FindPath("Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_01")->IsOwnActive());
  EXPECT_EQ(body->LocalPosition(), (engine::Vec3{0, 50, 0}));
  int status = 0;
  // Added beside the Note() handler, so both run. The status is read here because the window is
  // gone by the time the test checks it.
  w->m_AtachCallBackHandller += [&](Win* self, Res) { status = static_cast<Offer*>(self)->m_priv_CtrlStatus; };
  TouchTwiceAfterOpening(w);
  EXPECT_EQ(status, 32);
  // A tap in this form counts as turning the offer down, so the result is Cancel and not Ok.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:Cancel"}));
}

TEST_F(RewardWindows, ItemWindowClosesOnTheFirstTouchAfterOpening) {
  auto* w = Win::ShowMessageWindow_GetItem(Note(), false);
  ASSERT_TRUE(w);
  TouchTwiceAfterOpening(w);
  // The item window has nothing to turn down, so the same touch gives Ok here.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:Ok"}));
}

TEST_F(RewardWindows, ItemRowsShowTheirPigmentAndIgnoreRowsOutOfRange) {
  auto* w = Win::ShowMessageWindow_GetItemx9(Note());
  ASSERT_EQ(w->m_AtachGetPigList.size(), 9u);
  auto sprite = rsrc->m_InstanceImgSpr_ViewGftPigments[5];
  // Of the numbers passed, the last one, 17, is what the row shows.
  w->_SetPigInfo(2, true, 5, 10, 17, sprite);
  w->_SetPigInfo(3, false);
  // Nine rows have the indices 0 to 8, so 9 is the first one past the end and -1 lies before the
  // start. Both calls must do nothing.
  w->_SetPigInfo(9, true, 5, 0, 1, sprite);
  w->_SetPigInfo(-1, false);
  engine::Node* row2 = w->m_AtachGetPigList[2].Get();
  EXPECT_TRUE(row2->IsOwnActive());
  EXPECT_EQ(row2->FindInSubtree<scr_10_00_CmnNumImageControl>(true)->m_iNumber, 17);
  EXPECT_EQ(row2->FindInSubtree<engine::ui::TextureImage>(true)->GetTexture(), sprite->GetTexture());
  engine::Node* row3 = w->m_AtachGetPigList[3].Get();
  EXPECT_FALSE(row3->IsOwnActive());
  // The hidden row keeps its number control, which still reads 0.
  EXPECT_EQ(row3->FindInSubtree<scr_10_00_CmnNumImageControl>(true)->m_iNumber, 0);
  EXPECT_EQ(Win::ShowMessageWindow_GetItem(Note(), false)->m_AtachGetPigList.size(), 2u);
}

TEST_F(RewardWindows, EachDoubledRewardWindowCountsOnceAndSaves) {
  game->_order_SetPigx2Num(4);
  // The fixture may have saved already, so the commits are counted from here.
  const int commits = store.commits;
  Win::ShowMessageWindow_GetItem(Note(), true);
  EXPECT_EQ(game->_order_GetPigx2Num(), 5);
  EXPECT_EQ(store.commits, commits + 1);
  // The default of -1 differs from any expected count, so a key that was not written cannot pass
  // for a saved value.
  EXPECT_EQ(store.Prefs().Int("Pigx2Num", -1), 5);
  Win::ShowMessageWindow_GetItem(Note(), true);
  // With false the window neither counts nor saves, so the three calls together take the count
  // from 4 to 6 with two commits.
  Win::ShowMessageWindow_GetItem(Note(), false);
  EXPECT_EQ(game->_order_GetPigx2Num(), 6);
  EXPECT_EQ(store.commits, commits + 2);
}

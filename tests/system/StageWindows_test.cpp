// The stage-start window, the three-line notice, the bonus pictures and the
// pigment-missing warning.
#include <gtest/gtest.h>

#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_MessageWindowFieldStageStart.h"
#include "system/scr_10_00_MessageWindowMultiCommentCtrl.h"
#include "system/scr_10_00_MessageWindowOmakeCtrl.h"
#include "system/scr_10_00_MessageWindowPigNotEnough.h"
#include "tests/system/MessageWindowFixture.h"

namespace {

using namespace msgwintest;
using Stage = scr_10_00_MessageWindowFieldStageStart;
using Room = Win::eROOMID;

// Each test gets a fresh fixture object, but rounds of a loop inside one test share heard and the
// windows left open, so the loops below clean up between rounds where it matters.
class StageWindows : public MessageWindowTest {
 protected:
  Stage* StageStart(bool extra = true, bool cont = true) {
    return Win::ShowMessageWindow_FieldStageStart("Stage 3", Note(), extra, cont);
  }
  engine::Node* BlackBoard(Win* w) { return w->node()->FindPath("Canvas_PupMsg/RectMask/Panel"); }
  // Lists the action objects in the order the window registered them. The list is filled only once
  // the window has run a frame, so call RunFrames(1) first.
  std::vector<std::string> Members(Win* w) {
    std::vector<std::string> out;
    for (auto& m : w->m_AtachTouchPushActGrp_MsgWinMain->m_AtachActionObjects) out.push_back(m->m_CtrlName);
    return out;
  }
  // The texture is new on each call, so comparing sprite pointers tells which picture a slot
  // holds, even though all have the same size.
  std::shared_ptr<engine::render::Sprite> Sprite(const std::string& name) {
    return engine::render::Sprite::Whole(name, std::make_shared<engine::render::Texture>(name, 2, 2));
  }
};

}  // namespace

TEST_F(StageWindows, StageStartButtonsAndTheDarkAreaReportTheirChoice) {
  auto at = [](const engine::Ref<engine::ui::Button>& b) { return *engine::ui::NodeScreenCenter(b->node()); };
  struct Case {
    const char* what;
    // A function rather than a stored point, because the window does not exist yet when the table
    // is built and every round opens a new one.
    std::function<engine::Vec2(Stage*)> where;
    const char* want;
  };
  // Both extra buttons must report the same choice, which is why two rows expect opt10_ExtraStage.
  // The last row taps beside the window and expects Back.
  const Case cases[] = {
      {"beginning", [&](Stage* w) { return at(w->m_AtachBtn_Beginning); }, "result:opt10_Beginning"},
      {"continue", [&](Stage* w) { return at(w->m_AtachBtn_Continue); }, "result:opt10_Continue"},
      {"extra", [&](Stage* w) { return at(w->m_AtachBtn_ExtraStage); }, "result:opt10_ExtraStage"},
      {"extra 2", [&](Stage* w) { return at(w->m_AtachBtn_ExtraStage2); }, "result:opt10_ExtraStage"},
      {"dark area", [](Stage*) { return kAside; }, "result:Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All five rounds share this list; without clearing it, the result of the round before would
    // fail the check that nothing is heard during opening.
    heard.clear();
    Stage* w = StageStart();
    ASSERT_TRUE(w);
    RunFrames(1);
    // Extra appears twice because each of the two extra buttons gets its own action object under
    // the same name.
    EXPECT_EQ(Members(w), (std::vector<std::string>{"Beginning", "Continue", "Extra", "Extra"}));
    EXPECT_TRUE(w->m_AtachTouchPushActGrp_MsgWinMain->_IsCheckFocus("Continue"));
    EXPECT_EQ(w->m_BlackBoard.Get(), BlackBoard(w));
    Tap(c.where(w));  // still opening: nothing
    ASSERT_TRUE(Open(w));
    EXPECT_TRUE(heard.empty());
    Tap(c.where(w));
    // The result arrives some frames after the tap, so it is waited for, up to 30 frames.
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
    // Comparing the whole list also catches a choice reported twice.
    EXPECT_EQ(Heard(), (std::vector<std::string>{c.want}));
  }
}

TEST_F(StageWindows, TapsOnTheWindowBodyDoNotLeaveIt) {
  Stage* w = StageStart();
  ASSERT_TRUE(Open(w));
  // The title is a child of the panel tapped next, so this covers a touch on a child as well as
  // one on the panel itself.
  Tap(w->node()->FindPath("Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_00/Text_Title"));
  Tap(w->node()->FindPath("Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_00"));
  // A result can take several frames to arrive, so checking straight after the taps would pass
  // even if the window had begun to close.
  RunFrames(20);
  EXPECT_TRUE(heard.empty());
}

TEST_F(StageWindows, ExtraStageAndContinueCanBeSwitchedOff) {
  Stage* w = StageStart(false, false);
  RunFrames(1);
  engine::Node* extra = w->m_AtachBtn_ExtraStage->node();
  // The two extra buttons are hidden differently: the first through its parent, the second through
  // its own node.
  EXPECT_FALSE(extra->Parent()->IsOwnActive());
  EXPECT_FALSE(w->m_AtachBtn_ExtraStage2->node()->IsOwnActive());
  // Hiding the parent leaves the button's own flag set, so its action object is made.
  EXPECT_TRUE(extra->IsOwnActive());
  EXPECT_TRUE(w->m_TouchPushActBtn_ExtraStage);
  EXPECT_FALSE(w->m_AtachBtn_Continue->Interactable());
  ASSERT_TRUE(Open(w));
  // Click goes to the button directly instead of through a screen position, so a hidden button can
  // be tried too.
  w->m_AtachBtn_Continue->Click();
  w->m_AtachBtn_ExtraStage->Click();
  RunFrames(15);
  EXPECT_TRUE(heard.empty());
  // Shows that the window still answers, so the silence before came from the switched-off buttons
  // and not from a window that ignores everything.
  w->m_AtachBtn_Beginning->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:opt10_Beginning"}));
}

TEST_F(StageWindows, AStageStartTemplateWithOneExtraButtonWorks) {
  Stage* w = StageStart();
  // The button has to go before the first frame runs, since that is when the action objects are
  // made. Clearing the field as well makes the window look like one whose template never had a
  // second button.
  engine::Destroy(w->m_AtachBtn_ExtraStage2->node());
  w->m_AtachBtn_ExtraStage2 = nullptr;
  RunFrames(1);
  EXPECT_EQ(Members(w), (std::vector<std::string>{"Beginning", "Continue", "Extra"}));
  ASSERT_TRUE(Open(w));
  Tap(w->m_AtachBtn_ExtraStage.Get());
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:opt10_ExtraStage"}));
}

TEST_F(StageWindows, ThreeLineNoticeFillsEachLine) {
  auto* w = Win::ShowMessageWindow_GetEtcItem("one", "two", "three", Note());
  ASSERT_TRUE(w);
  // No frame has run yet, so the three texts must already be set when the show call returns.
  EXPECT_EQ(w->m_AtachText_Comment->GetText(), "one");
  EXPECT_EQ(w->m_AtachText_Comment2->GetText(), "two");
  EXPECT_EQ(w->m_AtachText_Comment3->GetText(), "three");
  ASSERT_TRUE(Open(w));
  w->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:Ok"}));
}

TEST_F(StageWindows, BonusPicturesFillTheSlotsAndHideTheRest) {
  struct Case {
    int sprites;
    std::vector<bool> shown;
  };
  // With 2 sprites, slots 0 and 1 show and 2 and 3 are hidden. With 5, all four slots show and the
  // fifth sprite has no slot. An empty list hides every slot.
  const Case cases[] = {
      {2, {true, true, false, false}}, {5, {true, true, true, true}}, {0, {false, false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprites);
    std::vector<Win::SpritePtr> list;
    for (int i = 0; i < c.sprites; ++i) list.push_back(Sprite("omake" + std::to_string(i)));
    auto* w = Win::ShowMessageWindowOmake("Bonus", &list, Note());
    ASSERT_TRUE(w);
    // The loop below indexes four slots, so a different count has to stop the test here.
    ASSERT_EQ(w->m_ImageList.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(w->m_ImageList[k]->node()->IsOwnActive(), c.shown[k]) << k;
      // Only shown slots are compared: with 2 sprites, list[2] would lie past the end of the list.
      if (c.shown[k]) {
        EXPECT_EQ(w->m_ImageList[k]->GetSprite(), list[k]);
      }
    }
    engine::Destroy(w->node());
  }
  // A null list is not the same as an empty one: null leaves all the slots active, empty hides
  // them.
  auto* untouched = Win::ShowMessageWindowOmake("Bonus", nullptr, Note());
  for (auto& slot : untouched->m_ImageList) EXPECT_TRUE(slot->node()->IsOwnActive());
}

TEST_F(StageWindows, PigmentWarningPointsToTheRoomsStageAndMiniGame) {
  struct Case {
    Room room;
    // stage indexes the stage icons and the pigment pictures, group indexes the mini-game icons,
    // and openingStage is the stage whose clear flag unlocks the mini game.
    int stage, group;
    const char* bonusText;
    int openingStage;
  };
  // For No202 the window shows stage icon 3 and pigment 3, mini-game icon 1 with msg205, and
  // unlocks once stage 4 is cleared. NONE gives the same values as No101.
  const Case cases[] = {
      {Room::No101, 0, 0, "msg204", 1}, {Room::No103, 1, 0, "msg204", 1}, {Room::No202, 3, 1, "msg205", 4},
      {Room::No303, 7, 2, "msg206", 7}, {Room::NONE, 0, 0, "msg204", 1},
  };
  for (const Case& c : cases) {
    for (bool cleared : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.room)) + (cleared ? " cleared" : " not cleared"));
      // The clear flags outlive the window, so all nine are reset, or a stage cleared for an
      // earlier row could unlock this one.
      for (int s = 0; s < 9; ++s) game->_order_SetStageClearParam(s, 0);
      if (cleared) game->_order_SetStageClearParam(c.openingStage, 1);
      auto* w = Win::ShowMessageWindow_PigNotEnough("Missing", "Find more", c.room, Note());
      ASSERT_TRUE(w);
      RunFrames(1);
      EXPECT_EQ(w->m_AtachText_Comment->GetText(), "Find more");
      EXPECT_EQ(w->m_SpriteExStage->GetSprite(), w->m_StageIconList[static_cast<size_t>(c.stage)]);
      const auto& pigment = rsrc->m_InstanceImgSpr_ViewGftPigments[static_cast<size_t>(c.stage)];
      EXPECT_EQ(w->m_SpritePigmentL->GetSprite(), pigment);
      EXPECT_EQ(w->m_SpritePigmentR->GetSprite(), pigment);
      // This label is the same for every room; only the mini-game label below changes with the
      // group. That one is checked in the locked rounds too, when its button is inactive.
      EXPECT_EQ(w->m_BtnExStage->node()->FindInSubtree<engine::ui::Text>(true)->GetText(), "msg62");
      EXPECT_EQ(w->m_BtnMiniGame->node()->FindInSubtree<engine::ui::Text>(true)->GetText(), c.bonusText);
      // Exactly one of the mini-game button and the lock is active, depending on the clear flag.
      EXPECT_EQ(w->m_BtnMiniGame->node()->IsOwnActive(), cleared);
      EXPECT_EQ(w->m_BtnLock->node()->IsOwnActive(), !cleared);
      // Both lists use the same group index, so the locked and unlocked pictures of a mini game
      // must stay in the same order.
      const auto& icons = cleared ? w->m_MiniGameIconList : w->m_SecretIconList;
      EXPECT_EQ(w->m_SpriteMiniGame->GetSprite(), icons[static_cast<size_t>(c.group)]);
      engine::Destroy(w->node());
    }
  }
}

// The extra-stage pop-up from its stand-in template: panels by the saved clears, the
// unlock of the newest clear, rewards, the backdrop tap and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/CharaModels.h"
#include "content/templates/ExtraStagePopup.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvTranslucentBack.h"
#include "framework/zorvUtils.h"
#include "platform/core/Node.h"
#include "platform/input/Gamepad.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "tests/data/SaveDataFixture.h"

namespace content {
// Drives the extra-stage pop-up built from its template and checks what the player sees and can
// press. SetUp registers the templates, adds the shared helpers and spawns the pop-up closed; a
// test writes clear counts into the record, then Open hands over a stage and a play callback. The
// counts must be written before opening, because the panels are set from them then. The status
// goes from 0 when closed through 16 to 32, with 33 while an unlock plays, and clicks count only
// once the touch group is enabled.
void RegisterPlayableDirectorTemplate();
void RegisterTranslucentBackTemplate();
}  // namespace content

namespace {
using Popup = scr_02_WorldMapExtraStagePoupCtrl;
using Config = scr_02_WorldMapExtraStageConfigCtrl;
using Stage = scr_GameDataInfo::eFieldSTAGE;

class WorldMapExtraStagePopup : public savetest::SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    // Templates are found by name, so they are registered before the helpers and the pop-up that
    // use them.
    content::RegisterPlayableDirectorTemplate();
    content::RegisterTranslucentBackTemplate();
    content::RegisterCharaIconSheets();
    content::RegisterExtraStagePopup();
    auto u = engine::Node::Create("zorvUtils")->Add<zorvUtils>();
    u->m_InstancePrf_PlayableDirector = {"prf_zorvPlayableDirector"};
    u->m_InstancePrf_TranslucentBack = {"prf_zorvTranslucentBack"};
    trans = engine::Node::Create("zorvTouchPushTransition")->Add<zorvTouchPushTransition>();
    // These two hooks take the place of the real board: one records the requested alpha, the other
    // gives 0.7 as the default that a close must ask for.
    Popup::s_ReqBlackBoardAlpha = [this](float a) { boardAlpha = a; };
    Popup::s_DefBlackBoardAlpha = [] { return 0.7f; };
    popup = engine::Spawn(engine::TemplateRef{content::kExtraStagePopupTemplate})->Get<Popup>();
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
  }
  void TearDown() override {
    engine::Content::Clear();
    SaveDataTest::TearDown();
  }

  void Clears(int stage, std::vector<int> counts) {
    for (int ex = 0; ex < static_cast<int>(counts.size()); ++ex) {
      G()._order_SetExtraStageClearParam(stage, ex, counts[static_cast<std::size_t>(ex)]);
    }
  }
  // Opens on a stage and runs the opening frame; plays record which panel was played.
  void Open(Stage stage) {
    // Each play stores the panel's ID, so a test can compare both the number and the order of
    // plays.
    popup->_CallExtraStagePopup(stage, [this](Config* c) { plays.push_back(c->m_eExStageID); });
    RunFrames(1);
  }
  void RunToClosed() { ASSERT_TRUE(RunUntil([this] { return popup->m_CtrlStatus == 0; }, 60)); }

  Config* Panel(int ex) { return popup->m_aryExStageCofigCtrls[static_cast<std::size_t>(ex)].Get(); }
  // Reads the node's own flag and not its parents', so a panel part is judged by itself even when
  // something above it is hidden.
  static bool Shown(engine::Component* c) { return c && c->node()->IsOwnActive(); }
  static bool Shown(engine::Node* n) { return n && n->IsOwnActive(); }
  engine::Node* Key(int ex, int k) {
    return Panel(ex)->m_AtachBtn_Lock->node()->FindPath("spr_02_Img_Omk_Key_0" + std::to_string(k));
  }
  zorvTouchPushActGroup* Group() { return popup->m_AtachTouchPushActGrp_PopUpMain.Get(); }
  // Names in the group's own order, which is also the order in which the focus indexes count.
  std::vector<std::string> Members() {
    std::vector<std::string> names;
    for (auto& o : Group()->m_AtachActionObjects) names.push_back(o ? o->m_CtrlName : "none");
    return names;
  }
  // The play buttons of the panels, 'P' shown, 'L' lock shown over or instead, 'S' stamp.
  std::string Look() {
    // Three marks for each panel, with '-' for a hidden part: "P-S" is playable and stamped, "PL-"
    // has the lock lying over the play button, "-L-" shows the lock alone.
    std::string s;
    for (int ex = 0; ex < 4; ++ex) {
      if (ex) s += ' ';
      s += Shown(Panel(ex)->m_AtachBtn_Play.Get()) ? "P" : "-";
      s += Shown(Panel(ex)->m_AtachBtn_Lock.Get()) ? "L" : "-";
      s += Shown(Panel(ex)->m_AtachImg_Clear.Get()) ? "S" : "-";
    }
    return s;
  }
  // Calls the click handler directly with the node as the one entered, so no hit test on the
  // screen takes part.
  void Tap(engine::Node* n) {
    engine::ui::PointerEventData e;
    e.enteredNode = n;
    popup->OnPointerClick(e);
  }

  engine::Ref<zorvTouchPushTransition> trans;
  Popup* popup = nullptr;
  std::vector<int> plays;
  // Lies outside the range of an alpha, so a value of 0 or more shows that a request came.
  float boardAlpha = -1.0f;
};

TEST_F(WorldMapExtraStagePopup, PanelsBySavedClears) {
  struct Case {
    const char* what;
    std::vector<int> counts;
    int lastShown;
    int rel;
    const char* look;  // after the opening frame
    std::vector<std::string> group;
  };
  const std::vector<std::string> all = {"CloseButton", "PlayExStage_1", "PlayExStage_2", "PlayExStage_3",
                                        "PlayExStage_4"};
  // rel is the index of the newest clear if it lies past lastShown, else -1. With {1, 1, 0, 0} and
  // lastShown -1 it is 1: panel 2 still lacks its stamp and panel 3 keeps its lock until the
  // unlock has played. With lastShown 1 the same counts give -1 and the finished look at once.
  // When panel 4 is the new one, no further panel is left to unlock.
  const Case cases[] = {
      {"nothing cleared", {0, 0, 0, 0}, -1, -1, "P-- -L- -L- -L-", {"CloseButton", "PlayExStage_1"}},
      {"1 and 2 newly cleared", {1, 1, 0, 0}, -1, 1, "P-S P-- PL- -L-",
       {"CloseButton", "PlayExStage_1", "PlayExStage_2", "PlayExStage_3"}},
      {"1 and 2 cleared and shown", {1, 1, 0, 0}, 1, -1, "P-S P-S P-- -L-",
       {"CloseButton", "PlayExStage_1", "PlayExStage_2", "PlayExStage_3"}},
      {"all cleared, 4 new", {2, 1, 1, 1}, 2, 3, "P-S P-S P-S P--", all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clears(2, c.counts);
    // The record counts stages from 0, so index 2 belongs to Stage::_03.
    G()._order_SetExtraStageLastClear(2, c.lastShown);
    Open(Stage::_03);
    EXPECT_EQ(popup->m_iRelExStage, c.rel);
    EXPECT_EQ(Look(), c.look);
    EXPECT_EQ(Members(), c.group);
    // Index 0 is the close button, so the focus must start one further on.
    EXPECT_EQ(Group()->RefNowFocusObjectIdx(), 1);  // panel 1's play, without a click
    EXPECT_TRUE(plays.empty());
    for (int ex = 1; ex < 4; ++ex) {
      // A panel is open once the one before it is cleared, so only panels that are still fully
      // locked have their key pictures checked.
      if (c.counts[static_cast<std::size_t>(ex - 1)] >= 1) continue;
      SCOPED_TRACE(ex);
      EXPECT_TRUE(Shown(Key(ex, 0)));
      EXPECT_FALSE(Shown(Key(ex, 1)));
    }
    // All cases share one pop-up, so it must be fully closed before the next one opens it.
    popup->_ReqCloseStagePopup();
    RunToClosed();
  }
}

TEST_F(WorldMapExtraStagePopup, NewClearUnlocksBeforeTheButtonsTakeClicks) {
  Clears(0, {1, 1, 0, 0});
  Open(Stage::_01);
  EXPECT_EQ(popup->m_iRelExStage, 1);
  // The newest clear is recorded as shown on opening, before its unlock has played.
  EXPECT_EQ(G()._order_GetExtraStageLastClear(0), 1);
  RunFrames(1);  // status 32: the unlock starts
  EXPECT_EQ(popup->m_CtrlStatus, 33);
  EXPECT_FALSE(Group()->m_TouchActionEnalbe);
  // This click falls within the unlock and must be lost, not kept for later.
  popup->m_AtachBTN_PlayExStage_1->Click();
  EXPECT_TRUE(plays.empty());
  ASSERT_TRUE(RunUntil([this] { return Group()->m_TouchActionEnalbe; }, 60));
  // After the unlock, panel 2 has its stamp and panel 3 has lost its lock.
  EXPECT_EQ(Look(), "P-S P-S P-- -L-");
  EXPECT_FALSE(Shown(Key(2, 0)));
  popup->m_AtachBTN_PlayExStage_3->Click();
  popup->m_AtachBTN_PlayExStage_1->Click();
  // IDs start at 0, so clicking panel 3 and then panel 1 gives 2 and 0.
  EXPECT_EQ(plays, (std::vector<int>{2, 0}));

  // The next opening shows the stamps at once and plays nothing.
  popup->_ReqCloseStagePopup();
  RunToClosed();
  Open(Stage::_01);
  // The saved last-shown index 1 now equals the newest clear, so nothing is left to unlock.
  EXPECT_EQ(popup->m_iRelExStage, -1);
  EXPECT_EQ(Look(), "P-S P-S P-- -L-");
  RunFrames(1);
  EXPECT_TRUE(Group()->m_TouchActionEnalbe);
}

TEST_F(WorldMapExtraStagePopup, TheLastShownClearIsSavedWithTheNextWholeSave) {
  Clears(4, {1, 0, 0, 0});
  Open(Stage::_05);
  // Opening changes the live record only. The store still returns the -1 default until Save writes
  // the whole record.
  EXPECT_EQ(G()._order_GetExtraStageLastClear(4), 0);
  EXPECT_EQ(store.GetInt("ExStageLastClear_4", -1), -1);
  SaveDataManager::Save();
  EXPECT_EQ(store.GetInt("ExStageLastClear_4", -1), 0);
}

TEST_F(WorldMapExtraStagePopup, RewardsShowTheirPicturesAndPigmentCounts) {
  Clears(0, {1, 0, 0, 0});
  Open(Stage::_01);
  auto sprite = [](const Config::AtachGiftPARAM_I& g) {
    auto s = g.m_AtachImg_Gift->GetSprite();
    return s ? s->Name() : std::string("none");
  };
  // Gives -1 when the number is hidden, which keeps "no count shown" apart from a real amount.
  auto count = [](const Config::AtachGiftPARAM_I& g) {
    return Shown(g.m_AtachCmnNum_Gift_0.Get()) ? g.m_AtachCmnNum_Gift_0->m_iNumber : -1;
  };
  // Extra stage 1 cleared: the after-clear pigment 0 x 30 and rare x 1.
  EXPECT_EQ(sprite(Panel(0)->m_AtachGift_Gift_0), "spr_02_Img_Omk_Gift_Pig_0");
  EXPECT_EQ(count(Panel(0)->m_AtachGift_Gift_0), 30);
  EXPECT_EQ(sprite(Panel(0)->m_AtachGift_Gift_1), "spr_02_Img_Omk_Gift_Pig_8");
  EXPECT_EQ(count(Panel(0)->m_AtachGift_Gift_1), 1);
  // Extra stage 2: a costume, its icon without a count.
  EXPECT_EQ(sprite(Panel(1)->m_AtachGift_Gift_0), "spr_10_04_Img_Bag_01_Clo_44");
  EXPECT_EQ(count(Panel(1)->m_AtachGift_Gift_0), -1);
  // Extra stage 3 is not cleared here and its first reward is already 30.
  EXPECT_EQ(count(Panel(2)->m_AtachGift_Gift_0), 30);
}

TEST_F(WorldMapExtraStagePopup, RewardWithoutAPictureKeepsThePictureAndHidesTheCount) {
  Config* panel = Panel(0);
  Config::SpriteLists empty;
  const auto before = panel->m_AtachGift_Gift_0.m_AtachImg_Gift->GetSprite();
  // With empty sprite lists neither the pigment nor the costume finds a picture. The image keeps
  // its old sprite, and the count is hidden so that no amount stands beside a picture of something
  // else.
  panel->SetGift(Config::Gift(Config::eItemTYPE::Pigment, 3, 30), Config::Gift(Config::eItemTYPE::Clothes, 40, 1),
                 empty);
  EXPECT_EQ(panel->m_AtachGift_Gift_0.m_AtachImg_Gift->GetSprite(), before);
  EXPECT_FALSE(Shown(panel->m_AtachGift_Gift_0.m_AtachCmnNum_Gift_0.Get()));
  EXPECT_FALSE(Shown(panel->m_AtachGift_Gift_1.m_AtachCmnNum_Gift_0.Get()));
}

TEST_F(WorldMapExtraStagePopup, BackdropTapClosesAnOpenPopUpOnly) {
  engine::Node* board = popup->m_BlackBoard.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->FullPath().find("Canvas_Main_Pup/RectMask/Panel") != std::string::npos, true);
  // No frame runs after this call, so the tap below meets a pop-up that is still opening and must
  // be ignored.
  popup->_CallExtraStagePopup(Stage::_01, nullptr);
  Tap(board);  // status 16: not open yet
  RunFrames(1);
  EXPECT_EQ(popup->m_CtrlStatus, 32);
  Tap(popup->m_AtachBTN_PlayExStage_1->node());  // not the backdrop
  EXPECT_TRUE(popup->m_IsActionEnable);
  // The first accepted tap lowers m_IsActionEnable at once, before a frame runs, and that makes
  // the second tap below harmless.
  Tap(board);
  EXPECT_FALSE(popup->m_IsActionEnable);
  EXPECT_FLOAT_EQ(boardAlpha, 0.7f);
  Tap(board);  // closing: taken once
  RunToClosed();
  // Closing takes the play buttons out of the group again, so the next opening can add those of
  // its own stage.
  EXPECT_EQ(Members(), (std::vector<std::string>{"CloseButton"}));
  EXPECT_FALSE(popup->IsActive());
  EXPECT_EQ(popup->m_priv_TranslucentBack.Get(), nullptr);
}

TEST_F(WorldMapExtraStagePopup, CloseButtonPathAndWindowIdOfTheTemplate) {
  EXPECT_EQ(popup->m_PopupWindowID, Popup::ePOPUPWINDOWID::NONE);
  ASSERT_NE(popup->m_AtachCloseButton.Get(), nullptr);
  EXPECT_EQ(popup->m_AtachCloseButton->node()->Name(), "prf_10_01_Icn_T_Batu");
  // The group name is "PopWin_" followed by the window ID's name.
  EXPECT_EQ(Group()->m_GroupName, "PopWin_NONE");
  // Closed, the pop-up's group is not the current one.
  EXPECT_FALSE(Group()->_IsActive());
  Open(Stage::_01);
  RunFrames(1);
  // The group is current only while the pop-up is open, so a closed pop-up takes no pad input.
  EXPECT_TRUE(Group()->_IsActive());
  popup->m_AtachCloseButton->Click();
  RunToClosed();
  EXPECT_FALSE(Group()->_IsActive());
}

TEST_F(WorldMapExtraStagePopup, PadMovesTheFocusPastTheCloseButtonAndClicks) {
  engine::Node::Create("zorvPadManager")->Add<zorvPadManager>();
  Clears(0, {1, 1, 1, 1});
  // Index 3 is already marked as shown, so no unlock plays and the buttons are enabled within a
  // few frames.
  G()._order_SetExtraStageLastClear(0, 3);
  Open(Stage::_01);
  ASSERT_TRUE(RunUntil([this] { return Group()->m_TouchActionEnalbe; }, 10));
  // Press and release get a frame each, so every call is a new press and not one long hold.
  auto press = [this](engine::PadButton b) {
    engine::Gamepad::Inject(engine::PadState{}.Hold(b));
    RunFrames(1);
    engine::Gamepad::Inject(engine::PadState{});
    RunFrames(1);
    auto* f = Group()->m_RefNowFocusObject();
    return f ? f->m_CtrlName : std::string("none");
  };
  using engine::PadButton;
  EXPECT_EQ(press(PadButton::DpadDown), "PlayExStage_2");
  EXPECT_EQ(press(PadButton::DpadDown), "PlayExStage_3");
  EXPECT_EQ(press(PadButton::DpadDown), "PlayExStage_4");
  // Moving down from panel 4 would come round to the close button at index 0. The focus skips it
  // and lands on panel 1, and moving up from there goes back to panel 4.
  EXPECT_EQ(press(PadButton::DpadDown), "PlayExStage_1");  // past the close button
  EXPECT_EQ(press(PadButton::DpadUp), "PlayExStage_4");
  press(PadButton::South);
  // The focus is on panel 4, whose ID is 3, and the four moves before it must not have played
  // anything.
  EXPECT_EQ(plays, (std::vector<int>{3}));
  press(PadButton::East);  // B: the close button
  EXPECT_FALSE(popup->m_IsActionEnable);
  RunToClosed();
}

}  // namespace

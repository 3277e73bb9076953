// The menu bar from its stand-in scene: the mode table over every mode and slot, the
// room top sets, the click gate, the right menu, badges and the installed links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_03_HintController.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_PopUpWindowController.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/screens/MenuBarFixture.h"

namespace {
using namespace menubartest;

// Drives the menu bar through its mode setter, click handlers and static links, then reads back
// slots, touch groups, the right menu's layout and badges. A row of the mode table holds what one
// mode must produce, and its name lists are compared whole, so their order counts as well as their
// content. The bar works out its state when a mode is set, so tests change rooms, questions or
// stages first and set the mode afterwards. Some effects, such as the end of a close or the
// removal of a node, are read only after a frame has run.
struct ModeCase {
  Mode mode;
  const char* slots;  // slots 1..14
  std::vector<std::string> topSet;
  std::vector<std::string> topGroup;
  std::vector<std::string> rightGroup;
  bool topInput;
  std::vector<size_t> packed;  // right-menu positions (Option..PigList) holding y0, y1, ...
};

// The modes run one after another on the same bar, so each row also shows that nothing lingers
// from the one before. Field and Field_EX add HomeR to the right group, and MiniGame, which
// follows them, must be without it again.
TEST_F(MenuBar, ModeTableOverEveryModeAndSlot) {
  const std::vector<std::string> kTop{"TabMenu", "ScreeShotField", "HintField"};
  const std::vector<std::string> kRight{"Option", "ScreeShotFieldMenu", "Shop", "Trophy", "PigList"};
  // Takes the base list by value, so kTop and kRight stay unchanged and the extra names land
  // behind the base ones.
  auto with = [](std::vector<std::string> v, std::vector<std::string> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const ModeCase cases[] = {
      {Mode::None, "HHHHHSSSSSHHHH", {}, kTop, kRight, false, {0, 1, 2, 3, 4}},
      {Mode::RoomIdle, "SSHSHSHSSSHHHH", {"ScreenShot", "RoomSelect"}, with(kTop, {"ScreeShot", "RoomSelect"}), kRight,
       true, {0, 2, 3, 4}},
      {Mode::RoomEdit, "SGGSHSSSSSHHHH", {"ScreenShot", "RoomSelect", "RoomEdit"},
       with(kTop, {"ScreeShot", "RoomSelect", "RoomEdit"}), kRight, true, {0, 1, 2, 3, 4}},
      {Mode::RoomSelect, "HHHHHSSSSSHHHH", {}, kTop, kRight, false, {0, 1, 2, 3, 4}},
      {Mode::WorldMap, "HHHSSSSSSSHHHH", {"ScreenShot", "Home"}, with(kTop, {"ScreeShot", "HomeT"}), kRight, true,
       {0, 1, 2, 3, 4}},
      {Mode::Field, "SHHHHSSHHSSHHS", {}, kTop, with(kRight, {"HomeR"}), true, {0, 1, 4}},
      {Mode::Field_EX, "SHHHHSSHHSSHHH", {}, kTop, with(kRight, {"HomeR"}), true, {0, 1, 4}},
      {Mode::MiniGame, "HHHHHSSSSSHHHH", {}, kTop, kRight, false, {0, 1, 2, 3, 4}},
  };
  // A copy taken before the first mode is set, so the loop compares against fixed positions. The
  // size check keeps ys[k] in range for up to five packed entries.
  const std::vector<float> ys = bar->m_RightIconsPosYList;
  ASSERT_EQ(ys.size(), 5u);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.mode)));
    bar->_SetMenuMainMode(c.mode);
    EXPECT_EQ(Slots(), c.slots);
    EXPECT_EQ(TopSet(), c.topSet);
    EXPECT_EQ(Names(bar->m_AtachTouchPushActGrp_MenuTop.Get()), c.topGroup);
    EXPECT_EQ(Names(bar->m_AtachTouchPushActGrp_MenuRight.Get()), c.rightGroup);
    EXPECT_EQ(bar->m_AtachTouchPushActGrp_MenuTop->m_InputActionEnable, c.topInput);
    EXPECT_FALSE(bar->m_AtachTouchPushActGrp_MenuRight->m_InputActionEnable);
    // Entries close up over hidden ones. In RoomIdle slots 6 to 10 read SHSSS, so position 1 is
    // left out, position 2 (Shop) moves up to ys[1] and position 4 (PigList) to ys[3].
    for (size_t k = 0; k < c.packed.size(); ++k) EXPECT_FLOAT_EQ(Y(c.packed[k]), ys[k]) << "position " << c.packed[k];
    EXPECT_FALSE(bar->_IsCheckOpen_Right());
    EXPECT_FALSE(bar->m_NewIconList[0]->IsOwnActive());
  }
}

// The third button depends on the current room's question: locked gives RoomEditQue, open gives
// RoomEdit, and No102 has no third button at all.
TEST_F(MenuBar, RoomIdleTopSetFollowsTheRoomAndItsQuestion) {
  G()._order_SetQuestionRoomState(Room::No103, QState::LOCK);
  G()._order_SetQuestionRoomState(Room::No201, QState::OPEN);
  struct Case {
    Room room;
    const char* third;
  } cases[] = {{Room::No102, ""}, {Room::No103, "RoomEditQue"}, {Room::No201, "RoomEdit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.room)));
    // The room is a static that the bar reads while it sets the mode, so it must be assigned
    // first. Setting RoomIdle again is enough to rebuild the top set.
    scr_01_00_HomeBaseControl::s_NowRoomID = c.room;
    bar->_SetMenuMainMode(Mode::RoomIdle);
    auto set = TopSet();
    ASSERT_GE(set.size(), 2u);
    // A set of two becomes an empty string, so one comparison covers both a missing and a present
    // third button.
    EXPECT_EQ(set.size() == 3 ? set[2] : std::string(), c.third);
  }
}

// The mark needs a room that is open by progress and still has a locked question. The steps bring
// in one condition at a time and set the mode after each, since that is when the mark is updated.
TEST_F(MenuBar, RoomSelectNewMarkWhileAnOpenRoomOtherThan102IsLocked) {
  engine::Node* mark = B(Icon::RoomSelect)->node()->FindPath("spr_10_00_Img_New");
  ASSERT_NE(mark, nullptr);
  // With no question locked in any of the nine rooms, a later LOCK is the only possible cause of
  // the mark.
  for (int r = 0; r < 9; ++r) G()._order_SetQuestionRoomState(Room(r), QState::OPEN);
  bar->_SetMenuMainMode(Mode::RoomIdle);
  EXPECT_FALSE(mark->IsOwnActive());
  G()._order_SetQuestionRoomState(Room::No102, QState::LOCK);  // No102 never counts
  bar->_SetMenuMainMode(Mode::RoomIdle);
  EXPECT_FALSE(mark->IsOwnActive());
  G()._order_SetQuestionRoomState(Room::No101, QState::LOCK);  // locked but not open yet
  bar->_SetMenuMainMode(Mode::RoomIdle);
  EXPECT_FALSE(mark->IsOwnActive());
  G()._order_SetStageClearParam(0, 1);  // room No101 opens with the first stage
  ASSERT_TRUE(G().IsOpenRoom(Room::No101));
  bar->_SetMenuMainMode(Mode::RoomIdle);
  EXPECT_TRUE(mark->IsOwnActive());
}

// A fade component that merely exists closes the gate; it does not have to be running a fade. The
// click is dropped, not queued, so the menu needs a second click afterwards.
TEST_F(MenuBar, GateDropsClicksWhileAFadeExists) {
  bar->_SetMenuMainMode(Mode::RoomIdle);
  auto* fade = engine::Node::Create("fade");
  fade->Add<zorvFadeControl>();
  EXPECT_FALSE(bar->IsClickEnable());
  bar->_OnClick_TabMenu();
  EXPECT_FALSE(bar->_IsCheckOpen_Right());
  engine::Destroy(fade);
  RunFrames(1);
  EXPECT_TRUE(bar->IsClickEnable());
  bar->_OnClick_TabMenu();
  EXPECT_TRUE(bar->_IsCheckOpen_Right());
}

TEST_F(MenuBar, RefusedPopUpLeavesBothGroupsEnabled) {
  bar->_SetMenuMainMode(Mode::RoomIdle);
  bar->_OnClick_TabMenu();
  // Set by hand so that the top group is known to be enabled before the click. A handler that
  // switched the groups off and left them so after the refusal would fail here.
  bar->m_AtachTouchPushActGrp_MenuTop->_SetActionEanble(true);
  bar->_OnClick_Option();  // no system base: the request is refused
  EXPECT_TRUE(bar->m_AtachTouchPushActGrp_MenuTop->m_InputActionEnable);
  EXPECT_TRUE(bar->m_AtachTouchPushActGrp_MenuRight->m_InputActionEnable);
}

// A close has two stages: the open state drops at once, while the black board goes off at the
// close end, which even an immediate close reaches only in a later frame.
TEST_F(MenuBar, ImmCloseEndsWithinAFrameAndTheSameModeClosesAgain) {
  bar->_SetMenuMainMode(Mode::Field);
  bar->_OnClick_TabMenu();
  EXPECT_TRUE(bar->m_BlackBoard->IsOwnActive());
  EXPECT_TRUE(bar->IsOpenMenu());
  bar->_ReqClose_Right(Ctl::eAnimMode::Imm);
  RunFrames(1);
  EXPECT_FALSE(bar->m_BlackBoard->IsOwnActive());  // the close end ran
  bar->_OnClick_TabMenu();
  // The bar is already in Field, yet the call is not skipped as a repeat: it closes the menu that
  // was just reopened.
  bar->_SetMenuMainMode(Mode::Field);
  EXPECT_FALSE(bar->_IsCheckOpen_Right());
  RunFrames(1);
  EXPECT_FALSE(bar->m_BlackBoard->IsOwnActive());
}

// The same request is made twice and only Trophy's state differs. Button states are read during
// the call, so it has to be repeated after the change; one greyed button then turns the whole
// request into hiding.
TEST_F(MenuBar, BadgeOnAGreyedButtonHidesEveryBadge) {
  bar->_SetMenuMainMode(Mode::RoomIdle);
  bar->SetVisibleNewIconExternal(true);
  EXPECT_TRUE(bar->m_NewIconList[0]->IsOwnActive());
  B(Icon::Trophy)->SetInteractable(false);
  bar->SetVisibleNewIconExternal(true);
  EXPECT_FALSE(bar->m_NewIconList[0]->IsOwnActive());
}

// The links are static and outlive the bar, so they must be empty once it is destroyed, or a
// caller would reach a bar that is gone.
TEST_F(MenuBar, LinksReachTheBarAndGoWithIt) {
  ASSERT_TRUE(scr_00_00_SystemBaseLinks::_SetMenuMainMode);
  // The mode crosses the link as an int, and NowMode shows that it arrives as the same enum value.
  scr_00_00_SystemBaseLinks::_SetMenuMainMode(static_cast<int>(Mode::Field));
  EXPECT_EQ(bar->NowMode(), Mode::Field);
  scr_00_00_SystemBaseLinks::SetEnableHome(false);
  EXPECT_FALSE(B(Icon::Home2)->Interactable());
  scr_00_00_SystemBaseLinks::SetEnableOption(false);
  EXPECT_FALSE(B(Icon::Option)->Interactable());
  scr_10_00_PopUpWindowController::s_ReqBlackBoardAlpha(0.0f);
  EXPECT_FLOAT_EQ(bar->m_BlackBoard->Get<engine::ui::Image>()->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(scr_10_00_PopUpWindowController::s_DefBlackBoardAlpha(), bar->m_fDefBlackBoardAlpha);
  scr_10_00_TutorialLinks::SetMenuClickEnable(false);
  EXPECT_FALSE(bar->m_IsClickEnable);
  EXPECT_FALSE(scr_10_00_TutorialLinks::IsOpenMenu());
  engine::Destroy(bar->node());
  RunFrames(1);
  EXPECT_FALSE(scr_00_00_SystemBaseLinks::_SetMenuMainMode);
  EXPECT_FALSE(scr_10_00_TutorialLinks::IsOpenMenu);
}
}  // namespace

namespace {
// The call point is static, so the second click must overwrite what the first one left.
TEST_F(MenuBar, HintRecordsWhereItWasOpenedFrom) {
  using Hint = scr_10_03_HintController;
  bar->_SetMenuMainMode(Mode::Field);
  bar->_OnClick_Hint();
  EXPECT_EQ(Hint::m_CallPoint, Hint::eCallPOINT::FieldMenu);
  bar->_SetMenuMainMode(Mode::RoomIdle);
  bar->_OnClick_Hint();
  EXPECT_EQ(Hint::m_CallPoint, Hint::eCallPOINT::HomeMenu);
}
}  // namespace

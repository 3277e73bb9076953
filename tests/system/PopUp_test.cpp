// The pop-up frame: group names per id, the panel above the screen on the first frame and
// the opening on the second, a close that is taken once, the group leaving the stack, the
// menu bar's black board, and the open and close reports to the system base control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvTranslucentBack.h"
#include "framework/zorvUtils.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Track.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_PopUpWindowController.h"
#include "tests/support/EngineFixture.h"

namespace content {
void RegisterPlayableDirectorTemplate();
void RegisterTranslucentBackTemplate();
}  // namespace content

namespace {

using Base = scr_10_00_PopUpWindowController;
using ID = Base::ePOPUPWINDOWID;
using engine::timeline::Director;

// Counts the close requests that reach the virtual close.
class TestPopUp : public Base {
 public:
  int closes = 0;
  // Counting happens before the base close runs, so a request is counted even if the base ignores
  // it. A click refused earlier does not reach this method and leaves the count alone.
  void _Close() override {
    ++closes;
    Base::_Close();
  }
};

class PopUpTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterPlayableDirectorTemplate();
    content::RegisterTranslucentBackTemplate();
    auto u = engine::Node::Create("zorvUtils")->Add<zorvUtils>();
    u->m_InstancePrf_PlayableDirector = {"prf_zorvPlayableDirector"};
    u->m_InstancePrf_TranslucentBack = {"prf_zorvTranslucentBack"};
    trans = engine::Node::Create("zorvTouchPushTransition")->Add<zorvTouchPushTransition>();
    // These two hooks stand in for the menu bar. The pop-up sends the alpha it wants through the
    // first and asks the second for the value to go back to, so a test can follow the board
    // through boardAlpha.
    Base::s_ReqBlackBoardAlpha = [this](float a) { boardAlpha = a; };
    Base::s_DefBlackBoardAlpha = [] { return 0.7f; };
  }
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  // An asset with a length and no tracks: the director just runs for 0.3 s. Play on enable is off
  // because Open wakes the whole tree, and the pop-up has to decide itself when each timeline
  // starts.
  static engine::Ref<Director> Timeline(engine::Node* parent, const char* name) {
    auto asset = std::make_shared<engine::timeline::TimelineAsset>(name);
    asset->SetDuration(0.3);
    auto d = engine::Node::Create(name, parent)->Add<Director>();
    d->SetPlayOnEnable(false);
    d->SetAsset(asset);
    return d;
  }
  static engine::ui::Button* MakeButton(engine::Node* n) {
    n->Add<engine::ui::Image>();
    return n->Add<engine::ui::Button>().Get();
  }
  // The pop-up scene as loaded: fields set while inactive, then woken.
  TestPopUp* Open(ID id, bool ownBatsu = false) {
    // The tree is built under an inactive root, so the pop-up does not wake until its id and
    // timelines are set. The panel and the standard close button are not handed to it. It finds
    // them in the tree, so the node names and their nesting here are part of the test.
    root = engine::Node::Create("scn_PopUp");
    root->Activate(false);
    engine::Node* canvas = engine::Node::Create("Canvas_Main_Pup", root);
    canvas->Add<engine::ui::Canvas>()->SetSortingOrder(120);
    panel = engine::Node::Create("Canvas_Main_Pup_Ctrl", engine::Node::Create("RectMask", canvas));
    engine::Node* icn = engine::Node::Create("Icn", engine::Node::Create("UI_Back", engine::Node::Create("Canvas_UI", root)));
    stdButton = MakeButton(engine::Node::Create("prf_10_01_Icn_T_Batu", icn));
    auto p = root->Add<TestPopUp>();
    p->m_PopupWindowID = id;
    p->m_AtachPD_IN = Timeline(root, "PD_IN");
    p->m_AtachPD_OUT = Timeline(root, "PD_OUT");
    if (ownBatsu) p->m_AtachBatsuButton = MakeButton(engine::Node::Create("Batsu", canvas));
    root->Activate(true);
    return p.Get();
  }
  // Valid once the pop-up has run its first frame, as it picks its close button and attaches the
  // touch object itself.
  zorvTouchPushActObject* CloseObject(Base* p) { return p->m_AtachCloseButton->node()->Get<zorvTouchPushActObject_Button>(); }
  // The group does not exist before the first frame, so null counts as not open. Touch input is
  // switched on when the opening has ended, which makes that flag the sign of an open window.
  static bool Opened(Base* p) {
    zorvTouchPushActGroup* g = p->m_AtachTouchPushActGrp_PopUpMain.Get();
    return g && g->m_TouchActionEnalbe;
  }
  // The root group list may not exist yet, and a negative index means the group is not in it. The
  // pointer is just compared, so it may be one whose group has left the stack.
  bool OnStack(zorvTouchPushActGroup* g) { return trans->m_RootGrpsI && trans->m_RootGrpsI->IndexOf(g) >= 0; }

  engine::Ref<zorvTouchPushTransition> trans;
  engine::Node* root = nullptr;
  engine::Node* panel = nullptr;
  engine::ui::Button* stdButton = nullptr;
  // Starts outside the values the tests expect, 0 and 0.7, so a check cannot pass without the hook
  // having been called.
  float boardAlpha = -1.0f;
};

TEST_F(PopUpTest, TheGroupAndItsNodeAreNamedAfterThePopUp) {
  struct Case {
    ID id;
    const char* node;
    const char* group;
  };
  for (const Case& c : {Case{ID::OPTION, "prf_zorvTouchPushActGroup_OPTION", "PopWin_OPTION"},
                        Case{ID::HINT, "prf_zorvTouchPushActGroup_HINT", "PopWin_HINT"}}) {
    SCOPED_TRACE(c.group);
    TestPopUp* p = Open(c.id);
    RunFrames(1);
    zorvTouchPushActGroup* g = p->m_AtachTouchPushActGrp_PopUpMain.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->node()->Name(), c.node);
    // As a child of the root, the group goes with it when the root is destroyed below. The frame
    // run after that lets one case finish before the next opens.
    EXPECT_EQ(g->node()->Parent(), root);
    EXPECT_EQ(g->m_GroupName, c.group);
    EXPECT_TRUE(OnStack(g));
    engine::Destroy(root);
    RunFrames(1);
  }
}

TEST_F(PopUpTest, ThePanelStartsAboveAndTheOpeningBeginsOnTheSecondFrame) {
  TestPopUp* p = Open(ID::SHOP);
  RunFrames(1);
  // On the first frame the panel is just placed 600 units up and the board set to 0. The timeline
  // starts a frame later, so the panel is already out of the way when the opening begins.
  EXPECT_EQ(panel->LocalPosition(), glm::vec3(0.0f, 600.0f, 0.0f));
  EXPECT_FALSE(p->m_AtachPD_IN->IsPlaying());
  EXPECT_EQ(boardAlpha, 0.0f);
  ASSERT_TRUE(p->m_priv_TranslucentBack);
  RunFrames(1);
  EXPECT_TRUE(p->m_AtachPD_IN->IsPlaying());
  EXPECT_FALSE(p->m_AtachTouchPushActGrp_PopUpMain->m_TouchActionEnalbe) << "no input during the opening";
  ASSERT_TRUE(RunUntil([&] { return Opened(p); }, 20));
}

TEST_F(PopUpTest, ASecondCloseClickIsIgnoredAndTheGroupLeavesTheStackAtTheEnd) {
  TestPopUp* p = Open(ID::RECORD);
  ASSERT_TRUE(RunUntil([&] { return Opened(p); }, 20));
  zorvTouchPushActGroup* g = p->m_AtachTouchPushActGrp_PopUpMain.Get();
  // The two requests take different ways in, the button's touch object and the back button's
  // handler. Both are held back by the same state, so the virtual close runs once.
  CloseObject(p)->_CtrlOnClick();
  p->_BackButton_OnClick();
  EXPECT_EQ(p->closes, 1);
  EXPECT_FALSE(p->m_IsActionEnable);
  EXPECT_FALSE(stdButton->Interactable());
  // The board's alpha goes back when the close begins, not when it ends, while the group stays on
  // the stack until the OUT timeline is over.
  EXPECT_EQ(boardAlpha, 0.7f);
  EXPECT_TRUE(OnStack(g)) << "until the closing timeline ends";
  ASSERT_TRUE(RunUntil([&] { return !OnStack(g); }, 20));
}

TEST_F(PopUpTest, AButtonSetInTheSceneWinsOverTheStandardNode) {
  TestPopUp* p = Open(ID::PIGLIST, true);
  RunFrames(1);
  // Both buttons are in the tree here, so this checks the order of preference and not a mere
  // fallback.
  EXPECT_EQ(p->m_AtachCloseButton.Get(), p->m_AtachBatsuButton.Get());
  EXPECT_NE(p->m_AtachCloseButton.Get(), stdButton);
}

TEST_F(PopUpTest, OpenAndCloseAreReportedToTheSystemBase) {
  engine::Node* sn = engine::Node::Create("SystemBase");
  sn->Activate(false);  // only its pop-up bookkeeping is used here
  auto sys = sn->Add<scr_00_00_SystemBaseControl>();
  // The pop-up reaches the system base through this static pointer, so it must be set before the
  // pop-up opens.
  scr_00_00_SystemBaseControl::refacc = sys.Get();
  int closedActions = 0;
  sys->m_ppwctrl_ClosedAction = [&] { ++closedActions; };
  TestPopUp* p = Open(ID::OPTION);
  ASSERT_TRUE(RunUntil([&] { return sys->m_ppwctrl_NowPopupWindow == ID::OPTION; }, 20));
  p->_BackButton_OnClick();
  // The close reports in two steps. The current window id is cleared at once, inside the back
  // button call, and the closed action follows after the OUT timeline, so it still stands at 0 on
  // the next line.
  EXPECT_EQ(sys->m_ppwctrl_NowPopupWindow, ID::NONE);
  EXPECT_EQ(closedActions, 0);
  ASSERT_TRUE(RunUntil([&] { return closedActions == 1; }, 20));
}

}  // namespace

// The skip button of story events: its group replaces the whole stack at start, so only
// the button takes clicks, and each click calls the event's action.
#include <gtest/gtest.h>

#include "content/templates/OverlayTemplates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/ui/Button.h"
#include "system/scr_10_00_EventSkipButtonControl.h"
#include "tests/support/EngineFixture.h"

namespace {

using Ctl = scr_10_00_EventSkipButtonControl;

// Builds the event skip button through its static factory and checks where it lands and what a
// click does. SetUp supplies what the factory needs: a resource component holding the button's
// template, and the transition that owns the touch-group stack. One test follows a button from
// creation to click, the other empties the template field and expects a null result.
class EventSkipTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterOverlayTemplates();
    rsrc = engine::Node::Create("SysCommonRsrcInfo")->Add<scr_SysCommonRsrcInfo>();
    rsrc->m_InstancePrf_EventSkipBtn = {content::kEventSkipBtnTemplate};
    trans = engine::Node::Create("zorvTouchPushTransition")->Add<zorvTouchPushTransition>();
  }
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  engine::Ref<scr_SysCommonRsrcInfo> rsrc;
  engine::Ref<zorvTouchPushTransition> trans;
};

TEST_F(EventSkipTest, TheButtonsGroupIsAloneOnTheStackAndEachClickSkips) {
  auto screen = engine::Node::Create("Screen")->Add<zorvTouchPushActGroup>();
  // A screen group goes on the stack first, so the later checks can tell a replaced stack from one
  // that was empty anyway.
  trans->_SetGroup(screen.Get());
  engine::Node* event = engine::Node::Create("Event");
  int skips = 0;
  Ctl* c = Ctl::CreateEventSkipBtn(event, [&] { ++skips; });
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->node()->Parent(), event);
  // The group takes over the stack when it starts, not inside the factory call, so frames must
  // pass before the stack is read.
  RunFrames(2);
  ASSERT_TRUE(trans->m_RootGrpsI.has_value());
  ASSERT_EQ(trans->m_RootGrpsI->m_AtachGroups.size(), 1u);
  EXPECT_EQ(trans->m_RootGrpsI->m_AtachGroups[0].Get(), c->m_AtachTouchPushActGrp_GE.Get());
  EXPECT_FALSE(trans->_IsCheckActiveGroup(screen.Get()));
  auto* obj = c->m_AtachBtn_Skip->node()->Get<zorvTouchPushActObject_Button>();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->m_CtrlName, "SkipBtn");
  // Calling the handler directly bypasses touch input; the second call shows that the action is
  // not used up by the first.
  obj->_CtrlOnClick();
  obj->_CtrlOnClick();
  EXPECT_EQ(skips, 2);
}

TEST_F(EventSkipTest, WithoutItsTemplateNoButtonIsMade) {
  rsrc->m_InstancePrf_EventSkipBtn = {};
  EXPECT_EQ(Ctl::CreateEventSkipBtn(nullptr, [] {}), nullptr);
}

}  // namespace

// Touch objects: the click rule against real taps on buttons (a window's group blocks
// the screen below it), clicks that keep the focus, and the three click sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHooks.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using engine::Vec2;
using Names = std::vector<std::string>;

constexpr Vec2 kCentre{1024, 576};

class TouchObjectsTest : public wftest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    service = engine::Node::Create("zorvTouchPushTransition")->Add<zorvTouchPushTransition>().Get();
    canvas = MakeCanvas("Canvas");
  }
  zorvTouchPushActGroup* Group(const std::string& name, bool enable = true) {
    auto g = engine::Node::Create(name)->Add<zorvTouchPushActGroup>();
    g->m_GroupName = name;
    service->_SetGroup(g.Get());
    g->_SetActionEanble(enable);
    return g.Get();
  }
  // A button at an offset from the centre, wrapped and added to the group.
  zorvTouchPushActObject_Button* Wrap(zorvTouchPushActGroup* g, const std::string& name, Vec2 offset) {
    auto b = Box(canvas, name, offset, {200, 200})->Add<engine::ui::Button>();
    auto* o = zorvTouchPushActObject_Button::_AtachComponent(b.Get(), [this, name] { clicks.push_back(name); }, name);
    g->_Add(o);
    return o;
  }
  zorvTouchPushTransition* service = nullptr;
  engine::Node* canvas = nullptr;
  Names clicks;
};

}  // namespace

TEST_F(TouchObjectsTest, AWindowGroupOnTopBlocksTheScreenBelowUntilRemoved) {
  auto* screen = Group("Screen");
  auto* screenBtn = Wrap(screen, "ScreenBtn", {-400, 0});
  auto* window = Group("Window", false);
  Wrap(window, "OkButton", {400, 0});
  RunFrames(1);  // the objects start and bind their buttons

  Tap(kCentre + Vec2(-400, 0));
  Tap(kCentre + Vec2(400, 0));  // the window's group is not enabled yet
  EXPECT_EQ(clicks, Names{});

  window->_SetActionEanble(true);
  Tap(kCentre + Vec2(-400, 0));
  Tap(kCentre + Vec2(400, 0));
  EXPECT_EQ(clicks, Names{"OkButton"});
  EXPECT_TRUE(window->_IsCheckFocus("OkButton"));  // a click takes the focus

  service->_RemoveGroup(window);
  Tap(kCentre + Vec2(-400, 0));
  Tap(kCentre + Vec2(400, 0));
  EXPECT_EQ(clicks, (Names{"OkButton", "ScreenBtn"}));
  EXPECT_EQ(screen->m_RefNowFocusObject(), screenBtn);
}

TEST_F(TouchObjectsTest, NoFocusObjectsAndFocusCancelClicksKeepTheFocus) {
  auto* g = Group("MsgWinMain");
  auto* ok = Wrap(g, "OkButton", {-400, 0});
  auto* back = Wrap(g, "BackButton", {400, 0});
  back->m_IsNoFocus = true;
  g->_SetFocusObject(ok, false);
  RunFrames(1);

  Tap(kCentre + Vec2(400, 0));
  EXPECT_EQ(clicks, Names{"BackButton"});
  EXPECT_EQ(g->m_RefNowFocusObject(), ok);

  back->m_IsNoFocus = false;
  back->_OutCall_CtrlOnClick(true);
  EXPECT_EQ(g->m_RefNowFocusObject(), ok);
  back->_OutCall_CtrlOnClick(false);
  EXPECT_EQ(g->m_RefNowFocusObject(), back);
  EXPECT_EQ(clicks, (Names{"BackButton", "BackButton", "BackButton"}));
}

TEST_F(TouchObjectsTest, AButtonThatIsNotInteractableTakesNoClick) {
  auto* g = Group("G");
  auto* ok = Wrap(g, "OkButton", {0, 0});
  g->_SetFocusObject(ok, false);
  RunFrames(1);
  EXPECT_TRUE(ok->_CheckAtachObject(ok->m_AtachButton.Get()));
  EXPECT_FALSE(ok->_CheckAtachObject(nullptr));
  EXPECT_FALSE(ok->_CheckAtachObject(g));

  ok->m_AtachButton->SetInteractable(false);
  Tap(kCentre);
  EXPECT_FALSE(g->_ReqEnableFocusObjectOnClickCall());
  ok->m_AtachButton->SetInteractable(true);
  ok->m_AtachButton->node()->Activate(false);
  EXPECT_FALSE(g->_ReqEnableFocusObjectOnClickCall());
  EXPECT_EQ(clicks, Names{});

  ok->m_AtachButton->node()->Activate(true);
  EXPECT_TRUE(g->_ReqEnableFocusObjectOnClickCall());
  EXPECT_EQ(clicks, Names{"OkButton"});
  g->_SetFocusOff();
  EXPECT_FALSE(g->_ReqEnableFocusObjectOnClickCall());
}

// Kept as it is: a tab that clicks on focus fires its handlers twice when tapped
// unfocused (the hint tabs' handlers only redraw, so the second run changes nothing).
TEST_F(TouchObjectsTest, AFocusOnClickTabTappedUnfocusedFiresTwice) {
  auto* g = Group("HintTabs");
  Wrap(g, "HintTab_1", {-400, 0})->m_IsFocusOnClick = true;
  auto* tab2 = Wrap(g, "HintTab_2", {400, 0});
  tab2->m_IsFocusOnClick = true;
  RunFrames(1);
  Tap(kCentre + Vec2(400, 0));
  EXPECT_EQ(clicks, (Names{"HintTab_2", "HintTab_2"}));
  Tap(kCentre + Vec2(400, 0));  // already focused: once
  g->_ReqFocusBack();           // moving the focus selects the tab
  EXPECT_EQ(clicks, (Names{"HintTab_2", "HintTab_2", "HintTab_2", "HintTab_1"}));
}

TEST_F(TouchObjectsTest, PointerHooksAndSpriteClickSources) {
  auto* g = Group("G");
  engine::Node* area = Box(canvas, "Area", {0, 0}, {200, 200});
  auto trigger = area->Add<zorvTouchPushActObject_EventTriger>();
  trigger->m_AtachEventTriger = area->Add<engine::ui::PointerHooks>();
  trigger->m_AtachOnClickEvent.Connect([this] { clicks.push_back("Area"); });
  g->_Add(trigger.Get());

  engine::Node* sprite = engine::Node::Create("Sprite");
  auto s = sprite->Add<zorvTouchPushActObject_RenderSprite>();
  s->m_AtachOnClickEvent.Connect([this] { clicks.push_back("Sprite"); });
  g->_Add(s.Get());
  RunFrames(1);

  Tap(kCentre);
  engine::ui::PointerEventData data;
  engine::ui::SendPointerEvent(sprite, engine::ui::PointerEventKind::Click, data);
  EXPECT_EQ(clicks, (Names{"Area", "Sprite"}));
  EXPECT_EQ(g->m_RefNowFocusObject(), s.Get());

  // Without a group an object takes no click at all.
  g->_Remove(s.Get());
  s->m_AtachParentGroup = nullptr;
  s->_ButtonPushCall();
  EXPECT_EQ(clicks.size(), 2u);
}

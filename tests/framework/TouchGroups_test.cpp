// Touch groups: which groups the stack and the free list let take input, the gated
// per-frame input callback with its one-frame skip, and focus moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "tests/support/EngineFixture.h"

namespace {

using Names = std::vector<std::string>;

class TouchGroupsTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    service = engine::Node::Create("zorvTouchPushTransition")->Add<zorvTouchPushTransition>().Get();
  }
  zorvTouchPushActGroup* Group(const std::string& name) {
    auto g = engine::Node::Create("grp_" + name)->Add<zorvTouchPushActGroup>();
    g->m_GroupName = name;
    g->m_AtachInputUpdateEvent.Connect([this, name](zorvTouchPushActGroup*) { trace.push_back("input:" + name); });
    return g.Get();
  }
  // A member whose focus and click events are traced.
  zorvTouchPushActObject* Member(zorvTouchPushActGroup* g, const std::string& name) {
    auto o = engine::Node::Create(name, g->node())->Add<zorvTouchPushActObject>();
    o->m_CtrlName = name;
    o->m_AtachFocusON_Event.Connect([this, name](bool click) { trace.push_back(name + (click ? ":on+click" : ":on")); });
    o->m_AtachFocusOFF_Event.Connect([this, name] { trace.push_back(name + ":off"); });
    o->m_AtachOnClickEvent.Connect([this, name] { trace.push_back(name + ":click"); });
    g->_Add(o.Get());
    return o.Get();
  }
  Names Take() { return std::exchange(trace, {}); }

  zorvTouchPushTransition* service = nullptr;
  Names trace;
};

}  // namespace

TEST_F(TouchGroupsTest, OnlyTheFirstOccurrenceOnTopAndFreeGroupsAreActive) {
  auto* screen = Group("Screen");
  auto* window = Group("Window");
  auto* menu = Group("Menu");
  auto* other = Group("Other");
  EXPECT_FALSE(screen->_IsActive());  // no stack yet

  service->_SetFreeGroup(menu);
  service->_SetFreeGroup(nullptr);
  service->_SetGroup(screen);
  service->_SetGroup(nullptr);
  EXPECT_TRUE(screen->_IsActive());
  service->_SetGroup(window);
  EXPECT_FALSE(screen->_IsActive());
  EXPECT_TRUE(window->_IsActive());
  EXPECT_TRUE(menu->_IsActive());
  EXPECT_FALSE(other->_IsActive());

  // Pushed again while lower in the stack: on top, but its first occurrence is not.
  service->_SetGroup(screen);
  ASSERT_EQ(service->m_RootGrpsI->m_AtachGroups.size(), 3u);
  EXPECT_FALSE(screen->_IsActive());
  EXPECT_FALSE(window->_IsActive());
  // Removing it goes from that first occurrence upward.
  service->_RemoveGroup(screen);
  EXPECT_TRUE(service->m_RootGrpsI->m_AtachGroups.empty());
  EXPECT_TRUE(menu->_IsActive());
  service->_RemoveGroup(other);  // not in the stack: nothing

  service->_SetGroup(window);
  service->_SetGroup(screen, true);  // clears first
  EXPECT_EQ(service->m_RootGrpsI->m_AtachGroups.size(), 1u);
  service->_Clear();
  EXPECT_FALSE(service->m_RootGrpsI.has_value());
  EXPECT_FALSE(screen->_IsActive());
  EXPECT_TRUE(menu->_IsActive());  // the free list stays
  const auto log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Log: SetGroup ==> 2 : Window"), log.end());
}

TEST_F(TouchGroupsTest, FocusedObjectOfTheFirstGroupThatHasOne) {
  auto* a = Group("A");
  auto* b = Group("B");
  auto* b1 = Member(b, "B1");
  service->_SetGroup(a);
  service->_SetGroup(b);
  EXPECT_EQ(service->m_RootGrpsI->_GetNowFocusObjects(), nullptr);
  b->_SetFocusObject(b1, false);
  EXPECT_EQ(service->m_RootGrpsI->_GetNowFocusObjects(), b1);
  a->_SetFocusObject(Member(a, "A1"), false);
  EXPECT_EQ(service->m_RootGrpsI->_GetNowFocusObjects()->m_CtrlName, "A1");
}

TEST_F(TouchGroupsTest, InputCallbackWaitsForEnableAndSkipsAFrameAfterFocusChanges) {
  auto* g = Group("G");
  auto* first = Member(g, "First");
  Member(g, "Second");
  service->_SetGroup(g);
  g->_SetFocusObject(first, false);
  RunFrames(3);
  EXPECT_EQ(Take(), (Names{"First:on"}));  // disabled: no input callback

  g->_SetActionEanble(true);
  RunFrames(2);
  EXPECT_EQ(Take(), (Names{"input:G", "input:G"}));

  // Any focus change, also to the object already focused, skips the next step.
  g->_SetFocusObject(first, false);
  RunFrames(2);
  EXPECT_EQ(Take(), (Names{"input:G"}));
  g->_ReqFocusNext();
  RunFrames(2);
  EXPECT_EQ(Take(), (Names{"First:off", "Second:on", "input:G"}));
  g->_ReqOneFrameSkip();
  RunFrames(1);
  EXPECT_EQ(Take(), Names{});

  // Covered by another group: no callback; the free list brings it back.
  auto* top = Group("Top");
  service->_SetGroup(top);
  RunFrames(1);
  EXPECT_EQ(Take(), Names{});
  service->_SetFreeGroup(g);
  RunFrames(1);
  EXPECT_EQ(Take(), (Names{"input:G"}));
}

TEST_F(TouchGroupsTest, NextAndBackWrapAround) {
  auto* g = Group("G");
  service->_SetGroup(g);
  g->_SetActionEanble(true);
  Member(g, "A");
  Member(g, "B");
  auto* c = Member(g, "C");
  g->_ReqFocusNext();  // nothing focused: no move
  EXPECT_EQ(g->RefNowFocusObjectIdx(), -1);

  g->_SetFocusObject(2, false);
  EXPECT_EQ(g->m_RefNowFocusObject(), c);
  g->_ReqFocusNext();
  EXPECT_TRUE(g->_IsCheckFocus(0));
  g->_ReqFocusBack();
  EXPECT_TRUE(g->_IsCheckFocus("C"));
  g->_ReqFocusBack(true);  // the focus change asks for a click
  EXPECT_EQ(Take(), (Names{"C:on", "C:off", "A:on", "A:off", "C:on", "C:off", "B:on+click", "B:click"}));
  const auto log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Log: ------>New Focus = G.B"), log.end());
}

TEST_F(TouchGroupsTest, FocusEdgeCases) {
  auto* g = Group("G");
  auto* only = Member(g, "Only");
  g->_SetFocusObject(only, false);
  Take();
  g->_ReqFocusNext();
  g->_ReqFocusBack();
  EXPECT_EQ(Take(), Names{});  // one member: stays, no events

  auto* a = Member(g, "A");
  g->_SetFocusObject(-1, false);
  g->_SetFocusObject(9, false);
  EXPECT_EQ(g->m_RefNowFocusObject(), only);  // out of range: ignored
  g->_SetFocusObject("Nobody", false);
  EXPECT_EQ(g->m_RefNowFocusObject(), nullptr);  // an unknown name removes the focus
  EXPECT_EQ(Take(), (Names{"Only:off"}));

  // A focused object removed from the group: next and back do nothing, and the next
  // focus change still tells it it lost the focus.
  g->_SetFocusObject("A", false);
  g->_Remove(a);
  EXPECT_EQ(g->m_RefNowFocusObject(), a);
  EXPECT_EQ(g->RefNowFocusObjectIdx(), -1);
  EXPECT_FALSE(g->_IsCheckFocus(1));
  g->_ReqFocusNext();
  EXPECT_EQ(g->m_RefNowFocusObject(), a);
  g->_SetFocusObject(0, false);
  EXPECT_EQ(Take(), (Names{"A:on", "A:off", "Only:on"}));
  EXPECT_EQ(a->m_AtachParentGroup.Get(), g);  // removal leaves the parent reference

  // An object that is not a member counts as none.
  auto* stranger = engine::Node::Create("Stranger")->Add<zorvTouchPushActObject>().Get();
  g->_SetFocusObject(stranger, false);
  EXPECT_EQ(g->m_RefNowFocusObject(), nullptr);
}

TEST_F(TouchGroupsTest, MembersAddedOrInsertedGetTheirParent) {
  auto* g = Group("G");
  auto* a = Member(g, "A");
  auto* b = engine::Node::Create("B")->Add<zorvTouchPushActObject>().Get();
  g->_Insert(0, b);
  g->_Insert(5, b);  // outside 0..count: ignored
  g->_Insert(0, nullptr);
  g->_Add(nullptr);
  ASSERT_EQ(g->_GetSetObjectCount(), 2);
  EXPECT_EQ(g->m_AtachActionObjects[0].Get(), b);
  EXPECT_EQ(b->m_AtachParentGroup.Get(), g);
  b->m_IsNoFocus = true;
  EXPECT_TRUE(g->IsNoFocus(0));
  EXPECT_FALSE(g->IsNoFocus(1));
  EXPECT_FALSE(g->IsNoFocus(7));
  g->_RemoveAt(0);
  g->_RemoveAt(3);
  EXPECT_EQ(g->m_AtachActionObjects[0].Get(), a);
  g->_Clear();
  EXPECT_EQ(g->_GetSetObjectCount(), 0);

  // Members placed before the group starts (as in a scene) get their parent at start.
  auto* late = engine::Node::Create("Late")->Add<zorvTouchPushActObject>().Get();
  auto* g2 = Group("G2");
  g2->m_AtachActionObjects.emplace_back(late);
  RunFrames(1);
  EXPECT_EQ(late->m_AtachParentGroup.Get(), g2);
}

TEST_F(TouchGroupsTest, ASecondServiceRemovesItselfAndItsNode) {
  engine::Node* second = engine::Node::Create("Second");
  second->Add<zorvTouchPushTransition>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(zorvTouchPushTransition::Instance(), service);
  EXPECT_EQ(service->node()->GetScene(), E().PersistentScene());
}

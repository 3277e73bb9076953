// The life of a message window: built the frame after it is shown, no input until its
// IN timeline has ended, the result after its OUT timeline, the buttonless close, and
// one report however often it is asked to close.
#include <gtest/gtest.h>

#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "tests/system/MessageWindowFixture.h"

namespace {

using namespace msgwintest;
using Type = Win::eWindowTYPE;

class MessageWindowLife : public MessageWindowTest {
 protected:
  Win* Question() { return Win::ShowMessageWindow("Really?", Type::OkCancel, Note()); }
  // A screen's group under the windows, with a button that notes its clicks.
  engine::ui::Button* Screen() {
    engine::Node* n = engine::Node::Create("Screen");
    auto group = n->Add<zorvTouchPushActGroup>();
    group->_SetActionEanble(true);
    transition->_SetGroup(group.Get());
    auto button = n->Add<engine::ui::Button>();
    auto* obj = zorvTouchPushActObject_Button::_AtachComponent(button.Get(), [this] { heard.push_back("screen"); });
    group->_Add(obj);
    RunFrames(1);
    screen = group.Get();
    return button.Get();
  }
  zorvTouchPushActGroup* screen = nullptr;
};

}  // namespace

TEST_F(MessageWindowLife, BuildsItselfTheFrameAfterItIsShownWithTheCallersFields) {
  Win* w = Question();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->node()->Name(), "prf_MsgWin_10_00_PupMsg_02(Clone)");
  EXPECT_FALSE(w->m_AtachTouchPushActGrp_MsgWinMain);
  // Set on the returned window before it builds itself.
  w->m_AtachOnClickCallBackHandller = Note("click");
  RunFrames(1);
  zorvTouchPushActGroup* g = w->m_AtachTouchPushActGrp_MsgWinMain.Get();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->m_GroupName, "MsgWinMain");
  EXPECT_TRUE(g->_IsActive());
  EXPECT_FALSE(g->m_InputActionEnable);
  EXPECT_TRUE(w->m_IsClickEnable);
  // With both OK and Cancel the focus rests on Cancel.
  EXPECT_TRUE(g->_IsCheckFocus("CancelButton"));
  ASSERT_TRUE(Open(w));
  w->m_AtachButton_Ok->Click();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"click:Ok"}));
}

TEST_F(MessageWindowLife, TakesNoInputUntilItsInTimelineHasEnded) {
  engine::ui::Button* below = Screen();
  Win* w = Question();
  RunFrames(1);
  Tap(w->m_AtachButton_Cancel.Get());
  int frames = 2;
  for (; !IsOpen(w) && frames < 30; ++frames) {
    below->Click();
    w->m_AtachButton_Ok->Click();
    RunFrames(1);
  }
  ASSERT_TRUE(IsOpen(w));
  // The IN timeline runs its 0.3 s first.
  EXPECT_GE(frames, 9);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(screen->_IsActive());
  Tap(w->m_AtachButton_Cancel.Get());
  below->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:Cancel"}));
}

TEST_F(MessageWindowLife, ReportsAfterItsOutTimelineThenIsGone) {
  Screen();
  Win* w = Question();
  w->m_AtachOnClickCallBackHandller = Note("click");
  w->m_AtachCallBackHandller += [&](Win* self, Res) {
    engine::timeline::Director* out = self->m_AtachiSeq_OUT.Get();
    heard.push_back(out->Time() >= out->Duration() ? "out ended" : "out playing");
  };
  ASSERT_TRUE(Open(w));
  engine::Ref<engine::Node> node = w->node();
  w->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"click:Ok", "result:Ok", "out ended"}));
  // The OUT timeline takes its 0.2 s between the choice and the result.
  EXPECT_GE(FrameOf(heard[1]) - FrameOf(heard[0]), 6u);
  EXPECT_FALSE(node);
  EXPECT_TRUE(screen->_IsActive());
}

TEST_F(MessageWindowLife, WithoutOutTimelineTheResultComesBeforeTheClickHandler) {
  Win* w = Question();
  w->m_AtachiSeq_OUT = nullptr;
  w->m_AtachOnClickCallBackHandller = Note("click");
  ASSERT_TRUE(Open(w));
  w->m_AtachButton_Ok->Click();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:Ok", "click:Ok"}));
  EXPECT_EQ(FrameOf(heard[0]), FrameOf(heard[1]));
}

// The map's double-report fault: a second close while the OUT timeline runs.
TEST_F(MessageWindowLife, ReportsOnceHoweverOftenItIsAskedToClose) {
  struct Case {
    const char* what;
    void (*second)(Win*);
  };
  const Case cases[] = {
      {"OK again", [](Win* w) { w->m_AtachButton_Ok->Click(); }},
      {"Cancel", [](Win* w) { w->m_AtachButton_Cancel->Click(); }},
      {"a close from code", [](Win* w) { w->_ReqClose(Res::Back); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    Win* w = Question();
    w->m_AtachOnClickCallBackHandller = Note("click");
    ASSERT_TRUE(Open(w));
    engine::Ref<Win> alive(w);
    w->m_AtachButton_Ok->Click();
    for (int i = 0; i < 10; ++i) {
      if (alive) c.second(alive.Get());
      RunFrames(1);
    }
    RunFrames(10);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"click:Ok", "result:Ok"}));
  }
}

// Told to close late in its IN timeline, so that timeline ends while the OUT one still
// plays: its buttons stay dead to the end, and only the close from code reports.
TEST_F(MessageWindowLife, AWindowToldToCloseWhileItOpensKeepsItsButtonsDead) {
  Win* w = Question();
  w->m_AtachOnClickCallBackHandller = Note("click");
  RunFrames(6);  // the IN timeline takes about ten frames, the OUT one six
  ASSERT_FALSE(IsOpen(w));
  engine::Ref<Win> alive(w);
  w->_ReqClose(Res::Back);
  for (int i = 0; i < 30 && alive; ++i) {
    EXPECT_FALSE(IsOpen(alive.Get())) << i;
    Tap(alive->m_AtachButton_Ok.Get());
  }
  EXPECT_FALSE(alive);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"click:Back", "result:Back"}));
}

TEST_F(MessageWindowLife, ButtonlessWindowClosesAfterTwoSecondsOfItsOwnInput) {
  // 2.0 s of 1/30 s frames in float runs out in the 61st frame.
  constexpr uint64_t kFramesToClose = 60;
  struct Case {
    const char* what;
    int coveredFrames;  // frames another window's group lies on top
  };
  for (const Case& c : {Case{"alone", 0}, Case{"covered for a while", 10}}) {
    SCOPED_TRACE(c.what);
    heard.clear();
    Win* w = Win::ShowMessageWindow("Saved", Note(), false);
    w->m_AtachOnClickCallBackHandller = Note("click");
    ASSERT_TRUE(Open(w));
    const uint64_t opened = engine::Clock::Frame();
    if (c.coveredFrames > 0) {
      auto cover = engine::Node::Create("Cover")->Add<zorvTouchPushActGroup>();
      transition->_SetGroup(cover.Get());
      RunFrames(c.coveredFrames);
      transition->_RemoveGroup(cover.Get());
    }
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 90));
    EXPECT_EQ(Heard().front(), "click:Ok");
    EXPECT_EQ(FrameOf(heard[0]) - opened, kFramesToClose + static_cast<uint64_t>(c.coveredFrames));
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 30));
    EXPECT_EQ(Heard().back(), "result:Ok");
  }
}

TEST_F(MessageWindowLife, ButtonlessWindowClosesOnTheFirstReleaseAfterOpening) {
  Win* w = Win::ShowMessageWindow("Saved", Note(), false);
  w->m_AtachOnClickCallBackHandller = Note("click");
  RunFrames(1);
  Tap(w->node()->FindPath("Canvas_PupMsg/RectMask/Panel"));  // still opening
  ASSERT_TRUE(Open(w));
  EXPECT_TRUE(heard.empty());
  engine::input::Touches::InjectPress(0, {1024, 576});
  RunFrames(3);
  EXPECT_TRUE(heard.empty());
  engine::input::Touches::InjectRelease(0, {1024, 576});
  RunFrames(1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"click:Ok"}));
  Tap(w->node()->FindPath("Canvas_PupMsg/RectMask/Panel"));
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 30));
  RunFrames(60);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"click:Ok", "result:Ok"}));
}

TEST_F(MessageWindowLife, LockedButtonsIgnoreClicksButCodeStillCloses) {
  Win* w = Question();
  ASSERT_TRUE(Open(w));
  w->m_IsClickEnable = false;
  w->m_AtachButton_Ok->Click();
  w->m_AtachButton_Cancel->Click();
  RunFrames(10);
  EXPECT_TRUE(heard.empty());
  w->_ReqClose(Res::opt10_Continue);
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"result:opt10_Continue"}));
}

TEST_F(MessageWindowLife, AFollowUpWindowFromTheResultHandlerTakesInputAfterItsOwnOpening) {
  Win* follow = nullptr;
  Win* first = Win::ShowMessageWindow("First", Type::OkOnly, [&](Win*, Res) {
    follow = Win::ShowMessageWindow("Second", Type::OkOnly, Note("second"));
  });
  ASSERT_TRUE(Open(first));
  first->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return follow != nullptr; }, 30));
  RunFrames(1);
  // The reporting window's group went first, so the follow-up's group is the only one.
  ASSERT_TRUE(transition->m_RootGrpsI);
  ASSERT_EQ(transition->m_RootGrpsI->m_AtachGroups.size(), 1u);
  EXPECT_TRUE(transition->m_RootGrpsI->m_AtachGroups[0] == follow->m_AtachTouchPushActGrp_MsgWinMain);
  follow->m_AtachButton_Ok->Click();
  ASSERT_TRUE(Open(follow));
  EXPECT_TRUE(heard.empty());
  follow->m_AtachButton_Ok->Click();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"second:Ok"}));
}

// A window shown to be usable over the screenshot overlay opens and closes under it; an
// ordinary one waits for the overlay to go.
TEST_F(MessageWindowLife, APauseDisabledWindowAlsoClosesUnderTheShareOverlay) {
  bool overlay = true;
  zorvPlayableDirector::s_ShareOverlayQuery = [&overlay] { return overlay; };
  for (bool pauseDisable : {true, false}) {
    SCOPED_TRACE(pauseDisable);
    heard.clear();
    overlay = true;
    Win* w = Win::ShowMessageWindow("Saved", Type::OkOnly, Note(), false, pauseDisable);
    if (!pauseDisable) overlay = false;  // let an ordinary one open first
    ASSERT_TRUE(Open(w));
    overlay = true;
    w->_ReqClose(Res::Ok);
    const bool closed = RunUntil([&] { return !heard.empty(); }, 30);
    EXPECT_EQ(closed, pauseDisable);
    overlay = false;
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30));
    RunFrames(2);
  }
  zorvPlayableDirector::s_ShareOverlayQuery = nullptr;
}

// After an extra-stage clear, the wait for the upload's answer under the white fade:
// with a failing backend double the network window comes up above the lifted fade
// within 60 frames, and either of its buttons ends on the result screen's request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "field/core/FieldExClearResultWait.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushTransition.h"
#include "platform/net/Reachability.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/online/AccessFixture.h"

namespace {
using accesstest::Res;
using accesstest::Win;
using Mgr = scr_00_10_BackEndAccessManager;
using Hub = scr_03_91_FieldManagerCtrl;
using Wait = fieldcore::ExClearResultWait;

class ExClearResultWaitTest : public accesstest::AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    scenes = engine::Node::Create("zorvSceneManager")->Add<zorvSceneManager>().Get();
    // The clear's white fade, fully out.
    fade = zorvFadeControl::_Instantiate();
    ASSERT_TRUE(fade);
    fade->_SetFadeColor(engine::Color::White);
    bool out = false;
    fade->m_FadeControlEventHandler += [&out](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
      out |= e == zorvFadeControl::eFadeEvent::FadeOutEND;
    };
    fade->_Kick(0.1f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return out; }, 60));
  }
  void TearDown() override {
    engine::net::Network::SetOverride(std::nullopt);
    AccessTest::TearDown();
  }
  // The failing double: the upload answers FAIL at once.
  void FailingUpload() {
    Wait::Start(fade);
    Hub::_BackEndAccessStageResultCallBackFunc(static_cast<int>(accesstest::Result::FAIL));
  }
  bool ResultAsked() const { return fieldtest::TraceHas(trace, "field ex clear result"); }

  zorvSceneManager* scenes = nullptr;
  zorvFadeControl* fade = nullptr;
  std::vector<std::string> trace;
};

TEST_F(ExClearResultWaitTest, AFailedUploadShowsATappableWindowAboveTheLiftedFadeAndCancelGoesOnToTheResult) {
  engine::Ref<zorvFadeControl> clearFade(fade);
  FailingUpload();
  Win* w = OpenWindow(60);
  ASSERT_TRUE(w);
  EXPECT_NE(TemplateOf(w).find("NetworkError"), std::string::npos);
  // The fade fades in and goes; nothing covers the window.
  EXPECT_TRUE(RunUntil([&] { return !clearFade; }, 60));
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field ex clear window"));
  EXPECT_FALSE(ResultAsked());
  Answer(w, Res::Cancel);
  EXPECT_TRUE(ResultAsked());
  EXPECT_FALSE(Wait::Current());
}

TEST_F(ExClearResultWaitTest, RetryUploadsAgainAndItsSuccessOpensTheResult) {
  FailingUpload();
  Win* w = OpenWindow(60);
  ASSERT_TRUE(w);
  engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
  Answer(w, Res::Ok);
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field ex clear retry"));
  ASSERT_TRUE(RunToIdle());
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field ex clear answer 1"));
  EXPECT_TRUE(ResultAsked());
}

TEST_F(ExClearResultWaitTest, NoAnswerWithinTheWaitCountsAsAFailure) {
  Wait::Start(fade);
  const int frames = static_cast<int>(Wait::kAnswerWaitSec / wftest::kFrame) + 2;
  RunFrames(frames);
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field ex clear answer none"));
  EXPECT_TRUE(OpenWindow(5));
}

// Offline the access manager puts up its own retry window; it gives way to the clear's,
// so one window takes taps, and the upload retried offline ends the same way again.
TEST_F(ExClearResultWaitTest, OfflineOnlyTheClearsNetworkWindowShows) {
  engine::net::Network::SetOverride(engine::net::NetworkReach::NotReachable);
  const auto upload = [] {
    Mgr::_RequestAccess(Mgr::eAccessCODE::PlayerDataUplord, [](Mgr::eRESULT r) { Wait::Answer(static_cast<int>(r)); });
  };
  const auto open = [] {
    int n = 0;
    for (Win* w : engine::FindAll<Win>()) n += w->IsCloseRequested() ? 0 : 1;
    return n;
  };
  Wait::Start(fade);
  upload();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Win* w = OpenWindow(60);
    ASSERT_TRUE(w);
    RunFrames(60);
    EXPECT_EQ(open(), 1);
    EXPECT_FALSE(Mgr::IsExec()) << "the upload ended with its FAIL";
    EXPECT_EQ(fieldtest::CountTrace(trace, "field ex clear window"), round + 1);
    w = OpenWindow(5);
    ASSERT_TRUE(w);
    // It takes the input: the closed window took nothing of the input stack with it.
    EXPECT_TRUE(zorvTouchPushTransition::Instance()->_IsCheckActiveGroup(w->m_AtachTouchPushActGrp_MsgWinMain.Get()));
    if (round == 0) {
      Answer(w, Res::Ok);  // Retry, still offline
      EXPECT_TRUE(fieldtest::TraceHas(trace, "field ex clear retry"));
    } else {
      Answer(w, Res::Cancel);
    }
  }
  EXPECT_TRUE(ResultAsked());
  RunFrames(30);
  EXPECT_EQ(open(), 0);
}

TEST_F(ExClearResultWaitTest, ASuccessfulUploadOpensTheResultWithoutAWindow) {
  Wait::Start(fade);
  Hub::_BackEndAccessStageResultCallBackFunc(static_cast<int>(accesstest::Result::SUCC));
  EXPECT_TRUE(ResultAsked());
  RunFrames(5);
  EXPECT_TRUE(engine::FindAll<Win>().empty());
}

}  // namespace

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
#include "platform/net/Reachability.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/online/AccessFixture.h"

namespace {
using accesstest::Res;
using accesstest::Win;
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

TEST_F(ExClearResultWaitTest, ASuccessfulUploadOpensTheResultWithoutAWindow) {
  Wait::Start(fade);
  Hub::_BackEndAccessStageResultCallBackFunc(static_cast<int>(accesstest::Result::SUCC));
  EXPECT_TRUE(ResultAsked());
  RunFrames(5);
  EXPECT_TRUE(engine::FindAll<Win>().empty());
}

}  // namespace

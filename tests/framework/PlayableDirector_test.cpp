// The timeline wrapper: its end handler and removal step by step, release without the
// handler, and the pause while the screenshot-share overlay is open.
#include "framework/zorvPlayableDirector.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/zorvUtils.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "tests/support/EngineFixture.h"

namespace content {
// Lets a wrapper watch a timeline director and checks when its end handler runs, when its node
// goes away and what happens to the director. MakeDirector builds a playing time of a given length
// without tracks, and Wrap puts a wrapper round it whose handler counts into ends. The reference
// Wrap returns turns false once the wrapper is destroyed, which is how the cases see the removal.
// Ending and removal fall in separate frames, so the frame counts matter.
void RegisterPlayableDirectorTemplate();
}

namespace {

using engine::timeline::Director;
using engine::timeline::PlayState;
using engine::timeline::Wrap;

class PlayableDirectorTest : public wftest::EngineTest {
 protected:
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  Director* MakeDirector(double seconds, Wrap wrap = Wrap::Hold) {
    auto asset = std::make_shared<engine::timeline::TimelineAsset>("tl_test");
    asset->SetDuration(seconds);
    auto d = engine::Node::Create("seq_test")->Add<Director>();
    d->SetAsset(asset);
    d->SetWrapMode(wrap);
    return d.Get();
  }
  // Creates the wrapper and counts its end handler's calls.
  engine::Ref<zorvPlayableDirector> Wrap(Director* d, bool stopAtEnd = false) {
    zorvPlayableDirector* w = zorvPlayableDirector::_Create(d, stopAtEnd);
    // The handler also checks that the wrapper passes itself as the argument.
    w->m_PlayEndEventHandler += [this, w](zorvPlayableDirector* who) {
      EXPECT_EQ(who, w);
      ++ends;
    };
    return w;
  }
  int ends = 0;
  bool overlayOpen = false;
};

}  // namespace

TEST_F(PlayableDirectorTest, DurationZeroEndsOnTheFirstStepAndIsGoneOnTheSecond) {
  // This case alone registers the template; the others call _Create without it.
  content::RegisterPlayableDirectorTemplate();
  engine::Node* utils = engine::Node::Create("zorvUtils");
  utils->Activate(false);  // a stand-in holding the template, never created as a service
  auto u = utils->Add<zorvUtils>();
  u->m_InstancePrf_PlayableDirector = engine::TemplateRef{"prf_zorvPlayableDirector"};
  zorvUtils::refacc = u.Get();

  Director* d = MakeDirector(0.0);
  auto w = Wrap(d);
  // The name proves that the wrapper was cloned from the template.
  EXPECT_EQ(w->node()->Name(), "prf_zorvPlayableDirector(Clone)");
  EXPECT_TRUE(d->IsPlaying());
  RunFrames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(w);
  // The handlers are dropped once they have been called, so the end cannot be reported again in
  // the frame before the removal.
  EXPECT_TRUE(w->m_PlayEndEventHandler.Empty());
  RunFrames(1);
  EXPECT_FALSE(w);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(d->IsPlaying());  // not asked to stop
}

TEST_F(PlayableDirectorTest, EndsAfterItsDurationAndStopsTheDirectorWhenAsked) {
  Director* d = MakeDirector(0.5);
  auto w = Wrap(d, true);
  // 40 frames are an upper limit for the wait, not the expected length.
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 40));
  EXPECT_GE(d->Time(), 0.0);
  EXPECT_EQ(d->State(), PlayState::Stopped);
  RunFrames(1);
  EXPECT_FALSE(w);
}

TEST_F(PlayableDirectorTest, ReleaseRemovesItWithoutTheEndHandler) {
  // Wrap:: still means the enum although the fixture has a method of that name: lookup before ::
  // ignores functions.
  Director* d = MakeDirector(2.0, Wrap::Loop);
  auto w = Wrap(d);
  RunFrames(90);  // a looping timeline never reaches its end
  EXPECT_TRUE(w);
  w->_Release();
  RunFrames(1);
  EXPECT_FALSE(w);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(d->IsPlaying());
}

TEST_F(PlayableDirectorTest, NoDirectorRemovesItselfWithoutAHandlerCall) {
  // With no director the wrapper still accepts play and reset, lasts one frame and is gone after
  // the second.
  auto w = Wrap(nullptr);
  w->_Play();
  w->ResetPDTime();
  RunFrames(1);
  EXPECT_TRUE(w);
  RunFrames(1);
  EXPECT_FALSE(w);
  EXPECT_EQ(ends, 0);
}

TEST_F(PlayableDirectorTest, TheShareOverlayPausesAndResumesIt) {
  zorvPlayableDirector::s_ShareOverlayQuery = [this] { return overlayOpen; };
  Director* d = MakeDirector(1.0);
  auto w = Wrap(d);
  RunFrames(10);
  overlayOpen = true;
  RunFrames(1);
  EXPECT_EQ(d->State(), PlayState::Paused);
  EXPECT_TRUE(w->m_IsPause);
  const double held = d->Time();
  RunFrames(60);
  // The time must not move at all. Sixty frames would be enough to carry the one-second timeline
  // past its end if the pause leaked.
  EXPECT_EQ(d->Time(), held);
  EXPECT_EQ(ends, 0);

  overlayOpen = false;
  RunFrames(1);
  EXPECT_TRUE(d->IsPlaying());
  EXPECT_FALSE(w->m_IsPause);
  RunFrames(5);
  EXPECT_GT(d->Time(), held);
  // The wrapper goes on watching after the pause and still reports the end once.
  EXPECT_TRUE(RunUntil([&] { return ends == 1; }, 40));
}

TEST_F(PlayableDirectorTest, PauseDisabledKeepsPlayingUnderTheOverlay) {
  // The overlay counts as open for the whole case, so reaching the end shows that the flag wins
  // over it.
  zorvPlayableDirector::s_ShareOverlayQuery = [] { return true; };
  Director* d = MakeDirector(0.5);
  auto w = Wrap(d);
  w->m_IsPauseDisable = true;
  EXPECT_TRUE(RunUntil([&] { return ends == 1; }, 40));
  EXPECT_FALSE(w->m_IsPause);
}

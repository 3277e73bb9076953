// The stage manager's pause and release as the field pause reaches them: animators,
// particle systems, the cat and the map directors, with the "field pause" trace.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Track.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;
namespace tl = engine::timeline;

class StageManagerPause : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    hub = engine::Node::Create("Hub")->Add<Hub>();
    engine::Node* root = engine::Node::Create("Obj");
    stage = root->Add<scr_03_96_StageManagerCtrl>();
    // Set by hand, since no load runs in these tests.
    stage->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE;
    fast = engine::Node::Create("Fast", root)->Add<engine::anim::Animator>();
    // Neither 0 nor 1, so that the pause and the release both show as a change.
    fast->SetSpeed(2.0f);
    engine::Node* hidden = engine::Node::Create("Hidden", root);
    idle = hidden->Add<engine::anim::Animator>();
    // Set before the node is hidden; this value has to come through pause and release unchanged.
    idle->SetSpeed(3.0f);
    hidden->Activate(false);
    playing = engine::Node::Create("Playing", root)->Add<engine::fx::Particles>();
    stopped = engine::Node::Create("Stopped", root)->Add<engine::fx::Particles>();
    cat = engine::Node::Create("Cat", root)->Add<scr_03_00_FieldCmn_CatCtrl>();
    stage->m_pCatCtrl = cat;
    // The cat's own map director: only the cat's pause reaches it.
    catMap = engine::Node::Create("CatMap", root)->Add<tl::Director>();
    catMap->SetAsset(std::make_shared<tl::TimelineAsset>("catmap"));
    // Long enough that the director does not reach its end within the few frames run here.
    catMap->Asset()->SetDuration(100.0);
    cat->ArrayMapPlayables = {catMap};
    auto asset = std::make_shared<tl::TimelineAsset>("map");
    asset->SetDuration(100.0);
    map = engine::Node::Create("Map", root)->Add<tl::Director>();
    map->SetAsset(asset);
    // The empty entry checks that pause and release pass over it.
    stage->ArrayMapObjectPlayables = {map, nullptr};
    // Hub::SetPause is given no stage, so this link is how the pause gets to the one built here.
    hub->m_pStageMngCtrl = stage;
    RunFrames(1);
    playing->Play(false);
    stopped->Stop(false);
    map->Play();
    catMap->Play();
    // Moves the map's time off 0 before any pause.
    RunFrames(10);
  }
  // Compares only the end of each line, so whatever stands before the text does not matter. Lines
  // shorter than tail are passed over first, which keeps the unsigned subtraction from wrapping
  // around.
  bool Traced(const std::string& tail) const {
    for (const auto& l : trace)
      if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) return true;
    return false;
  }

  std::vector<std::string> trace;
  engine::Ref<Hub> hub;
  engine::Ref<scr_03_96_StageManagerCtrl> stage;
  engine::Ref<engine::anim::Animator> fast, idle;
  engine::Ref<engine::fx::Particles> playing, stopped;
  engine::Ref<scr_03_00_FieldCmn_CatCtrl> cat;
  engine::Ref<tl::Director> map, catMap;
};

TEST_F(StageManagerPause, PauseStopsWhatRunsAndReleaseRestartsOnlyThat) {
  // Both have to hold beforehand, or the checks after the release would say nothing about what was
  // restored.
  ASSERT_TRUE(playing->IsPlaying(false));
  ASSERT_FALSE(stopped->IsPlaying(false));
  Hub::SetPause(true);
  RunFrames(1);
  EXPECT_TRUE(Traced(": field pause"));
  EXPECT_EQ(fast->Speed(), 0.0f);
  EXPECT_EQ(idle->Speed(), 3.0f);  // inactive objects are left alone
  EXPECT_TRUE(playing->IsPaused());
  EXPECT_EQ(catMap->State(), tl::PlayState::Paused);
  EXPECT_EQ(map->State(), tl::PlayState::Paused);
  // Read once the pause has taken hold; the time then has to stay exactly the same through 15 more
  // frames.
  const double pausedAt = map->Time();
  RunFrames(15);
  EXPECT_EQ(map->Time(), pausedAt);

  Hub::SetPause(false);
  RunFrames(1);
  EXPECT_TRUE(Traced(": field release"));
  EXPECT_EQ(fast->Speed(), 1.0f);  // speed 1, not the 2 it ran at
  EXPECT_EQ(idle->Speed(), 3.0f);
  EXPECT_TRUE(playing->IsPlaying(false));
  EXPECT_FALSE(stopped->IsPlaying(false));
  EXPECT_EQ(catMap->State(), tl::PlayState::Playing);
  EXPECT_EQ(map->State(), tl::PlayState::Playing);
  // One frame's worth: the time goes on from where it stopped and does not make up for the paused
  // frames.
  EXPECT_NEAR(map->Time(), pausedAt + wftest::kFrame, 1e-4);
}

TEST_F(StageManagerPause, TheCatIsNotSteppedWhileTheFieldIsPaused) {
  // Replaces the cat's step with a counter, so steps is the number of calls and none of the cat's
  // own update runs.
  struct CountingCat : scr_03_00_FieldCmn_CatCtrl {
    int steps = 0;
    void CallUpdate(float) override { ++steps; }
  };
  auto counting = engine::Node::Create("Cat2")->Add<CountingCat>();
  // Takes the place of the fixture's cat, since the cat that gets stepped is the one the stage
  // holds here.
  stage->m_pCatCtrl = counting;
  RunFrames(2);
  EXPECT_EQ(counting->steps, 2);
  Hub::SetPause(true);
  // Three more frames and still 2 steps; without the pause it would be 5.
  RunFrames(3);
  EXPECT_EQ(counting->steps, 2);
}

}  // namespace

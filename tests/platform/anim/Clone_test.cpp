// Copies of live nodes: animators, directors, particles and event receivers keep their
// settings, references into the copy are remapped, and playback starts afresh.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Events.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/scene/Spawn.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
struct Feet : Component {
  // A plain field, so a clone takes its value along, and the test counts on from that value.
  int steps = 0;
  void OnCreate() override { anim::OnEvent(this, "OnFootStep", &Feet::Step); }
  void Step() { ++steps; }
};
}  // namespace

using CloneTest = wftest::EngineTest;

TEST_F(CloneTest, CopiesStartAfreshWithTheirSettings) {
  Node* src = Node::Create("chr");
  Node* panel = Node::Create("panel", src);
  auto* feet = src->Add<Feet>().Get();
  auto* a = src->Add<anim::Animator>().Get();
  anim::ControllerBuilder c;
  c.Int("Pick");
  c.Layer("Base Layer").State("Walk", anim::ClipBuilder(0.5f, true).Event(0.1f, "OnFootStep").Build("walk")).Default();
  a->SetController(c.Build("walk"));
  a->SetSpeed(2.0f);
  auto* d = src->Add<timeline::Director>().Get();
  timeline::TimelineBuilder t(1.0);
  t.Activation("Panel").Clip(0.0, 0.5);
  d->SetAsset(t.Build("panel"));
  // The panel is a child of the node being cloned, so the copy has a panel of its own for the
  // binding to move to.
  d->SetBinding("Panel", panel);
  auto* p = src->Add<fx::Particles>().Get();
  p->m_Rate = 50.0f;
  // At double speed ten frames are 0.667 s of clip time, so the source passes its key at 0.1 and
  // 0.6 s and has two steps before the copy is made.
  RunFrames(10);
  // Moves the source away from a fresh state, so that a parameter value or a running director
  // carried into the copy would show.
  a->Set("Pick", 3);
  d->Play();

  Node* copy = Clone(src);
  ASSERT_TRUE(copy);
  auto* ca = copy->Get<anim::Animator>();
  auto* cd = copy->Get<timeline::Director>();
  auto* cp = copy->Get<fx::Particles>();
  ASSERT_TRUE(ca && cd && cp);
  EXPECT_TRUE(ca->Current(0).Is("Walk"));
  EXPECT_EQ(ca->Current(0).normalizedTime, 0.0f);
  EXPECT_EQ(ca->GetInt("Pick"), 0);
  EXPECT_EQ(ca->Speed(), 2.0f);
  EXPECT_EQ(cd->State(), timeline::PlayState::Stopped);
  EXPECT_EQ(cd->GetBinding("Panel"), copy->FindPath("panel")) << "a binding into the copy points at the copy";
  EXPECT_EQ(cp->m_Rate, 50.0f);
  EXPECT_EQ(cp->Count(), 0u);
  const int copiedSteps = copy->Get<Feet>()->steps;  // the field was copied too
  RunFrames(15);  // 0.5 s at double speed: two passes of the key
  // The copy starts at 0 and passes 0.1 and 0.6 s; a handler registered twice would add four
  // steps.
  EXPECT_EQ(copy->Get<Feet>()->steps, copiedSteps + 2) << "registered once, on the copy";
  EXPECT_GT(cp->Count(), 0u) << "the copy is simulated";
  // More than the two steps from before the copy, so the source goes on too.
  EXPECT_GT(feet->steps, 2);
  int errors = 0;
  for (auto& l : LogLines()) errors += l.starts_with("Error") ? 1 : 0;
  EXPECT_EQ(errors, 0);
}

// The engine track kinds: activation, animation (also over a detached animator), audio
// and control (sub-timelines with a re-pointable source).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Events.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::timeline;

namespace {
class TracksTest : public wftest::EngineTest {
 protected:
  // The binding is not set here: each test makes its targets and binds them by track name before
  // it calls Play. The node owns the Director, so the returned pointer is good only while that
  // node lives.
  Director* Make(std::shared_ptr<TimelineAsset> asset, const char* name = "seq") {
    Node* n = Node::Create(name);
    Director* d = n->Add<Director>().Get();
    d->SetAsset(std::move(asset));
    return d;
  }
};

// Counts the event keys that reach the model. The handler is registered under the name that the
// clip's Event key carries, so the two strings must match. The count is not reset between plays.
struct Steps : Component {
  int count = 0;
  void OnCreate() override { anim::OnEvent(this, "OnFootStep", &Steps::OnFootStep); }
  void OnFootStep() { ++count; }
};
}  // namespace

// The first frame after Play shows time 0, so with steps of 1/30 s entry i of seen holds the state
// at i/30 s. The clip runs from 0.5 to 1.0 s, which covers entries 15 to 29: the start is included
// and the end is not, and that gives the 15 active frames counted below.
TEST_F(TracksTest, ActivationFollowsClipsAndRevertsAfterTheTimeline) {
  TimelineBuilder t(2.0);
  t.Activation("Activation Track").Clip(0.5, 1.0).After(AfterPlay::Revert);
  Director* d = Make(t.Build("act"));
  Node* target = Node::Create("panel");
  d->SetBinding("Activation Track", target);
  d->Play();
  std::vector<bool> seen;
  for (int i = 0; i < 40; ++i) {
    RunFrames(1);
    seen.push_back(target->IsOwnActive());
  }
  // Inactive before 0.5 s, active through 1.0 s, inactive after.
  EXPECT_FALSE(seen[10]);
  // Entry 20 is 0.667 s, inside the clip; entries 10 (0.333 s) and 35 (1.167 s) lie on either side
  // of it.
  EXPECT_TRUE(seen[20]);
  EXPECT_FALSE(seen[35]);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 15);
  d->Stop();
  EXPECT_TRUE(target->IsOwnActive()) << "reverted to its state before the play";
}

// Two sources want the same bone. The animator's idle clip holds it at 9 on each axis and the
// track's clip lifts y from 0 to 3, so the value of y tells which of them wrote last. The second
// half takes the controller away, which leaves the track as the one writer.
TEST_F(TracksTest, AnimationTrackDrivesTheBonesOfADetachedAnimatorAndOverridesAnAttachedOne) {
  Node* model = Node::Create("cat_model");
  Node* bone = Node::Create("Bone", model);
  auto* animator = model->Add<anim::Animator>().Get();
  anim::ControllerBuilder c;
  c.Layer("Base Layer")
      .State("Idle", anim::ClipBuilder(1.0f, true).Position("Bone", anim::Curve3::Constant({9, 9, 9})).Build("idle"))
      .Default();
  animator->SetController(c.Build("cat"));
  auto* steps = model->Add<Steps>().Get();

  // The ramp gives y = 3t, so at 0.5 s the bone stands at 1.5, and the event key sits on that same
  // time. The 16th frame lands on the key exactly, which must fire it once and not again on the
  // frames after.
  auto lift = anim::ClipBuilder(1.0f, false)
                  .Position("Bone", anim::Curve3::Linear(0, {0, 0, 0}, 1, {0, 3, 0}))
                  .Event(0.5f, "OnFootStep")
                  .Build("lift");
  TimelineBuilder t(2.0);
  t.Animation("Anim").Clip(0.0, 1.0, lift);
  Director* d = Make(t.Build("anim"));
  d->SetBinding("Anim", animator);
  d->Play();
  RunFrames(16);  // 0.5 s
  EXPECT_NEAR(bone->LocalPosition().y, 1.5f, 1e-3f) << "the track's pose wins over the animator's";
  EXPECT_EQ(steps->count, 1);
  RunFrames(20);  // past the clip: the animator's pose again
  EXPECT_NEAR(bone->LocalPosition().y, 9.0f, 1e-4f);

  auto controller = animator->GetController();
  // Without a controller the animator has no pose to put back, so what the track wrote last stays
  // on the bone.
  animator->SetController(nullptr);
  d->Stop();
  d->Play();
  RunFrames(31);  // 1.0 s: the end of the clip
  // One frame earlier, at 29/30 s, the ramp has reached only 2.9. A value within 1e-4 of 3
  // therefore shows that the clip's end itself is posed, not just the last frame before it.
  EXPECT_NEAR(bone->LocalPosition().y, 3.0f, 1e-4f);
  RunFrames(10);
  EXPECT_NEAR(bone->LocalPosition().y, 3.0f, 1e-4f) << "nothing else moves a detached model";
  EXPECT_EQ(steps->count, 2) << "a replay passes the key again";
}

// The speaker starts without a Source, and the track adds one to the bound node. The asset root
// points at the test's data folder while this runs, so the sound does not depend on the real
// assets.
TEST_F(TracksTest, AudioTrackPlaysThroughASourceOnTheBoundNode) {
  const auto root = Assets::Root();
  Assets::SetRoot(DataDir());
  TimelineBuilder t(2.0);
  t.Audio("SE").Clip(0.5, 1.0, "Sounds/snd_pop", 0.5f);
  Director* d = Make(t.Build("audio"));
  Node* speaker = Node::Create("speaker");
  d->SetBinding("SE", speaker);
  auto& out = audio::AudioSystem::Get().Output();
  // Dropping earlier calls lets the checks below use index 0 and an exact count.
  out.ClearCalls();
  d->Play();
  RunFrames(16);
  auto* src = speaker->Get<audio::Source>();
  ASSERT_NE(src, nullptr);
  ASSERT_EQ(out.Calls().size(), 1u);
  EXPECT_EQ(out.Calls()[0], "play 0 Sounds/snd_pop loop=0 vol=0.5");
  // Pause and resume reach the output inside the call itself; no frame is run between the call and
  // its check.
  d->Pause();
  EXPECT_EQ(out.Calls().back(), "pause 0");
  d->Play();
  EXPECT_EQ(out.Calls().back(), "resume 0");
  RunFrames(20);
  EXPECT_FALSE(src->IsPlaying());
  Assets::SetRoot(root);
}

TEST_F(TracksTest, ControlClipDrivesItsSubTimelineFromTheClipStart) {
  // The sub-timeline switches a light on for its first half second.
  TimelineBuilder sub(1.0);
  sub.Activation("Light").Clip(0.0, 0.5);
  // Both sub-directors share this one asset. Their lights stay apart because bindings belong to
  // the director, not to the asset.
  auto subAsset = sub.Build("sub");
  auto makeSub = [&](const char* name) {
    Director* s = Make(subAsset, name);
    Node* light = Node::Create(std::string(name) + "_light");
    // The light starts switched off, so finding it on later can only be the sub-timeline's doing.
    light->Activate(false);
    s->SetBinding("Light", light);
    return std::make_pair(s, light);
  };
  auto [subA, lightA] = makeSub("subA");
  auto [subB, lightB] = makeSub("subB");

  TimelineBuilder t(3.0);
  // The clip names its source by a key, and the parent director resolves it through SetReference.
  // This is what lets a second play drive another sub-timeline with the asset unchanged.
  t.Control("Completion").Clip(1.0, 2.0).Source("SourceObj");
  Director* d = Make(t.Build("parent"));
  auto* clip = d->FindTrack("Completion")->Clips().at(0).get();
  EXPECT_EQ(clip->DisplayName(), "ControlPlayableAsset");
  EXPECT_EQ(clip->Start(), 1.0);
  EXPECT_EQ(clip->End(), 2.0);
  EXPECT_EQ(clip->Duration(), 1.0);

  d->SetReference("SourceObj", subA->node());
  d->Play();
  RunFrames(30);  // up to 0.967 s: the clip has not begun
  EXPECT_EQ(subA->State(), PlayState::Stopped);
  RunFrames(1);  // 1.0 s
  EXPECT_TRUE(subA->IsPlaying());
  EXPECT_TRUE(subA->IsDriven());
  EXPECT_NEAR(subA->Time(), 0.0, 1e-6);
  EXPECT_TRUE(lightA->IsOwnActive());
  RunFrames(10);
  // The driven time is the parent's time less the clip's start: after 41 frames the parent is at
  // 1.333 s and the sub-timeline at 0.333 s.
  EXPECT_NEAR(subA->Time(), d->Time() - 1.0, 1e-9);
  RunFrames(20);  // the sub-timeline is past its half second
  EXPECT_FALSE(lightA->IsOwnActive());
  RunFrames(40);  // the parent has left the clip and holds at its end
  // Leaving the clip pauses the sub-timeline and lets go of it, which is not the same as stopping
  // it. It becomes Stopped when the parent is stopped.
  EXPECT_EQ(subA->State(), PlayState::Paused);
  EXPECT_FALSE(subA->IsDriven());
  d->Stop();
  EXPECT_EQ(subA->State(), PlayState::Stopped);

  // Re-pointed before the next play.
  d->SetReference("SourceObj", subB->node());
  d->Play();
  RunFrames(35);
  // 35 frames bring the parent to 1.133 s, so the new source is 0.133 s into its light's half
  // second, while the old source must stay untouched.
  EXPECT_EQ(subA->State(), PlayState::Stopped);
  EXPECT_TRUE(subB->IsPlaying());
  EXPECT_TRUE(lightB->IsOwnActive());
}

// The track keeps the nodes its clips name; each change between two frames shows in the
// next one, as a walk by path would.
TEST_F(TracksTest, AnimationTrackPosesWhatItsPathsNameAfterEachChange) {
  auto hold = [](const char* path, float y) {
    return anim::ClipBuilder(1.0f, true).Position(path, anim::Curve3::Constant({0, y, 0})).Build("hold");
  };
  TimelineBuilder t(2.0);
  t.Animation("Anim").Clip(0.0, 2.0, hold("Bone", 5.0f));
  auto asset = t.Build("pose");
  // The test keeps the timeline clip itself so that it can swap the animation in place later,
  // without another SetAsset or Play to tell the director of it.
  auto* clip = dynamic_cast<AnimationClip*>(asset->FindTrack("Anim")->Clips()[0].get());
  ASSERT_TRUE(clip);
  Director* d = Make(asset);
  d->SetWrapMode(Wrap::Loop);
  Node* model = Node::Create("model");
  Node* bone = Node::Create("Bone", model);
  d->SetBinding("Anim", model);
  d->Play();
  RunFrames(1);
  ASSERT_EQ(bone->LocalPosition().y, 5.0f);

  bone->SetName("Old");
  // The position is cleared with the rename. Otherwise the 5 from the frame before would still be
  // there, and a track that wrongly kept posing this node could not be told from one that let go.
  bone->SetLocalPosition({});
  Node* second = Node::Create("Bone", model);
  RunFrames(1);
  EXPECT_EQ(second->LocalPosition().y, 5.0f) << "a node named so since";
  EXPECT_EQ(bone->LocalPosition().y, 0.0f) << "renamed away";

  // The replacement has the same name and parent as the node that went, so a track still holding
  // the destroyed node would miss it.
  Destroy(second);
  Node* third = Node::Create("Bone", model);
  RunFrames(1);
  EXPECT_EQ(third->LocalPosition().y, 5.0f) << "made after the other went";

  // Another clip in its place, made after the first is gone, may take its address (no
  // tree changes in between).
  Node* other = Node::Create("Other", model);
  // This frame lets the track take in the new node. After it the clip is the only thing that
  // changes, so finding the new path cannot be put down to a change in the tree.
  RunFrames(1);
  third->SetLocalPosition({});
  clip->m_Clip.reset();
  clip->m_Clip = hold("Other", 6.0f);
  RunFrames(1);
  EXPECT_EQ(other->LocalPosition().y, 6.0f) << "the new clip's path";
  EXPECT_EQ(third->LocalPosition().y, 0.0f) << "the old clip's path";

  Node* model2 = Node::Create("model2");
  Node* other2 = Node::Create("Other", model2);
  // The clip now names "Other", which exists under both models; only the one under the newly bound
  // root is checked.
  d->SetBinding("Anim", model2);
  RunFrames(1);
  EXPECT_EQ(other2->LocalPosition().y, 6.0f) << "bound to another node";
}

// Controllers and timelines come from the content registry by name and are built once.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSetup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Timelines.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class ContentTest : public wftest::EngineTest {
 protected:
  // The base fixture is set up first; then the registry is emptied, so that it holds just the two
  // entries registered here.
  void SetUp() override {
    EngineTest::SetUp();
    Content::Clear();
    Content::Controller("Models/Animators/ant_test", [this](anim::ControllerBuilder& c) {
      ++controllerBuilds;
      c.Int("iPattern").Trigger("Cancel");
      c.Layer("BASE_LAYER").State("Idle", std::make_shared<anim::Clip>("idle", 2.0f, true)).Default();
      c.Layer("FACE_SYNC").State("Face", nullptr).Default();
      c.Layer("FACE_ADD").State("Wait", nullptr).Default();
    });
    Content::Timeline("tl_window_in", [this](timeline::TimelineBuilder& t) {
      ++timelineBuilds;
      // Longer than the only clip, which ends at 1.0, so the 1.5 read back can only come from this
      // call.
      t.Duration(1.5);
      t.Activation("Activation Track").Clip(0.0, 1.0);
    });
  }
  // The registered callbacks hold this fixture's address, so the registry is emptied before the
  // fixture goes away.
  void TearDown() override {
    Content::Clear();
    EngineTest::TearDown();
  }
  int controllerBuilds = 0;
  int timelineBuilds = 0;
};
}  // namespace

TEST_F(ContentTest, ControllersLoadByPathOnceAndShare) {
  auto a = anim::Controllers::Load("Models/Animators/ant_test");
  ASSERT_TRUE(a);
  // The leading slash makes no difference: the same object comes back and the build count stays at
  // 1.
  EXPECT_EQ(anim::Controllers::Load("/Models/Animators/ant_test"), a);
  EXPECT_EQ(controllerBuilds, 1);
  ASSERT_EQ(a->layers.size(), 3u);
  EXPECT_EQ(a->layers[2].name, "FACE_ADD");
  // A path with no entry gives null and a line in the log.
  EXPECT_FALSE(anim::Controllers::Load("Models/Animators/none"));
  EXPECT_FALSE(LogLines().empty());
}

TEST_F(ContentTest, TimelinesLoadByNameOnceAndShare) {
  auto t = timeline::Timelines::Load("tl_window_in");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Duration(), 1.5);
  EXPECT_EQ(timeline::Timelines::Load("tl_window_in"), t);
  EXPECT_EQ(timelineBuilds, 1);
  EXPECT_FALSE(timeline::Timelines::Load("tl_missing"));
}

TEST_F(ContentTest, SceneShortcutsPutAnimatorsAndDirectorsOnNodes) {
  Node* panel = Node::Create("panel");
  NodeBuilder n(Node::Create("window"), nullptr);
  n.With(anim::AnimatorSetup{"Models/Animators/ant_test"})
      .With(timeline::DirectorSetup("tl_window_in").Bind("Activation Track", panel).PlayOnEnable());
  auto* a = n.node()->Get<anim::Animator>();
  ASSERT_TRUE(a);
  // No frame has run yet: the animator has its controller and start state as soon as the setup is
  // applied.
  EXPECT_TRUE(a->Current(0).Is("BASE_LAYER.Idle"));
  EXPECT_FLOAT_EQ(a->Current(0).length, 2.0f);
  auto* d = n.node()->Get<timeline::Director>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->GetBinding("Activation Track"), panel);
  EXPECT_TRUE(d->PlayOnEnable());
  // The setup names no wrap mode, so this is the default.
  EXPECT_EQ(d->WrapMode(), timeline::Wrap::Hold);
}

TEST(TimelineBuilderTest, DurationDefaultsToTheLastClipEnd) {
  timeline::TimelineBuilder t;
  // Name applies to the clip added just before it, which is index 1 of this track.
  t.Activation("a").Clip(0.0, 1.0).Clip(2.0, 2.5).Name("second");
  t.Control("c").Clip(0.5, 3.25);
  auto asset = t.Build("auto");
  // With no duration set, the latest clip end over both tracks counts: 2.5 on the first, 3.25 on
  // the second.
  EXPECT_EQ(asset->Duration(), 3.25);
  EXPECT_EQ(asset->FindTrack("a")->Clips().at(1)->DisplayName(), "second");
  EXPECT_EQ(asset->FindTrack("a")->Clips().size(), 2u);
}

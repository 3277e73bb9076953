// Particle systems with their children, and the video stand-in's events.
#include <gtest/gtest.h>

#include "platform/anim/fx/Particles.h"
#include "platform/anim/video/Player.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

using FxTest = wftest::EngineTest;

TEST_F(FxTest, PlayPauseStopRestartReachTheChildren) {
  Node* root = Node::Create("foot_fx");
  auto* parent = root->Add<fx::Particles>().Get();
  Node* child = Node::Create("spark", root);
  auto* sub = child->Add<fx::Particles>().Get();
  parent->m_Rate = 30.0f;
  sub->m_Rate = 30.0f;
  EXPECT_TRUE(parent->IsPlaying()) << "plays when enabled";
  parent->Stop(true, true);
  EXPECT_FALSE(parent->IsPlaying());
  EXPECT_FALSE(sub->IsPlaying());
  parent->Play();
  // Ten frames at 30 particles a second emit about ten, so more than five leaves room for how the
  // first frames are counted.
  RunFrames(10);
  EXPECT_TRUE(sub->IsPlaying());
  EXPECT_GT(sub->Count(), 5u);
  parent->Pause();
  // Taken after Pause, so the frames that follow must change neither the child's particles nor its
  // clock.
  const size_t count = sub->Count();
  const float time = sub->Time();
  RunFrames(10);
  EXPECT_TRUE(sub->IsPaused());
  EXPECT_EQ(sub->Count(), count);
  EXPECT_EQ(sub->Time(), time);
  EXPECT_FALSE(parent->IsPlaying(true));
  parent->Play();
  EXPECT_TRUE(sub->IsPlaying());
  // Restart reaches the child as well, setting its time to 0 and dropping its particles at once,
  // before any frame runs.
  parent->Restart();
  EXPECT_EQ(sub->Time(), 0.0f);
  EXPECT_EQ(sub->Count(), 0u);
  // Only the parent: the child keeps playing, and counts for the tree.
  parent->Stop(false);
  // With true the question covers the whole tree, so a playing child is enough. With false it is
  // about this system alone.
  EXPECT_TRUE(parent->IsPlaying(true));
  EXPECT_FALSE(parent->IsPlaying(false));
}

TEST_F(FxTest, AFinishedCycleStopsWhenItsParticlesAreGone) {
  Node* n = Node::Create("puff");
  auto* p = n->Add<fx::Particles>().Get();
  // Stopped first, so that the settings below are in place when Play starts a new cycle.
  p->Stop(false, true);  // it began playing when added
  p->m_Loop = false;
  p->m_Duration = 0.5f;
  p->m_Lifetime = 0.5f;
  p->m_Burst = 4;
  p->m_Rate = 0.0f;
  p->m_Speed = 2.0f;
  p->Play();
  // The burst is emitted by Play itself, before a frame has run. With a rate of 0 no more
  // particles follow.
  EXPECT_EQ(p->Count(), 4u);
  RunFrames(10);
  EXPECT_TRUE(p->IsPlaying());
  // After ten frames, a third of a second at speed 2, the particles are at about 0.6, well clear
  // of the limit.
  for (const auto& q : p->Live()) EXPECT_GT(q.position.y, 0.4f) << "emitted upwards";
  // Twenty frames are about 0.67 seconds, past both the cycle and the lifetime of 0.5, so nothing
  // is left alive and the system stops by itself.
  RunFrames(10);
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_EQ(p->Count(), 0u);
}

using VideoTest = wftest::EngineTest;

namespace {
// A target for the video's frames. Each must hold exactly four bytes per pixel, with no padding
// between rows.
struct Screen : Component, video::FrameTarget {
  int frames = 0;
  void ReceiveFrame(const video::Frame& f) override {
    ++frames;
    EXPECT_EQ(f.rgba.size(), size_t(f.width) * size_t(f.height) * 4);
  }
};
}  // namespace

TEST_F(VideoTest, StandInClipPreparesStartsAndEnds) {
  Node* n = Node::Create("movie");
  auto* screen = n->Add<Screen>().Get();
  auto* v = n->Add<video::Player>().Get();
  v->SetAddress("standin:0.5");
  v->m_Target = Ref<Component>(screen);
  std::vector<std::string> events;
  // The handlers are attached before Play, so the list shows the order of the events from the
  // start.
  v->prepared += [&](video::Player&) { events.push_back("prepared"); };
  v->started += [&](video::Player&) { events.push_back("started"); };
  v->ended += [&](video::Player&) { events.push_back("ended"); };
  v->Play();
  EXPECT_FALSE(v->IsPrepared());
  // Play on an unprepared player prepares first, and that takes until the next frame. The clip is
  // seen playing after one more.
  RunFrames(1);
  EXPECT_TRUE(v->IsPrepared());
  EXPECT_DOUBLE_EQ(v->Length(), 0.5);
  RunFrames(1);
  EXPECT_TRUE(v->IsPlaying());
  // The half second takes about 15 frames at 30 a second, so 20 reach the end, and more than ten
  // of them have delivered a picture.
  RunFrames(20);
  EXPECT_FALSE(v->IsPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "ended"}));
  EXPECT_GT(screen->frames, 10);
  EXPECT_EQ(v->Output().width, 160);
  // Asserted because the next line reads through the texture, whose pixels must equal the last
  // frame delivered.
  ASSERT_TRUE(v->OutputTexture());
  EXPECT_EQ(v->OutputTexture()->Pixels(), v->Output().rgba);
}

TEST_F(VideoTest, AnAddressTheStandInCannotPlayReportsAnErrorNextFrame) {
  Node* n = Node::Create("movie");
  auto* v = n->Add<video::Player>().Get();
  std::string error;
  v->errorReceived += [&](video::Player&, const std::string& m) { error = m; };
  v->SetAddress("https://cdn.example/ad.mp4");
  // Prepare itself reports nothing. The error comes with the next frame, so a caller has time to
  // attach a handler after the call.
  v->Prepare();
  EXPECT_TRUE(error.empty());
  RunFrames(1);
  EXPECT_NE(error.find("cannot be opened"), std::string::npos);
  EXPECT_FALSE(v->IsPrepared());
  // The resolver gives a length in seconds, also from a query parameter, or no value when the
  // address is not playable, as with a negative length.
  EXPECT_EQ(video::Player::DefaultResolve("https://host/v.mp4?standin-length=2.5"), 2.5);
  EXPECT_FALSE(video::Player::DefaultResolve("standin:-1"));
}

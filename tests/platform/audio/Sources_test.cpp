// Sources on the null backend: the play state machine in unscaled time, many sources at
// once with their own volumes, groups and master volume, and the same calls on the SDL
// mixer's silent driver.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Clips.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::audio;

namespace {
class SourcesTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_root = Assets::Root();
    Assets::SetRoot(DataDir());
  }
  void TearDown() override {
    Assets::SetRoot(m_root);
    EngineTest::TearDown();
  }
  std::filesystem::path m_root;
  // The name serves for both the node and the clip. The data folder holds no such file, so Load
  // gives a generated tone. The source is returned silent; playing it is up to the caller.
  Source* Make(const std::string& name, float volume, bool loop = false) {
    Node* n = Node::Create(name);
    Source* s = n->Add<Source>().Get();
    s->SetClip(Clips::Load("Sounds/" + name));
    s->SetVolume(volume);
    s->SetLoop(loop);
    return s;
  }
  // Asked for anew at each use because UseBackend replaces the output; a reference kept across
  // that call would not be the current one.
  Backend& Out() { return AudioSystem::Get().Output(); }

  // Three music players and 64 effects (32 pooled, 32 external), each with its own volume.
  std::vector<Source*> Orchestra() {
    // The order of Play decides the channels: music takes 0 to 2 and the effects 3 to 66. All of
    // them loop, so none ends however many frames a test runs. Effect volumes are (i + 1) / 64,
    // from 0.015625 up to 1, which are exact in binary and print without rounding.
    std::vector<Source*> all;
    for (int i = 0; i < 3; ++i) all.push_back(Make(fmt::format("bgm{}", i), 0.2f + 0.1f * float(i), true));
    for (int i = 0; i < 64; ++i) all.push_back(Make(fmt::format("se{:02}", i), float(i + 1) / 64.0f, true));
    for (Source* s : all) s->Play();
    return all;
  }
};
}  // namespace

TEST_F(SourcesTest, PlayPauseResumeStopAndTheEndOfAClip) {
  Source* s = Make("snd_click", 1.0f);
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  RunFrames(30);  // a paused clip does not run out
  s->Resume();
  EXPECT_TRUE(s->IsPlaying());
  // The tone lasts 0.25 s: 8 frames of real time.
  int frames = 0;
  // After 7 frames 0.233 s have played and after 8 frames 0.267 s, so the eighth is the first past
  // 0.25 s. The limit of 100 keeps a clip that never ends from hanging the test.
  while (s->IsPlaying() && frames < 100) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  // A source that has run out gives its channel back, and the next Play gets channel 0 again.
  EXPECT_EQ(s->Channel(), -1);
  s->Play();
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  // The natural end sends nothing to the output: no "stop" stands between the resume and the
  // second play.
  const std::vector<std::string> expected = {"play 0 Sounds/snd_click loop=0 vol=1", "pause 0", "resume 0",
                                             "play 0 Sounds/snd_click loop=0 vol=1", "stop 0"};
  EXPECT_EQ(Out().Calls(), expected);
}

TEST_F(SourcesTest, AudioRunsInRealTimeWhateverTheTimeScale) {
  Source* s = Make("snd_click", 1.0f);
  Clock::SetScale(0.0f);
  s->Play();
  // Nine frames are 0.3 s of real time, longer than the 0.25 s tone. With the scale at 0 a source
  // counting scaled time would still be playing.
  RunFrames(9);
  Clock::SetScale(1.0f);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(SourcesTest, PlayOnAnInactiveNodeOrDisabledSourceDoesNothingAndWarns) {
  Source* s = Make("snd_click", 1.0f);
  s->node()->Activate(false);
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  s->node()->Activate(true);
  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  // A refused Play must not reach the output at all; each of the two attempts leaves one warning
  // instead.
  EXPECT_TRUE(Out().Calls().empty());
  int warnings = 0;
  for (auto& l : LogLines()) warnings += l.starts_with("Warning: Audio: Play") ? 1 : 0;
  EXPECT_EQ(warnings, 2);
  // Disabling a sounding source stops it.
  s->SetEnabled(true);
  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Out().Calls().back(), "stop 0");
}

TEST_F(SourcesTest, ThreeMusicAndSixtyFourEffectSourcesSoundTogether) {
  auto all = Orchestra();
  RunFrames(60);
  int playing = 0;
  for (Source* s : all) playing += s->IsPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 67);
  EXPECT_EQ(AudioSystem::Get().BusyChannels(), 67);
  ASSERT_EQ(Out().Calls().size(), 67u);
  EXPECT_EQ(Out().Calls()[0], "play 0 Sounds/bgm0 loop=1 vol=0.2");
  EXPECT_EQ(Out().Calls()[2], "play 2 Sounds/bgm2 loop=1 vol=0.4");
  EXPECT_EQ(Out().Calls()[3], "play 3 Sounds/se00 loop=1 vol=0.015625");
  EXPECT_EQ(Out().Calls()[66], "play 66 Sounds/se63 loop=1 vol=1");
  // One source changes; only its channel hears of it.
  all[1]->SetVolume(0.75f);
  all[10]->Pause();
  RunFrames(1);
  // The pause comes first although the volume was set before it: Pause goes to the output at once,
  // while a new volume is sent with the next frame's update. The total of 69 shows that unchanged
  // volumes are not sent again.
  EXPECT_EQ(Out().Calls()[67], "pause 10");
  EXPECT_EQ(Out().Calls()[68], "volume 1 0.75");
  EXPECT_EQ(Out().Calls().size(), 69u);
}

TEST_F(SourcesTest, GroupsAndMasterVolumeScaleWhatTheOutputHears) {
  auto& sys = AudioSystem::Get();
  auto master = sys.DefineGroup("Master");
  auto stage = sys.DefineGroup("StageSE", "Master");
  EXPECT_EQ(sys.FindGroup("StageSE"), stage);
  Source* s = Make("snd_step", 0.5f, true);
  s->SetOutput(stage);
  stage->SetVolume(0.5f);
  s->Play();
  // The source's 0.5 times its group's 0.5. Below, the parent group and the listener each halve
  // that again: 0.25 * 0.5 * 0.5 = 0.0625.
  EXPECT_EQ(Out().Calls().back(), "play 0 Sounds/snd_step loop=1 vol=0.25");
  master->SetVolume(0.5f);
  Audio::SetListenerVolume(0.5f);
  RunFrames(1);
  EXPECT_EQ(Out().Calls().back(), "volume 0 0.0625");
}

TEST_F(SourcesTest, DistanceRollsOffFromTheFirstEnabledListener) {
  Node* ear = Node::Create("ear");
  ear->Add<Listener>();
  Source* s = Make("snd_far", 1.0f, true);
  s->SetSpatialBlend(1.0f);
  s->SetMinDistance(2.0f);
  s->SetMaxDistance(10.0f);
  s->node()->SetPosition({8.0f, 0.0f, 0.0f});
  s->Play();
  // The volume falls as minimum distance over distance: 2 / 8 = 0.25. At 40 the distance is held
  // at the maximum of 10, which gives 2 / 10 = 0.2 and not silence.
  EXPECT_EQ(Out().Calls().back(), "play 0 Sounds/snd_far loop=1 vol=0.25");
  s->node()->SetPosition({40.0f, 0.0f, 0.0f});
  RunFrames(1);
  EXPECT_EQ(Out().Calls().back(), "volume 0 0.2") << "held at the maximum distance";
}

TEST_F(SourcesTest, EveryChannelBusyRefusesOneMore) {
  std::vector<Source*> all;
  // One source more than there are channels. They loop, so no channel comes free by a clip running
  // out.
  for (int i = 0; i < Backend::kChannels + 1; ++i) all.push_back(Make(fmt::format("s{}", i), 1.0f, true));
  for (Source* s : all) s->Play();
  EXPECT_TRUE(all[Backend::kChannels - 1]->IsPlaying());
  EXPECT_FALSE(all.back()->IsPlaying());
  Destroy(all[0]->node());
  RunFrames(1);
  // The refused source has to be played again once a channel is free, and it takes channel 0,
  // which the destroyed node's source held.
  all.back()->Play();
  EXPECT_TRUE(all.back()->IsPlaying());
  EXPECT_EQ(all.back()->Channel(), 0);
}

TEST_F(SourcesTest, TheDeviceBackendHearsTheSameCalls) {
  auto device = OpenDeviceBackend("dummy");
  if (!device) GTEST_SKIP() << "no SDL audio driver";
  std::vector<std::string> headless;
  {
    auto all = Orchestra();
    RunFrames(3);
    // A copy, taken before the stops below are added to the list. Stopping the first set also
    // frees its channels, so that the second set is numbered from 0 again and the two lists can be
    // compared word for word.
    headless = Out().Calls();
    for (Source* s : all) s->Stop();
  }
  AudioSystem::Get().UseBackend(std::move(device));
  auto all = Orchestra();
  RunFrames(3);
  EXPECT_EQ(Out().Calls(), headless);
  EXPECT_EQ(AudioSystem::Get().BusyChannels(), 67);
  EXPECT_STREQ(Out().Name(), "sdl");
}

// The sound manager's wake, its three music channels, volumes and clips by name, checked
// on the null backend's per-channel trace.
#include "framework/zorvUtilSoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Clip.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using zorvUtil::SoundManager;
using eBGM = SoundManager::eBGM_LIST;
using ClipPtr = SoundManager::ClipPtr;

// The clip carries no data bytes; its length comes from the format alone. The name gets a
// "Sounds/" prefix, which the trace shows in full, while the manager's dictionary files the clip
// under the bare name. The default of 10 seconds outlasts the frames run in these tests.
ClipPtr MakeClip(const std::string& name, float seconds = 10.0f) {
  return std::make_shared<engine::audio::Clip>("Sounds/" + name, engine::crypto::Bytes{},
                                               engine::audio::ClipFormat{seconds, 1, 22050});
}

class SoundManagerTest : public wftest::SourceAssetsTest {
 protected:
  // The system scene's manager: editor fields first, then activation, then its first frame.
  SoundManager* Build(const std::function<void(SoundManager&)>& editor = {}) {
    engine::Node* n = engine::Node::Create("SoundManager");
    // The node is inactive while the manager is added, so the editor callback can fill its fields
    // before the wake reads them. On an active node the wake would run inside Add and miss
    // m_BGMList and m_DefaultVolume.
    n->Activate(false);
    auto m = n->Add<SoundManager>();
    if (editor) editor(*m);
    n->Activate(true);
    // The path tables are read in the first frame, not at activation, so lookups by name need this
    // frame.
    RunFrames(1);
    return m.Get();
  }
  // Only for the three real channels: GetBgmSoundPlayer gives null for ALL, and the result is
  // dereferenced here unchecked.
  engine::audio::Source* SourceOf(SoundManager* m, eBGM ch) { return m->GetBgmSoundPlayer(ch)->m_Source.Get(); }
  // The backend calls that address one channel, "play 3 ..." shortened to "play ...".
  std::vector<std::string> Trace(int channel) {
    std::vector<std::string> out;
    for (const auto& call : engine::audio::Audio::Output().Calls()) {
      std::istringstream in(call);
      std::string verb, rest;
      int ch = -1;
      in >> verb >> ch;
      // The rest keeps its leading space, so "play 3 Sounds/a loop=1 vol=1" becomes "play" + "
      // Sounds/a loop=1 vol=1". For "stop 3" nothing is left and the entry is just "stop".
      std::getline(in, rest);
      if (ch == channel) out.push_back(verb + rest);
    }
    return out;
  }
  bool Logged(const std::string& line) {
    // Held in a local so that begin() and end() belong to the same container. The whole line must
    // match, including its level prefix such as "Warning: ".
    auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

}  // namespace

TEST_F(SoundManagerTest, WakeMakesThreeChannelsAListenerAndTheFirstClipOfANameWins) {
  auto first = MakeClip("snd_a");
  SoundManager* m = Build([&](SoundManager& s) {
    // The second clip has the same name but is another object, so the pointer comparison below
    // tells which one was kept. The null entry must be passed over by the wake.
    s.m_BGMList = {first, MakeClip("snd_a"), nullptr};
    s.m_DefaultVolume = 0.7f;
  });
  EXPECT_EQ(SoundManager::Instance(), m);
  EXPECT_EQ(m->m_BgmPlayerList.size(), 3u);
  EXPECT_NE(SourceOf(m, eBGM::BGM01), SourceOf(m, eBGM::BGM02));
  EXPECT_NE(m->node()->Get<engine::audio::Listener>(), nullptr);
  EXPECT_EQ(engine::audio::Audio::ListenerVolume(), 0.7f);
  EXPECT_EQ(m->m_BgmDict.at("snd_a"), first);
  EXPECT_EQ(m->GetBgmSoundPlayer(eBGM::ALL), nullptr);
  // The manager has moved itself to the persistent scene.
  EXPECT_EQ(m->node()->GetScene(), E().PersistentScene());
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItselfAndAnEnabledListenerIsReused) {
  // This listener has to exist before Build, because the manager looks for one when it wakes and
  // adds its own only if it finds none.
  engine::Node::Create("Camera")->Add<engine::audio::Listener>();
  SoundManager* m = Build();
  EXPECT_EQ(m->node()->Get<engine::audio::Listener>(), nullptr);
  // A Ref tests false once its node is destroyed; a raw pointer could not be checked after the
  // frame.
  engine::Ref<engine::Node> second = engine::Node::Create("SoundManager(Clone)");
  second->Add<SoundManager>();
  RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::Instance(), m);
}

TEST_F(SoundManagerTest, ThreeChannelsPlayAtOnceAndAPlayingClipIsNotRestarted) {
  SoundManager* m = Build();
  auto a = MakeClip("a"), b = MakeClip("b"), c = MakeClip("c");
  m->PlayBGM(a, eBGM::BGM01);
  m->PlayBGM(b, eBGM::BGM02);
  m->PlayBGM(c, eBGM::ENVIRONMENT);
  RunFrames(10);
  std::vector<int> channels;
  for (eBGM ch : {eBGM::BGM01, eBGM::BGM02, eBGM::ENVIRONMENT}) {
    EXPECT_TRUE(m->IsPlayBGM(ch));
    // The channel numbers are asked from the sources, so the test does not depend on the order in
    // which the audio system hands them out.
    channels.push_back(SourceOf(m, ch)->Channel());
  }
  EXPECT_EQ(Trace(channels[0]), std::vector<std::string>{"play Sounds/a loop=1 vol=1"});
  EXPECT_EQ(Trace(channels[2]), std::vector<std::string>{"play Sounds/c loop=1 vol=1"});
  EXPECT_EQ(engine::audio::AudioSystem::Get().BusyChannels(), 3);

  // With a fade time of 0 the volume applies at once and leaves exactly one "volume 0.3" call in
  // the trace.
  m->GetBgmSoundPlayer(eBGM::BGM01)->SetVolume(0.3f, 0.0f);
  const float position = SourceOf(m, eBGM::BGM01)->Time();
  // A restart would show up as a second "play" entry, and the 1 second fade-in would make it begin
  // at vol=0.
  m->PlayBGM(a, eBGM::BGM01, 1.0f);  // the same clip: no restart, no volume change
  m->PlayBGM("a", eBGM::BGM01);
  RunFrames(1);
  EXPECT_EQ(Trace(channels[0]), (std::vector<std::string>{"play Sounds/a loop=1 vol=1", "volume 0.3"}));
  // The play position must have moved on from the saved one; a rewind would put it back near zero.
  EXPECT_GT(SourceOf(m, eBGM::BGM01)->Time(), position);

  m->StopBGM(0.0f, eBGM::BGM01);  // stopped at once, its clip cleared: the same request restarts
  m->PlayBGM(a, eBGM::BGM01);
  // Only the last entry matters, since the stop leaves calls of its own. The new start is at the
  // music volume of 1, not at the 0.3 set directly on the player before.
  EXPECT_EQ(Trace(channels[0]).back(), "play Sounds/a loop=1 vol=1");
}

TEST_F(SoundManagerTest, StopAllChannelsIsInstantButOneChannelFades) {
  SoundManager* m = Build();
  m->PlayBGM(MakeClip("a"), eBGM::BGM01);
  m->PlayBGM(MakeClip("b"), eBGM::BGM02);
  m->PlayBGM(MakeClip("c"), eBGM::ENVIRONMENT);
  m->StopBGM(0.1f, eBGM::BGM02);
  EXPECT_TRUE(m->IsPlayBGM(eBGM::ALL));
  // No frame runs between this call and the next check, so a fade of 0.1 s would still count as
  // playing. For ALL the fade time has no effect.
  m->StopBGM(0.1f, eBGM::ALL);
  EXPECT_FALSE(m->IsPlayBGM(eBGM::ALL));

  m->PlayBGM(MakeClip("c"), eBGM::ENVIRONMENT);
  m->StopBGM(1.0f, eBGM::MAX);  // not a channel: nothing
  // Only the environment channel plays here: for ALL, one playing channel is enough.
  EXPECT_TRUE(m->IsPlayBGM(eBGM::ALL));
  EXPECT_FALSE(m->IsPlayBGM(eBGM::MAX));
}

TEST_F(SoundManagerTest, FadesAreLinearPerFrameAndEndExactly) {
  SoundManager* m = Build();
  m->PlayBGM(MakeClip("a"), eBGM::BGM01, 0.1f);
  // Read while the source plays and kept, because the trace of this channel is needed again after
  // the stop.
  const int ch = SourceOf(m, eBGM::BGM01)->Channel();
  RunFrames(4);
  std::vector<std::string> t = Trace(ch);
  ASSERT_EQ(t.size(), 4u);  // 0.1 s at 30 frames per second: three steps
  EXPECT_EQ(t[0], "play Sounds/a loop=1 vol=0");
  // One frame is 1/30 s of a 0.1 s fade, so each step moves the volume by a third. substr(7) cuts
  // off "volume " before the number is parsed.
  EXPECT_NEAR(std::stof(t[1].substr(7)), 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(std::stof(t[2].substr(7)), 2.0f / 3.0f, 1e-6f);
  EXPECT_EQ(t[3], "volume 1");

  // Empties the trace so that the indices below count from the stop.
  engine::audio::Audio::Output().ClearCalls();
  m->StopBGM(0.1f, eBGM::BGM01);
  RunFrames(4);
  t = Trace(ch);
  // From 1 the volume goes to 2/3, then 1/3, and the third step is reported as "stop" and not as a
  // volume of 0. The fourth frame adds nothing.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(std::stof(t[1].substr(7)), 1.0f / 3.0f, 1e-6f);
  EXPECT_EQ(t[2], "stop");
  EXPECT_EQ(SourceOf(m, eBGM::BGM01)->GetClip(), nullptr);
}

TEST_F(SoundManagerTest, MusicVolumeIsStoredAtOnceWhileTheChannelsFade) {
  SoundManager* m = Build();
  m->PlayBGM(MakeClip("a"), eBGM::BGM01);
  m->SetBGMVolume(0.5f, 1.0f);
  EXPECT_EQ(m->GetBGMVolume(), 0.5f);
  RunFrames(15);
  // 15 frames are 0.5 s, half of the fade from 1 to 0.5, which gives 0.75.
  EXPECT_NEAR(SourceOf(m, eBGM::BGM01)->Volume(), 0.75f, 1e-5f);
  m->PlayBGM(MakeClip("b"), eBGM::BGM02);  // started during the change: at the new volume
  EXPECT_EQ(SourceOf(m, eBGM::BGM02)->Volume(), 0.5f);
  // 31 frames in all, one more than the 30 that make up the second, so rounding in the summed
  // frame times cannot leave the fade unfinished and the exact comparison holds.
  RunFrames(16);
  EXPECT_EQ(SourceOf(m, eBGM::BGM01)->Volume(), 0.5f);

  // The master volume goes to the listener, apart from the music volume that is set on each
  // source.
  m->SetMasterVolume(0.25f);
  EXPECT_EQ(engine::audio::Audio::ListenerVolume(), 0.25f);
}

TEST_F(SoundManagerTest, PauseResumeAndTheSoundTestTouchOnlyMusic) {
  SoundManager* m = Build();
  m->PlayBGM(MakeClip("a"), eBGM::BGM01);
  m->PlayBGM(MakeClip("b"), eBGM::BGM02);
  m->SoundTestPause();
  EXPECT_TRUE(SourceOf(m, eBGM::BGM01)->IsPaused());
  // The sound test pauses the first channel and leaves the second running, unlike PauseAllBGM
  // below, after which no channel counts as playing.
  EXPECT_TRUE(m->IsPlayBGM(eBGM::BGM02));
  m->SoundTestResume();
  m->PauseAllBGM();
  EXPECT_FALSE(m->IsPlayBGM(eBGM::ALL));
  m->ResumeAllBGM();
  EXPECT_TRUE(m->IsPlayBGM(eBGM::BGM01) && m->IsPlayBGM(eBGM::BGM02));
}

TEST_F(SoundManagerTest, NamesResolveThroughTheListsThenThePathTable) {
  auto title = MakeClip("snd_40_00_Bgm_00_Title");
  SoundManager* m = Build([&](SoundManager& s) { s.m_BGMList = {title}; });
  // Required for the next check: the name must be in the table as well, or the list would win
  // without a rival.
  ASSERT_TRUE(m->m_BgmPathDict.contains("snd_40_00_Bgm_00_Title"));
  m->PlayBGM("snd_40_00_Bgm_00_Title", eBGM::BGM01);
  EXPECT_EQ(SourceOf(m, eBGM::BGM01)->GetClip(), title);  // the list wins over the table

  m->PlayBGM("snd_01_00_Bgm_00_Home", eBGM::BGM02);  // the table: loaded from the resources
  EXPECT_EQ(SourceOf(m, eBGM::BGM02)->GetClip()->Name(), "Sounds/snd_01_00_Bgm_00_Home");
  // A clip loaded through the table is not entered in the dictionary, which keeps only the listed
  // clips.
  EXPECT_FALSE(m->m_BgmDict.contains("snd_01_00_Bgm_00_Home"));

  m->PlayBGM("snd_nothing", eBGM::ENVIRONMENT);
  EXPECT_TRUE(Logged("Warning: snd_nothing not found"));
  EXPECT_FALSE(m->IsPlayBGM(eBGM::ENVIRONMENT));
  // A null clip and a start on ALL are both ignored. The environment channel is idle at this
  // point, so a wrongly started clip would show there.
  m->PlayBGM(ClipPtr(), eBGM::ENVIRONMENT);
  m->PlayBGM("snd_01_00_Bgm_00_Home", eBGM::ALL);
  EXPECT_FALSE(m->IsPlayBGM(eBGM::ENVIRONMENT));
}

// One audio source with a linear fade: exact steps, fade-in from 0, fade-out stop.
#include "framework/zorvUtilSoundPlayer.h"

#include <gtest/gtest.h>

#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorvUtil::SoundPlayer;

class SoundPlayerTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source = engine::Node::Create("Speaker")->Add<engine::audio::Source>().Get();
    player.Initialize(source);
    clip = std::make_shared<engine::audio::Clip>("Sounds/loop", engine::crypto::Bytes{},
                                                 engine::audio::ClipFormat{10.0f, 1, 22050});
  }
  // Fade steps of 0.125 s over fades of 0.5 s: every value is exact in binary.
  std::vector<float> Steps(int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) {
      // The fade is stepped by hand, without engine frames, so the step length is fixed and the
      // clip's own time does not matter. After each step the source must carry the same volume as
      // the player.
      player.StepFade(0.125f);
      v.push_back(player.m_Volume);
      EXPECT_EQ(source->Volume(), player.m_Volume);
    }
    return v;
  }
  engine::audio::Source* source = nullptr;
  SoundPlayer player;
  std::shared_ptr<engine::audio::Clip> clip;
};

}  // namespace

TEST_F(SoundPlayerTest, FadeInStartsAtZeroAndRisesLinearlyToThePlayersVolume) {
  player.SetVolume(0.8f, 0.0f);
  // The fade-in aims at the player's volume of 0.8, not at 1: each step covers 0.125 / 0.5 of it,
  // which is 0.2. The fifth step finds the fade finished and changes nothing.
  player.Play(clip, true, 0.5f);
  EXPECT_TRUE(player.IsPlay());
  EXPECT_EQ(source->Volume(), 0.0f);
  EXPECT_EQ(Steps(5), (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 0.8f}));
  // Zero remaining time means that no fade is running.
  EXPECT_EQ(player.m_NowTime, 0.0f);
  EXPECT_TRUE(player.IsPlay());
}

TEST_F(SoundPlayerTest, FadeOutStopsTheSourceAndClearsItsClipWhenItEndsExactlyOnZero) {
  player.Play(clip, true, 0.0f);
  player.Stop(0.5f);
  // Four steps of 0.25 lead from 1 to 0; until the last one the source keeps playing.
  EXPECT_EQ(Steps(3), (std::vector<float>{0.75f, 0.5f, 0.25f}));
  EXPECT_TRUE(player.IsPlay());
  // The fourth step leaves exactly 0 seconds: the fade has ended and the stop applies.
  EXPECT_EQ(Steps(1), std::vector<float>{0.0f});
  EXPECT_FALSE(player.IsPlay());
  EXPECT_EQ(source->GetClip(), nullptr);
}

TEST_F(SoundPlayerTest, AVolumeChangeDuringAFadeStartsAFreshFadeFromTheCurrentVolume) {
  player.Play(clip, true, 0.0f);
  player.SetVolume(0.0f, 0.5f);
  Steps(2);  // 0.5
  // The new fade drops the old target and the old remaining time: from 0.5 to 1 in 0.25 s is two
  // steps of 0.25, then the volume holds.
  player.SetVolume(1.0f, 0.25f);
  EXPECT_EQ(Steps(3), (std::vector<float>{0.75f, 1.0f, 1.0f}));
  EXPECT_TRUE(player.IsPlay());  // no stop flag on a plain volume fade
}

TEST_F(SoundPlayerTest, ImmediateForms) {
  player.Play(clip, false, 0.0f);
  player.SetVolume(0.3f, 0.0f);
  EXPECT_EQ(source->Volume(), 0.3f);
  player.MoveVolume(0.0f, 0.0f, true);  // no time: the end at once, with its stop
  EXPECT_FALSE(player.IsPlay());
  // The clip is passed again because the stop before took it off the source.
  player.Play(clip, false, 0.0f);
  player.Stop(0.0f);
  EXPECT_FALSE(player.IsPlay());
  EXPECT_EQ(source->GetClip(), nullptr);
}

TEST_F(SoundPlayerTest, PlayRestartsAndCancelsARunningFade) {
  player.Play(clip, true, 0.0f);
  player.Stop(0.5f);
  // One of four steps is done, so the fade-out with its pending stop is still running when Play
  // comes.
  Steps(1);
  player.SetVolume(0.6f, 0.0f);
  // This form takes no clip and replays the one the source still holds.
  player.Play(0.0f);
  EXPECT_EQ(player.m_NowTime, 0.0f);
  // More steps than the three the old fade had left: if its stop were still pending, it would
  // apply here and end the playback.
  Steps(4);
  EXPECT_TRUE(player.IsPlay());
  EXPECT_EQ(source->Volume(), 0.6f);
}

TEST_F(SoundPlayerTest, AMissingSourceIsIgnored) {
  engine::Destroy(source->node());
  // Lets the destruction complete, so the player is left with a reference to a source that is
  // gone.
  RunFrames(1);
  player.Play(clip, true, 0.5f);
  player.SetVolume(0.5f, 0.0f);
  player.Stop(0.0f);
  player.Pause();
  player.SetAudioMixerGroup(nullptr);
  EXPECT_FALSE(player.IsPlay());
  // The volume is stored in the player even when there is no source to pass it on to.
  EXPECT_EQ(player.m_Volume, 0.5f);
}

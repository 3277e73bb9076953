// Field sound on a hub whose stage manager names the music: stage music kept across
// sub-stages, stopped and restarted; effect levels under m_fSEVol; the list's upkeep;
// mixer routing; pause; the listener on the character.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Clip.h"
#include "platform/audio/MixerGroup.h"
#include "platform/audio/Source.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/support/TestClips.h"

namespace {

using zorvUtil::SoundManager;
using Channel = SoundManager::eBGM_LIST;
using ClipPtr = SoundManager::ClipPtr;

// The default of 20 seconds is far longer than the frames a test here runs, so a clip that falls
// silent was stopped and did not run out.
ClipPtr MakeClip(const std::string& name, float seconds = 20.0f) { return wftest::MakeClip("Sounds/" + name, seconds); }

class FieldSound : public fieldtest::FieldHubTest {
 protected:
  // The hub gets the controller before Init gets the hub. The tests then only run frames and make
  // no update calls of their own, so the controller's upkeep is driven by the engine's frames.
  void SetUp() override {
    FieldHubTest::SetUp();
    sm = engine::Node::Create("SoundManager")->Add<SoundManager>().Get();
    LoadStage();
    snd = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
    hub->SoundMngCtrl = snd;
    snd->Init(hub.Get());
    RunFrames(1);
  }
  // A stage manager with this music, ambient loop and mixer group becomes the current one.
  void Stage(ClipPtr bgm, ClipPtr env = nullptr, std::shared_ptr<engine::audio::MixerGroup> group = nullptr) {
    // Each call creates a new stage node and points the hub at it, as a change of sub-stage would.
    // The music does not change until the test calls PlayBGM.
    auto* s = engine::Node::Create("Stage")->Add<fieldtest::RecStage>().Get();
    s->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE;
    s->BGMAudioClip = std::move(bgm);
    s->BGMEnvAudioClip = std::move(env);
    s->AudioMixerGrp = std::move(group);
    hub->m_pStageMngCtrl = s;
  }
  engine::audio::Source* Music(Channel c) const { return sm->GetBgmSoundPlayer(c)->m_Source.Get(); }
  float Volume(const SoundManager::PlayerPtr& p) const { return p->m_Source->Volume(); }

  SoundManager* sm = nullptr;
  std::shared_ptr<scr_03_91_FieldSoundMngCtrl> snd;
};

TEST_F(FieldSound, MusicRunsOnAcrossSubStagesWithTheSameClipAndStopsAtOnceWithoutOne) {
  std::vector<std::string> trace;
  E().SetTraceSink([&](const std::string& l) { trace.push_back(l); });
  const ClipPtr house = MakeClip("snd_bgm_house"), wind = MakeClip("snd_env_wind");
  Stage(house, wind);
  snd->PlayBGM();
  RunFrames(30);
  // Thirty frames of 1/30 second bring the music to about 1.0 second. After one more frame a
  // continued clip stands above that, a restarted one near 0.03.
  const float played = Music(Channel::BGM01)->Time();
  ASSERT_GT(played, 0.9f);

  Stage(house, wind);  // the neighbouring sub-stage shares both loops
  snd->PlayBGM();
  RunFrames(1);
  EXPECT_TRUE(Music(Channel::BGM01)->IsPlaying());
  EXPECT_GT(Music(Channel::BGM01)->Time(), played);  // not restarted
  // The trace covers both PlayBGM calls, so a count of one shows that the second did not start the
  // clip again.
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const std::string& l) { return fieldtest::TraceHas({l}, "field bgm snd_bgm_house"); }),
            1);

  Stage(nullptr);
  snd->PlayBGM();
  EXPECT_FALSE(Music(Channel::BGM01)->IsPlaying());
  EXPECT_FALSE(Music(Channel::ENVIRONMENT)->IsPlaying());
  // The remembered clip and player are dropped along with the sound, so nothing is left for a
  // later stage to be compared with.
  EXPECT_EQ(snd->m_pBefBgmClip, nullptr);
  EXPECT_EQ(snd->m_pSndPlayerBgm, nullptr);
}

// An explicit stop has to undo the rule that the same clip runs on, or the second PlayBGM would
// leave the stage silent.
TEST_F(FieldSound, StopThenPlayOnTheSameStageRestartsTheMusic) {
  Stage(MakeClip("snd_bgm_house"));
  snd->PlayBGM();
  RunFrames(30);
  struct Row {
    const char* name;
    int framesBetween;  // 0: in the frame of the stop, while it still fades out
  };
  for (const Row& r : {Row{"after the fade-out", 15}, Row{"during the fade-out", 0}}) {
    SCOPED_TRACE(r.name);
    snd->StopBGM();
    // Fifteen frames are half a second, enough for the fade-out to finish; with zero, PlayBGM
    // meets a source that is still fading.
    RunFrames(r.framesBetween);
    snd->PlayBGM();
    RunFrames(20);
    EXPECT_TRUE(Music(Channel::BGM01)->IsPlaying());
    // Twenty frames after a restart the clip is at about 0.67 seconds, while a continued one would
    // be past 1.0. The full volume below shows that the old fade no longer pulls the new play
    // down.
    EXPECT_LT(Music(Channel::BGM01)->Time(), 0.7f);
    EXPECT_FLOAT_EQ(Music(Channel::BGM01)->Volume(), 1.0f);
  }
}

TEST_F(FieldSound, SEVolIsACeilingOnTheOptionVolumeForTheListedPlayers) {
  Stage(nullptr);
  auto before = snd->PlaySE(MakeClip("se_a"), false, false);
  snd->SetSEVol(0.0f, 0.5f);
  // The fade of 0.5 seconds takes 15 frames, so after 7 the effect is still audible; 7 plus 9
  // makes 16, one more than the fade needs.
  RunFrames(7);
  EXPECT_GT(Volume(before), 0.0f);
  RunFrames(9);  // 15 steps of 1/30 in single precision leave a sliver of the fade
  EXPECT_FLOAT_EQ(Volume(before), 0.0f);
  auto after = snd->PlaySE(MakeClip("se_b"), false, false);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Volume(after), 1.0f);  // the option volume: m_fSEVol reaches listed players only

  sm->SetSEVolume(0.6f, 0.0f);
  // Raised back to 1.0, the level no longer limits anything, so both players end at the option
  // volume of 0.6: one rises from 0, the other falls from 1.0.
  snd->SetSEVol(1.0f, 0.5f);
  RunFrames(16);
  EXPECT_FLOAT_EQ(Volume(before), 0.6f);
  EXPECT_FLOAT_EQ(Volume(after), 0.6f);
}

TEST_F(FieldSound, APlayerThatEndedStaysListedUntilTheNextUpdate) {
  Stage(nullptr);
  scr_03_00_FieldAudioClipData* data = engine::Node::Create("Obj")->Add<scr_03_00_FieldAudioClipData>().Get();
  // At 0.05 seconds the clip lasts one and a half frames, so it ends by itself well within the
  // wait of ten.
  data->AudioClipData = MakeClip("se_short", 0.05f);
  data->UseAudioMixer = false;
  auto p = snd->PlaySE(data, false);
  ASSERT_TRUE(p);
  ASSERT_TRUE(RunUntil([&] { return !p->IsPlay(); }, 10));
  // The listing is asked for by data object, not by clip. This check must directly follow the
  // wait, because one further frame removes the entry.
  EXPECT_TRUE(snd->IsPlaySE(data));
  RunFrames(1);
  EXPECT_FALSE(snd->IsPlaySE(data));
  data->AudioClipData = nullptr;
  // Data without a clip gives no player, so callers have to expect null.
  EXPECT_EQ(snd->PlaySE(data, false), nullptr);
}

TEST_F(FieldSound, AMixerRoutedEffectIgnoresNoDuplicate) {
  auto group = std::make_shared<engine::audio::MixerGroup>("Stage", nullptr);
  Stage(nullptr, nullptr, group);
  const ClipPtr clip = MakeClip("se_door");
  ASSERT_TRUE(snd->PlaySE(clip, false, true));
  // The first player is still sounding, which is why the same clip is refused with a null result.
  EXPECT_EQ(snd->PlaySE(clip, false, true), nullptr);
  // The same clip and the same no-duplicate flag, but routed through the mixer: now a second
  // player is handed out, and its output is the group of the current stage manager.
  auto routed = snd->PlaySE(clip, true, true);
  ASSERT_TRUE(routed);
  EXPECT_EQ(routed->m_Source->Output(), group);
  EXPECT_EQ(snd->GetStageAudioMixerGroup(), group);
}

TEST_F(FieldSound, PauseHoldsTheListedEffectsAndLeavesTheMusic) {
  Stage(MakeClip("snd_bgm_house"));
  snd->PlayBGM();
  auto se = snd->PlaySE(MakeClip("se_loop", 5.0f), false, false);
  fieldtest::Hub::SetPause(true);
  RunFrames(3);
  EXPECT_TRUE(se->m_Source->IsPaused());
  EXPECT_TRUE(Music(Channel::BGM01)->IsPlaying());
  // A paused effect must not be taken for one that has ended. It stays listed through the pause
  // and is still there after the first update that follows the release.
  EXPECT_EQ(snd->m_arySndPlayerSE.size(), 1u);  // no upkeep while paused
  fieldtest::Hub::SetPause(false);
  RunFrames(1);
  EXPECT_TRUE(se->IsPlay());
  EXPECT_EQ(snd->m_arySndPlayerSE.size(), 1u);
}

TEST_F(FieldSound, TheListenerStandsOnTheCharacter) {
  // These coordinates are exact in single precision, so the comparison can ask for equality.
  hub->m_pCharCtrl->node()->SetPosition({1.5f, 0.25f, 3.0f});
  RunFrames(1);
  EXPECT_EQ(sm->node()->Position(), engine::Vec3(1.5f, 0.25f, 3.0f));
}

}  // namespace

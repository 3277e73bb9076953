// The home music holder: which track it plays for a save, a play asked for before its
// load, the environment loop that never restarts, and its one instance.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/Scenes.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Backend.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "tests/data/SaveDataFixture.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {
using Bgm = scr_01_00_HomeBgmControl;
using Track = Bgm::eBGM_LIST;
using SM = zorvUtil::SoundManager;

// Every test starts with a save store, a game data node, a sound manager and the registered home
// music template, but no holder yet. Each test makes its own, so it controls the frame in which
// the load happens.
class HomeBgm : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    // Points the manager at a member of this fixture, so TearDown hands it nullptr before that
    // member is destroyed.
    SaveDataManager::SetStore(&store);
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    engine::Node::Create("SoundManager")->Add<SM>();
    content::RegisterHomeBgmTemplate();
    RunFrames(1);
  }
  void TearDown() override {
    engine::Content::Clear();
    SaveDataManager::SetStore(nullptr);
    SourceAssetsTest::TearDown();
  }
  scr_GameDataInfo& G() { return *owner; }
  // Stages 0 to 8 are all nine; with them cleared the save's own track choice starts to count.
  void ClearAll() {
    for (int s = 0; s < 9; ++s) G()._order_SetStageClearParam(s, 1);
  }
  // The holder from the common resources, asked to play before its start-up load.
  Bgm* SpawnAndPlay() {
    engine::Node* n = engine::Spawn(engine::TemplateRef{content::kHomeBgmTemplate});
    Bgm* b = n ? n->Get<Bgm>() : nullptr;
    // Called in the same frame as the spawn, so the request has to wait for the load; the next
    // RunFrames(1) lets it through.
    if (b) b->PlayBgm(0.0f);
    return b;
  }
  // Gives the clip's name only while the channel is really sounding. A missing player, a stopped
  // source and a source without a clip all come back as "".
  static std::string OnChannel(SM::eBGM_LIST ch) {
    auto p = SM::Instance()->GetBgmSoundPlayer(ch);
    engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
    return s && s->IsPlaying() && s->GetClip() ? SM::ClipName(s->GetClip()) : "";
  }
  // Counts over the whole call log of the audio backend, matching the clip name as a substring;
  // each match adds 1.
  static int PlaysOf(const std::string& clip) {
    int n = 0;
    for (const auto& c : engine::audio::Audio::Output().Calls()) n += c.rfind("play ", 0) == 0 && c.find(clip) != std::string::npos;
    return n;
  }

  savetest::RecordingStore store;
  engine::Ref<scr_GameDataInfo> owner;
};

struct Row {
  const char* name;
  bool allCleared;
  // Empty means the setter is never called, which differs from storing any track.
  std::optional<Track> chosen;
  std::string track;
};

class HomeBgmTracks : public HomeBgm, public ::testing::WithParamInterface<Row> {};

TEST_P(HomeBgmTracks, PlayWhatTheSaveAllowsOnceLoaded) {
  const Row& row = GetParam();
  if (row.allCleared) ClearAll();
  if (row.chosen) G()._order_SetHomeBgm(*row.chosen);
  Bgm* b = SpawnAndPlay();
  ASSERT_NE(b, nullptr);
  // No frame has run since the play request: the load is pending and the channel silent. One frame
  // later both the music and the environment loop sound.
  EXPECT_TRUE(b->m_IsLoadWait);
  EXPECT_EQ(OnChannel(SM::eBGM_LIST::BGM01), "");
  RunFrames(1);
  EXPECT_FALSE(b->m_IsLoadWait);
  EXPECT_EQ(OnChannel(SM::eBGM_LIST::BGM01), row.track);
  EXPECT_EQ(OnChannel(SM::eBGM_LIST::ENVIRONMENT), "snd_01_00_Env_00_Home");
}

// The first and last rows store the same choice, TITLE, so only the cleared stages account for
// their different tracks.
const Row kRows[] = {
    {"BeforeAllClearedNormalWhateverTheChoice", false, Track::TITLE, "snd_01_00_Bgm_00_Home"},
    {"AllClearedNeverChoseComp", true, std::nullopt, "snd_01_00_Bgm_01_Home_Cmp"},
    {"AllClearedTheChoice", true, Track::TITLE, "snd_40_00_Bgm_00_Title"},
};
INSTANTIATE_TEST_SUITE_P(All, HomeBgmTracks, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(HomeBgm, PlayingAgainRestartsNeitherLoop) {
  Bgm* b = SpawnAndPlay();
  RunFrames(1);
  // Fixes the count at one play each, so the repeated requests below would show up as 2 or more.
  ASSERT_EQ(PlaysOf("snd_01_00_Env_00_Home"), 1);
  ASSERT_EQ(PlaysOf("snd_01_00_Bgm_00_Home"), 1);
  b->PlayEnv();
  b->PlayEnv();
  b->PlayBgm(0.0f);
  RunFrames(1);
  EXPECT_EQ(PlaysOf("snd_01_00_Env_00_Home"), 1);
  EXPECT_EQ(PlaysOf("snd_01_00_Bgm_00_Home"), 1);
}

TEST_F(HomeBgm, OneHolderLivesUntilItIsDestroyed) {
  G()._order_SetHomeBgm(Track::NORMAL);
  Bgm::Create();
  Bgm* first = Bgm::Live();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->node()->Name(), "scr_01_00_HomeBgmControl");
  EXPECT_EQ(first->m_eNowBgm, Track::NORMAL);
  // Neither a second Create nor a copy spawned from the template may replace the live holder:
  // after a frame one is left, and it is still the first.
  Bgm::Create();
  SpawnAndPlay();
  RunFrames(1);
  EXPECT_EQ(engine::FindAll<Bgm>().size(), 1u);
  EXPECT_EQ(Bgm::Live(), first);
  Bgm::DestroyHomeBgm();
  EXPECT_EQ(Bgm::Live(), nullptr);
  Bgm::DestroyHomeBgm();  // none left: nothing happens
}

TEST_F(HomeBgm, ATrackPastTheListLoadsNothing) {
  Bgm* b = SpawnAndPlay();
  // MAX yields no clip, yet it is still recorded as the current track. The COMP load afterwards
  // shows that a failed load does not block the next one.
  EXPECT_EQ(b->LoadAudioClip(Track::MAX), nullptr);
  EXPECT_EQ(b->m_eNowBgm, Track::MAX);
  EXPECT_NE(b->LoadAudioClip(Track::COMP), nullptr);
}
}  // namespace

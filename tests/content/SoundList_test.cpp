// Every sound the game names by its file name resolves through the packaged sound list
// with the sound manager's default path settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using zorvUtil::SoundManager;

class SoundListTest : public wftest::SourceAssetsTest {};

const char* kMusic[] = {
    "snd_01_00_Bgm_00_Home",     "snd_01_00_Bgm_01_Home_Cmp", "snd_40_00_Bgm_00_Title",    "snd_10_13_bgm_00_opening",
    "snd_10_13_bgm_06_01_event", "snd_10_13_bgm_08_01_event", "snd_10_13_bgm_09_ending",
};
const char* kEffects[] = {"snd_10_13_me", "snd_10_01_Se_Itm_Select", "snd_40_00_se_Start"};

}  // namespace

TEST_F(SoundListTest, EveryNamedSoundResolves) {
  auto* m = engine::Node::Create("SoundManager")->Add<SoundManager>().Get();
  RunFrames(1);
  for (const char* name : kMusic) {
    SCOPED_TRACE(name);
    m->PlayBGM(name, SoundManager::eBGM_LIST::BGM01);
    auto source = m->GetBgmSoundPlayer(SoundManager::eBGM_LIST::BGM01)->m_Source;
    ASSERT_TRUE(m->IsPlayBGM(SoundManager::eBGM_LIST::BGM01));
    EXPECT_EQ(source->GetClip()->Name(), std::string("Sounds/") + name);
  }
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    auto p = m->PlaySE(name);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsPlay());
  }
  // Every entry of the list is reached by one of the two path settings, and nothing failed.
  EXPECT_EQ(m->m_BgmPathDict.size() + m->m_SePathDict.size(), std::size(kMusic) + std::size(kEffects));
  for (const auto& l : LogLines()) EXPECT_FALSE(l.starts_with("Error") || l.ends_with("not found")) << l;
}

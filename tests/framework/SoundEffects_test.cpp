// Effects of the sound manager: the pool of 32, reuse, no-duplicate plays, external
// players that wrap a caller's source, stops by name and clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/storage/Assets.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using zorvUtil::SoundManager;
using ClipPtr = SoundManager::ClipPtr;

// Plays effects through the sound manager and checks which player each call gets, when a player is
// free again and what the stop calls reach. The manager keeps two lists: pooled players with
// sources of their own, and external players that wrap a source handed in by the caller. MakeClip
// gives clips a length but no audio data, so a case chooses whether a clip outlasts it or runs out
// within a few frames.
ClipPtr MakeClip(const std::string& name, float seconds = 10.0f) {
  return std::make_shared<engine::audio::Clip>("Sounds/SE/" + name, engine::crypto::Bytes{},
                                               engine::audio::ClipFormat{seconds, 1, 22050});
}

class SoundEffectsTest : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    m = engine::Node::Create("SoundManager")->Add<SoundManager>().Get();
    RunFrames(1);
  }
  // A scene object's own source holding its clip.
  engine::audio::Source* CallerSource(const ClipPtr& clip) {
    auto* s = engine::Node::Create("Gimmick")->Add<engine::audio::Source>().Get();
    s->SetClip(clip);
    return s;
  }
  // Compares whole lines, so the "Warning: " prefix has to be part of the text.
  int Count(const std::string& line) {
    auto lines = LogLines();
    return int(std::count(lines.begin(), lines.end(), line));
  }
  SoundManager* m = nullptr;
};

}  // namespace

TEST_F(SoundEffectsTest, ThePoolIsExhaustedAt32AndAStoppedPlayerIsReused) {
  std::set<engine::audio::Source*> sources;
  std::vector<SoundManager::PlayerPtr> players;
  for (int i = 0; i < 32; ++i) {
    // No frames run in this loop and the clips last ten seconds, so no player becomes free on the
    // way.
    auto p = m->PlaySE(MakeClip("se" + std::to_string(i)), true);
    ASSERT_NE(p, nullptr) << i;
    sources.insert(p->m_Source.Get());
    players.push_back(p);
  }
  EXPECT_EQ(sources.size(), 32u);
  // A full pool refuses the new effect with null and one warning; it does not cut off a playing
  // one.
  EXPECT_EQ(m->PlaySE(MakeClip("extra"), false), nullptr);
  EXPECT_EQ(Count("Warning: SE AudioSource is full"), 1);

  players[7]->Stop(0.0f);
  auto again = m->PlaySE(MakeClip("extra"), false);
  // The stopped player itself comes back, so a pointer kept from its earlier play now refers to
  // the new effect.
  EXPECT_EQ(again, players[7]);
  EXPECT_TRUE(again->IsPlay());
  EXPECT_EQ(m->m_SePlayerList.size(), 32u);
}

TEST_F(SoundEffectsTest, AFinishedEffectFreesItsPlayerForTheNextOne) {
  auto first = m->PlaySE(MakeClip("short", 0.05f), false);
  // Three frames are enough for the 0.05 s clip to run out.
  RunFrames(3);
  EXPECT_FALSE(m->IsPlaySE());
  EXPECT_EQ(m->PlaySE(MakeClip("next"), false), first);
}

TEST_F(SoundEffectsTest, AnIdlePlayerWhoseSourceCannotSoundGetsAnotherOne) {
  auto p = m->PlaySE(MakeClip("a"), false);
  p->Stop(0.0f);
  engine::audio::Source* old = p->m_Source.Get();
  // A disabled source cannot play. The manager keeps the player and gives it a new source.
  old->SetEnabled(false);
  auto again = m->PlaySE(MakeClip("a"), false);
  ASSERT_EQ(again, p);
  EXPECT_NE(again->m_Source.Get(), old);
  EXPECT_TRUE(again->IsPlay());
}

TEST_F(SoundEffectsTest, NoDuplicatePlaysLookAtPooledPlayersOnly) {
  auto clip = MakeClip("step");
  ASSERT_NE(m->PlaySE(clip, 0.0f, nullptr, true), nullptr);
  // The last argument forbids duplicates: the same clip is still playing, so the call gives null.
  EXPECT_EQ(m->PlaySE(clip, 0.0f, nullptr, true), nullptr);
  EXPECT_NE(m->PlaySE(clip, 0.0f, nullptr, false), nullptr);

  auto door = MakeClip("door");
  ASSERT_NE(m->PlaySE(CallerSource(door)), nullptr);
  // The door clip is already sounding, but on a caller's source, which the duplicate check does
  // not look at.
  EXPECT_NE(m->PlaySE(door, 0.0f, nullptr, true), nullptr);
  EXPECT_EQ(m->PlaySE(ClipPtr(), 0.0f, nullptr, false), nullptr);
}

TEST_F(SoundEffectsTest, ExternalPlayersRestartTheCallersClipAndAreDroppedOnceStopped) {
  m->SetSEVolume(0.6f, 0.0f);
  auto clip = MakeClip("conveyor", 0.05f);
  engine::audio::Source* own = CallerSource(clip);
  auto p = m->PlaySE(own, 0.0f);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_Source.Get(), own);
  EXPECT_TRUE(own->IsPlaying());
  // The manager's effect volume is written to the caller's own source.
  EXPECT_EQ(own->Volume(), 0.6f);
  EXPECT_EQ(own->GetClip(), clip);
  EXPECT_FALSE(m->IsPlaySE());  // external players do not count
  RunFrames(3);                 // the clip has run out
  EXPECT_TRUE(m->m_ExSePlayerList.empty());
  // The cast picks the overload that takes a source; a bare nullptr would fit several.
  EXPECT_EQ(m->PlaySE(static_cast<engine::audio::Source*>(nullptr)), nullptr);
}

TEST_F(SoundEffectsTest, TheExternalListHasItsOwnLimit) {
  // Lowered so that two external players fill the list.
  m->MAX_SE = 2;
  for (int i = 0; i < 2; ++i) ASSERT_NE(m->PlaySE(CallerSource(MakeClip("x"))), nullptr);
  EXPECT_EQ(m->PlaySE(CallerSource(MakeClip("x"))), nullptr);
  EXPECT_EQ(Count("Warning: SE AudioSource is full"), 1);
  // The full external list does not use up places in the pool.
  EXPECT_NE(m->PlaySE(MakeClip("pooled"), false), nullptr);
}

TEST_F(SoundEffectsTest, StopsByNameAndClipLeaveExternalPlayersAlone) {
  auto chime = MakeClip("chime");
  auto pooled = m->PlaySE(chime, true);
  auto other = m->PlaySE(MakeClip("other"), true);
  auto external = m->PlaySE(CallerSource(chime));
  // The same clip plays in both lists; the pooled player stops and the external one goes on.
  m->StopSE(chime, 0.0f);
  EXPECT_FALSE(pooled->IsPlay());
  EXPECT_TRUE(other->IsPlay());
  EXPECT_TRUE(external->IsPlay());

  m->StopSE("other", 0.0f);
  EXPECT_FALSE(other->IsPlay());
  // A name that is not playing is ignored.
  m->StopSE("unknown", 0.0f);
  EXPECT_TRUE(external->IsPlay());

  m->PlaySE("chime", true);  // known by name since its first play
  // Without a name or clip the stop reaches external players too. The 0.1 s fade is over within
  // the four frames below, and until then the effect counts as playing.
  m->StopSE(0.1f);
  EXPECT_TRUE(m->IsPlaySE());  // fading out
  RunFrames(4);
  EXPECT_FALSE(m->IsPlaySE());
  EXPECT_TRUE(m->m_ExSePlayerList.empty());
}

TEST_F(SoundEffectsTest, UnknownEffectNamesGiveNone) {
  // An unknown name gives null and a warning.
  EXPECT_EQ(m->PlaySE("snd_missing"), nullptr);
  EXPECT_EQ(Count("Warning: snd_missing not found"), 1);
}

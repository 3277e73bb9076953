// Effects: the pool of players on the manager's node and the external players that wrap
// sources their callers own.
#include <algorithm>

#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"

namespace zorvUtil {

namespace {
// Compares the clip pointers, not the names; a player whose source is gone holds no clip.
bool Holds(const SoundPlayer& p, const SoundManager::ClipPtr& clip) {
  const engine::audio::Source* s = p.m_Source.Get();
  return s && s->GetClip() == clip;
}
}  // namespace

// Plays once, without a loop. With isNoDuplicatePlay, a pooled player already sounding this clip
// makes the call return null; external players are not looked at.
SoundManager::PlayerPtr SoundManager::PlaySE(const ClipPtr& clip, float fadeinTime, const GroupPtr& group,
                                             bool isNoDuplicatePlay) {
  if (!clip) return nullptr;
  if (isNoDuplicatePlay) {
    for (const auto& p : m_SePlayerList) {
      if (p->IsPlay() && Holds(*p, clip)) return nullptr;
    }
  }
  return PlaySE(clip, false, fadeinTime, group);
}

SoundManager::PlayerPtr SoundManager::PlaySE(const ClipPtr& clip, bool isLoop, float fadeinTime,
                                             const GroupPtr& group) {
  if (!clip) return nullptr;
  const std::string name = ClipName(clip);
  // Registers the clip so that the overload by name and StopSE by name can find it. A name already
  // in the table keeps its first clip.
  m_SeDict.try_emplace(name, clip);
  return PlaySE(name, isLoop, fadeinTime, group);
}

SoundManager::PlayerPtr SoundManager::PlaySE(const std::string& name, bool isLoop, float fadeinTime,
                                             const GroupPtr& group) {
  ClipPtr clip = FindClip(name, false);
  if (!clip) {
    engine::Log::Warning("{} not found", name);
    return nullptr;
  }
  // A player whose source is gone also reads as not playing, so it can be picked here and is given
  // a new source further down.
  auto idle = std::find_if(m_SePlayerList.begin(), m_SePlayerList.end(), [](const auto& p) { return !p->IsPlay(); });
  PlayerPtr player;
  if (idle != m_SePlayerList.end()) {
    player = *idle;
  } else {
    // Reached only when no pooled player is idle, so the limit counts players that are all
    // sounding.
    if (int(m_SePlayerList.size()) >= MAX_SE) {
      engine::Log::Warning("SE AudioSource is full");
      return nullptr;
    }
    player = std::make_shared<SoundPlayer>();
    player->Initialize(AddSource());
    m_SePlayerList.push_back(player);
  }
  const engine::audio::Source* s = player->m_Source.Get();
  // A source that is gone, disabled or on an inactive node would stay silent, so the player moves
  // to another one. Unused sources on the node are tried before a new one is added.
  if (!s || !s->node() || !s->node()->IsActiveInTree() || !s->enabled()) {
    engine::audio::Source* spare = FreeSourceOnNode();
    player->m_Source = spare ? spare : AddSource();
  }
  // The volume has to be set before Play, which takes it as the level to fade in to. It also lifts
  // a reused player that an earlier fade-out left at 0.
  player->SetVolume(m_SEVolume, 0.0f);
  player->Play(clip, isLoop, fadeinTime);
  player->SetAudioMixerGroup(group);
  return player;
}

// Plays the caller's source with the clip and loop flag it already has. These players sit in a
// list of their own with its own MAX_SE limit, and an idle one is simply pointed at the new
// source.
SoundManager::PlayerPtr SoundManager::PlaySE(engine::audio::Source* source, float fadeinTime, const GroupPtr& group) {
  if (!source) return nullptr;
  auto idle =
      std::find_if(m_ExSePlayerList.begin(), m_ExSePlayerList.end(), [](const auto& p) { return !p->IsPlay(); });
  PlayerPtr player;
  if (idle != m_ExSePlayerList.end()) {
    player = *idle;
    player->m_Source = source;
  } else {
    if (int(m_ExSePlayerList.size()) >= MAX_SE) {
      engine::Log::Warning("SE AudioSource is full");
      return nullptr;
    }
    player = std::make_shared<SoundPlayer>();
    player->Initialize(source);
    m_ExSePlayerList.push_back(player);
  }
  player->SetVolume(m_SEVolume, 0.0f);
  player->Play(fadeinTime);
  player->SetAudioMixerGroup(group);
  return player;
}

void SoundManager::StopSE(float fadeoutTime) {
  for (auto& p : m_SePlayerList) p->Stop(fadeoutTime);
  for (auto& p : m_ExSePlayerList) p->Stop(fadeoutTime);
}

// Looks the name up in m_SeDict alone; a name that is not there does nothing.
void SoundManager::StopSE(const std::string& name, float fadeoutTime) {
  if (auto it = m_SeDict.find(name); it != m_SeDict.end()) StopSE(it->second, fadeoutTime);
}

// Reaches pooled players only, so a caller's own source with the same clip keeps sounding.
void SoundManager::StopSE(const ClipPtr& clip, float fadeoutTime) {
  if (!clip) return;
  for (auto& p : m_SePlayerList) {
    if (Holds(*p, clip)) p->Stop(fadeoutTime);
  }
}

// External players do not count here, although StopSE(fadeoutTime) stops them as well.
bool SoundManager::IsPlaySE() const {
  return std::any_of(m_SePlayerList.begin(), m_SePlayerList.end(), [](const auto& p) { return p->IsPlay(); });
}

bool SoundManager::HoldsSource(const engine::audio::Source* s) const {
  auto held = [s](const PlayerPtr& p) { return p->m_Source.Get() == s; };
  return std::any_of(m_SePlayerList.begin(), m_SePlayerList.end(), held) ||
         std::any_of(m_BgmPlayerList.begin(), m_BgmPlayerList.end(), held);
}

// A source on the manager's node or its active children that no pooled or channel player
// holds; disabled ones would not sound and are passed over.
engine::audio::Source* SoundManager::FreeSourceOnNode() const {
  for (engine::audio::Source* s : node()->FindAllInSubtree<engine::audio::Source>()) {
    // A held source is not free even while it is silent; otherwise an effect could take over the
    // source of an idle BGM channel.
    if (s->IsEnabledInTree() && !HoldsSource(s)) return s;
  }
  return nullptr;
}

}  // namespace zorvUtil

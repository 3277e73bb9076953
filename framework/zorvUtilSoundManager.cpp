/*
 * Owns the sound players and looks up clips by name. OnCreate builds the music channels and the
 * clip dictionaries, OnStart reads the packaged paths, and OnFrame steps the fades of every
 * player. Music calls go through FindClip to get the clip and Channel to get the player; both may
 * give null, which ends the call without playing.
 */
#include "framework/zorvUtilSoundManager.h"

#include <algorithm>

#include "online/AdsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

namespace zorvUtil {

namespace {
// MAX is 3, so the channels are 0 to 2 and Channel refuses ALL, which is 4.
constexpr int kChannels = static_cast<int>(SoundManager::eBGM_LIST::MAX);
}  // namespace

std::string SoundManager::ClipName(const ClipPtr& clip) {
  if (!clip) return {};
  const std::string& n = clip->Name();
  // "SE/hit" gives "hit"; a name without a separator is returned whole.
  const auto slash = n.find_last_of("/\\");
  return slash == std::string::npos ? n : n.substr(slash + 1);
}

// --- wake, first frame, each frame ---

void SoundManager::OnCreate() {
  if (Instance() != this) {
    engine::Destroy(node());
    engine::Destroy(static_cast<engine::Component*>(this));
    return;
  }
  engine::Node* root = node();
  if (!root->Parent()) engine::Engine::Current().MarkPersistent(root);

  const auto listeners = engine::FindAll<engine::audio::Listener>();
  // A disabled listener does not count; with no enabled one, this node gets its own.
  const bool heard = std::any_of(listeners.begin(), listeners.end(), [](auto* l) { return l->enabled(); });
  if (!heard) root->Add<engine::audio::Listener>();

  m_BgmPlayerList.clear();
  // The order of creation is the channel number, because Channel indexes this list directly.
  for (int i = 0; i < kChannels; ++i) {
    auto p = std::make_shared<SoundPlayer>();
    p->Initialize(AddSource());
    m_BgmPlayerList.push_back(std::move(p));
  }
  for (const auto& clip : m_BGMList) {
    if (clip) m_BgmDict.try_emplace(ClipName(clip), clip);  // the first clip of a name wins
  }
  for (const auto& clip : m_SEList) {
    if (clip) m_SeDict.try_emplace(ClipName(clip), clip);
  }
  m_BgmVolume = 1.0f;
  m_SEVolume = 1.0f;
  engine::audio::AudioSystem::Get().SetListenerVolume(m_DefaultVolume);
}

void SoundManager::OnStart() {
  // Until these tables are filled, a name resolves only through the clip dictionaries.
  ReadSoundList(m_BgmPath, m_BgmPathDict);
  ReadSoundList(m_SePath, m_SePathDict);
}

void SoundManager::OnFrame() {
  for (auto& p : m_BgmPlayerList) p->StepFade();
  for (auto& p : m_SePlayerList) p->StepFade();
  for (auto& p : m_ExSePlayerList) p->StepFade();
  // Drops only the manager's share of a stopped player; a caller that still holds the shared
  // pointer keeps it alive.
  std::erase_if(m_ExSePlayerList, [](const PlayerPtr& p) { return !p->IsPlay(); });
}

engine::audio::Source* SoundManager::AddSource() { return node()->Add<engine::audio::Source>().Get(); }

SoundPlayer* SoundManager::Channel(eBGM_LIST type) const {
  const int i = static_cast<int>(type);
  // The size test covers calls made before OnCreate has filled the list.
  if (i < 0 || i >= kChannels || size_t(i) >= m_BgmPlayerList.size()) return nullptr;
  return m_BgmPlayerList[size_t(i)].get();
}

SoundManager::ClipPtr SoundManager::FindClip(const std::string& name, bool music) const {
  const auto& dict = music ? m_BgmDict : m_SeDict;
  // A registered clip wins over a packaged file of the same name, and nothing is loaded for it.
  if (auto it = dict.find(name); it != dict.end()) return it->second;
  const auto& paths = music ? m_BgmPathDict : m_SePathDict;
  if (auto it = paths.find(name); it != paths.end()) return engine::audio::Clips::Load(it->second);
  return nullptr;
}

// --- music ---

void SoundManager::PlayBGM(const ClipPtr& clip, eBGM_LIST type, float fadeinTime, bool isLoop, const GroupPtr& group) {
  if (!clip) return;
  const std::string name = ClipName(clip);
  // Registering the clip lets the overload by name find it; a name already known keeps its first
  // clip.
  m_BgmDict.try_emplace(name, clip);
  PlayBGM(name, type, fadeinTime, isLoop, group);
}

void SoundManager::PlayBGM(const std::string& name, eBGM_LIST type, float fadeinTime, bool isLoop,
                           const GroupPtr& group) {
  ClipPtr clip = FindClip(name, true);
  if (!clip) {
    engine::Log::Warning("{} not found", name);
    return;
  }
  SoundPlayer* p = Channel(type);
  if (!p) return;
  const engine::audio::Source* s = p->m_Source.Get();
  // The early return also leaves the loop setting, the fade and the mixer group of the running
  // music as they are.
  if (s && s->GetClip() == clip && s->IsPlaying()) return;  // no restart, no volume change
  p->SetVolume(m_BgmVolume, 0.0f);
  p->Play(clip, isLoop, fadeinTime);
  p->SetAudioMixerGroup(group);
}

void SoundManager::StopAllBGM(float fadeoutTime) {
  for (auto& p : m_BgmPlayerList) p->Stop(fadeoutTime);
}

void SoundManager::StopBGM(float fadeoutTime, eBGM_LIST type) {
  if (type == eBGM_LIST::ALL) {
    // To fade out all channels, use StopAllBGM, which hands its time to each player.
    for (auto& p : m_BgmPlayerList) p->Stop(0.0f);
  } else if (SoundPlayer* p = Channel(type)) {
    p->Stop(fadeoutTime);
  }
}

void SoundManager::PauseAllBGM() {
  for (auto& p : m_BgmPlayerList) p->Pause();
}

void SoundManager::ResumeAllBGM() {
  for (auto& p : m_BgmPlayerList) p->Resume();
}

bool SoundManager::IsPlayBGM(eBGM_LIST type) const {
  if (type == eBGM_LIST::ALL) {
    // True as soon as one channel plays.
    return std::any_of(m_BgmPlayerList.begin(), m_BgmPlayerList.end(), [](const auto& p) { return p->IsPlay(); });
  }
  const SoundPlayer* p = Channel(type);
  return p && p->IsPlay();
}

SoundManager::PlayerPtr SoundManager::GetBgmSoundPlayer(eBGM_LIST type) const {
  // Channel has checked the range, so the index is valid here; MAX and ALL give a null pointer.
  return Channel(type) ? m_BgmPlayerList[size_t(static_cast<int>(type))] : nullptr;
}

void SoundManager::SoundTestPause() {
  if (SoundPlayer* p = Channel(eBGM_LIST::BGM01)) p->Pause();
}

void SoundManager::SoundTestResume() {
  if (SoundPlayer* p = Channel(eBGM_LIST::BGM01)) p->Resume();
}

// --- volumes and listener ---

void SoundManager::SetBGMVolume(float vol, float changeTime) {
  for (auto& p : m_BgmPlayerList) p->SetVolume(vol, changeTime);
  // Holds the target at once, so GetBGMVolume does not follow a gradual change, and music started
  // later uses the new value.
  m_BgmVolume = vol;
  // The ads get the new volume directly, without the change time.
  if (AdsManager* ads = engine::FindFirst<AdsManager>()) ads->SetVolume(vol);
}

void SoundManager::SetSEVolume(float vol, float changeTime) {
  for (auto& p : m_SePlayerList) p->SetVolume(vol, changeTime);
  for (auto& p : m_ExSePlayerList) p->SetVolume(vol, changeTime);
  // Stored apart from the players, so the value is kept even when none exist yet.
  m_SEVolume = vol;
}

// Acts on the listener and leaves the stored music and effect volumes alone.
void SoundManager::SetMasterVolume(float vol) { engine::audio::AudioSystem::Get().SetListenerVolume(vol); }

void SoundManager::SetListenerPosition(const engine::Vec3& pos) {
  // Moves the whole node, and with it the listener that OnCreate may have added there.
  if (engine::Node* n = node()) n->SetPosition(pos);
}

}  // namespace zorvUtil

#pragma once
// The game's one sound service: music on three fixed channels, effects on a pool of
// players that grows up to MAX_SE, caller-owned sources as external effects (up to
// MAX_SE more), clips found by name in the editor lists or through the packaged sound
// list, stored music and effect volumes, linear fades.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/SingletonComponent.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/core/Enum.h"
#include "platform/math/Vec.h"

namespace zorvUtil {

// The record of the sound list: packaged sound file paths with folders and extension.
struct SoundPathData {
  std::vector<std::string> m_PathArray;
};

class SoundManager : public SingletonComponent<SoundManager> {
 public:
  ENGINE_NESTED_ENUM(eBGM_LIST, BGM01 = 0, BGM02 = 1, ENVIRONMENT = 2, MAX = 3, ALL = 4)

  using ClipPtr = SoundPlayer::ClipPtr;
  using GroupPtr = SoundPlayer::GroupPtr;
  using PlayerPtr = std::shared_ptr<SoundPlayer>;

  static constexpr std::string_view kSoundListPath = "Sound/SoundFilePath";

  // Editor data.
  std::vector<ClipPtr> m_BGMList;
  std::vector<ClipPtr> m_SEList;
  // Fragments that select the music and the effect entries of the sound list; the
  // defaults fit the packaged list (music in Sounds/, effects in Sounds/SE/).
  std::string m_BgmPath = "Assets/Resources/Sounds/snd_";
  std::string m_SePath = "Assets/Resources/Sounds/SE/";
  int MAX_SE = 32;
  float m_DefaultVolume = 1.0f;

  float m_BgmVolume = 1.0f;
  float m_SEVolume = 1.0f;
  std::unordered_map<std::string, std::string> m_BgmPathDict;  // file name -> resource path
  std::unordered_map<std::string, std::string> m_SePathDict;
  std::unordered_map<std::string, ClipPtr> m_BgmDict;  // clip name -> clip
  std::unordered_map<std::string, ClipPtr> m_SeDict;
  std::vector<PlayerPtr> m_BgmPlayerList;  // index = channel
  std::vector<PlayerPtr> m_SePlayerList;   // never shrinks
  std::vector<PlayerPtr> m_ExSePlayerList; // dropped once they stop

  // --- music ---
  void PlayBGM(const ClipPtr& clip, eBGM_LIST type, float fadeinTime = 0.0f, bool isLoop = true,
               const GroupPtr& group = nullptr);
  void PlayBGM(const std::string& name, eBGM_LIST type, float fadeinTime = 0.0f, bool isLoop = true,
               const GroupPtr& group = nullptr);
  void StopAllBGM(float fadeoutTime);
  // ALL stops the three channels at once, whatever the fade-out.
  void StopBGM(float fadeoutTime, eBGM_LIST type);
  void PauseAllBGM();
  void ResumeAllBGM();
  bool IsPlayBGM(eBGM_LIST type) const;
  PlayerPtr GetBgmSoundPlayer(eBGM_LIST type) const;

  // --- effects ---
  PlayerPtr PlaySE(const ClipPtr& clip, float fadeinTime, const GroupPtr& group, bool isNoDuplicatePlay);
  PlayerPtr PlaySE(const ClipPtr& clip, bool isLoop, float fadeinTime = 0.0f, const GroupPtr& group = nullptr);
  PlayerPtr PlaySE(const std::string& name, bool isLoop = false, float fadeinTime = 0.0f,
                   const GroupPtr& group = nullptr);
  // A caller's own source, restarted with its own clip.
  PlayerPtr PlaySE(engine::audio::Source* source, float fadeinTime = 0.0f, const GroupPtr& group = nullptr);
  void StopSE(float fadeoutTime);
  // Pooled players only.
  void StopSE(const std::string& name, float fadeoutTime);
  void StopSE(const ClipPtr& clip, float fadeoutTime);
  bool IsPlaySE() const;

  // --- volumes and listener ---
  void SetBGMVolume(float vol, float changeTime);
  float GetBGMVolume() const { return m_BgmVolume; }
  void SetSEVolume(float vol, float changeTime);
  float GetSEVolume() const { return m_SEVolume; }
  void SetMasterVolume(float vol);
  void SetListenerPosition(const engine::Vec3& pos);
  void SoundTestPause();
  void SoundTestResume();

  // The dictionary key of a clip: its file name, without folders.
  static std::string ClipName(const ClipPtr& clip);
  // Reads the sound list into a path table with one path setting; false after a failure
  // (logged), with the entries added before it kept.
  static bool ReadSoundList(std::string_view pathSetting, std::unordered_map<std::string, std::string>& table);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  SoundPlayer* Channel(eBGM_LIST type) const;
  ClipPtr FindClip(const std::string& name, bool music) const;
  engine::audio::Source* AddSource();
  engine::audio::Source* FreeSourceOnNode() const;
  bool HoldsSource(const engine::audio::Source* s) const;
};

}  // namespace zorvUtil

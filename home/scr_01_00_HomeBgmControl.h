#pragma once
// The home's music: one of three tracks on music channel BGM01 and an environment loop
// on the ENVIRONMENT channel. One instance that outlives scene changes, so the track goes
// on over the screens reached from home; the world map and the gallery start it again.
// Created by home (or the world map) when none lives; destroyed when play leaves the
// home area. Its destruction stops nothing: the sound manager plays on.
#include <memory>

#include "data/AssetBundleManager.h"
#include "data/HomeEnums.h"
#include "framework/SingletonComponent.h"

namespace engine::audio {
class Clip;
}

class scr_01_00_HomeBgmControl : public SingletonComponent<scr_01_00_HomeBgmControl> {
 public:
  using eBGM_LIST = scr_01_00_HomeBgmControl_eBGM_LIST;
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;

  static constexpr const char* kObjectName = "scr_01_00_HomeBgmControl";
  static constexpr const char* kSoundFolder = "Sounds/";

  ClipPtr m_Bgm;
  ClipPtr m_Env;  // set in the template; nothing loads it
  bool m_IsLoadWait = false;
  eBGM_LIST m_eNowBgm = eBGM_LIST::COMP;

  // The resource name of a track; empty for MAX and beyond.
  static const char* TrackName(eBGM_LIST kind);

  // Plays the loaded track on BGM01, looping, then the environment loop; before the
  // start-up load only remembers that a play is wanted.
  void PlayBgm(float fadeInTime);
  // Loads that track and plays it with no fade-in.
  void PlayBgm(eBGM_LIST kind);
  ClipPtr LoadAudioClip(eBGM_LIST kind);
  // The loop on ENVIRONMENT; never restarts one that plays.
  void PlayEnv();
  ClipPtr GetBgmAudioClip() const { return m_Bgm; }

  // The start-up load: the track by the save, then a waiting play and the loop. The
  // music is packaged, so the start calls it at once; neither argument is read.
  void LoadEndCallback(AssetBundleManager::eERROR_LIST error, AssetBundleManager::Bundle bundle);
  void EnvLoadEndCallback(AssetBundleManager::eERROR_LIST error, AssetBundleManager::Bundle bundle);

  // The live holder, or none (without the singleton's warning).
  static scr_01_00_HomeBgmControl* Live();
  static void DestroyHomeBgm();
  // A new bare holder when none lives.
  static void Create();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

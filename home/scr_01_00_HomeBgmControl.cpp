/*
 * Keeps one persistent holder of the home music and hands its clips to the sound manager. OnCreate
 * settles which instance stays, then OnStart loads a track through LoadEndCallback. A play request
 * and the load may come in either order: an empty m_Bgm means there is no track to play yet, and
 * m_IsLoadWait carries a request that came too early over to the load. m_eNowBgm follows the last
 * track asked of LoadAudioClip.
 */
#include "home/scr_01_00_HomeBgmControl.h"

#include <string>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"

namespace {
using Ctl = scr_01_00_HomeBgmControl;
using SM = zorvUtil::SoundManager;

// The saved choice; a record that never chose reads COMP.
Ctl::eBGM_LIST SavedChoice() {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  return g ? g->_order_GetHomeBgm() : Ctl::eBGM_LIST::COMP;
}

bool AllStagesCleared() {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  return g && g->_order_IsAllStageClear();
}
}  // namespace

const char* Ctl::TrackName(eBGM_LIST kind) {
  switch (kind) {
    case eBGM_LIST::COMP: return "snd_01_00_Bgm_01_Home_Cmp";
    case eBGM_LIST::NORMAL: return "snd_01_00_Bgm_00_Home";
    case eBGM_LIST::TITLE: return "snd_40_00_Bgm_00_Title";
    default: return "";
  }
}

// A duplicate removes its whole node and returns before the persistence step. Only a root node is
// marked persistent; one under a parent is left as it is.
void Ctl::OnCreate() {
  if (!CheckInstance()) {
    engine::Destroy(node());
    return;
  }
  engine::Node* root = node();
  if (root && !root->Parent()) engine::Engine::Current().MarkPersistent(root);
}

void Ctl::OnStart() {
  m_eNowBgm = SavedChoice();
  LoadEndCallback(AssetBundleManager::eERROR_LIST::NONE, nullptr);
}

void Ctl::LoadEndCallback(AssetBundleManager::eERROR_LIST /*error*/, AssetBundleManager::Bundle /*bundle*/) {
  // The saved choice counts only once all stages are cleared. Until then NORMAL is loaded, and
  // LoadAudioClip overwrites the value OnStart put in m_eNowBgm.
  const eBGM_LIST choice = AllStagesCleared() ? SavedChoice() : eBGM_LIST::NORMAL;
  m_Bgm = LoadAudioClip(choice);
  if (m_IsLoadWait) {
    // Cleared before the call, because PlayBgm sets it again when the load gave no clip.
    m_IsLoadWait = false;
    PlayBgm(0.0f);
  }
  PlayEnv();
}

void Ctl::EnvLoadEndCallback(AssetBundleManager::eERROR_LIST /*error*/, AssetBundleManager::Bundle /*bundle*/) {
  PlayEnv();
}

Ctl::ClipPtr Ctl::LoadAudioClip(eBGM_LIST kind) {
  m_eNowBgm = kind;
  const int k = static_cast<int>(kind);
  if (k < 0 || k >= static_cast<int>(eBGM_LIST::MAX)) {
    engine::Log::Warning("LoadAudioClip error!");
    return nullptr;
  }
  engine::Log::Info("{}", TrackName(kind));
  return engine::audio::Clips::Load(std::string(kSoundFolder) + TrackName(kind));
}

void Ctl::PlayBgm(float fadeInTime) {
  if (!m_Bgm) {
    m_IsLoadWait = true;
    engine::Log::Info("Home bgm load wait!!!");
    return;
  }
  if (SM* sm = SM::Instance()) sm->PlayBGM(m_Bgm, SM::eBGM_LIST::BGM01, fadeInTime, true, nullptr);
  PlayEnv();
}

void Ctl::PlayBgm(eBGM_LIST kind) {
  m_Bgm = LoadAudioClip(kind);
  PlayBgm(0.0f);
}

void Ctl::PlayEnv() {
  if (!m_Env) {
    engine::Log::Info("Home env load wait!!!");
    return;
  }
  SM* sm = SM::Instance();
  if (!sm || sm->IsPlayBGM(SM::eBGM_LIST::ENVIRONMENT)) return;
  sm->PlayBGM(m_Env, SM::eBGM_LIST::ENVIRONMENT, 0.0f, true, nullptr);
}

Ctl* Ctl::Live() { return engine::FindFirst<Ctl>(); }

void Ctl::DestroyHomeBgm() {
  Ctl* c = Live();
  if (!c) return;
  engine::Destroy(c->node());
  engine::Destroy(static_cast<engine::Component*>(c));
}

// Starts no track by itself: OnStart loads one, and it is heard once PlayBgm has been called,
// before or after that load.
void Ctl::Create() {
  if (Live()) return;
  engine::Node* n = engine::Node::Create(kObjectName);
  if (Ctl* c = n->Add<Ctl>().Get()) c->m_eNowBgm = SavedChoice();
}

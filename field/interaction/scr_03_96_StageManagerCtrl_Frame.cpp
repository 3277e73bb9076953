// The stage manager's per-frame step and its pause and release.
#include <algorithm>
#include <typeinfo>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/FieldAnimatorPause.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/KeptCopy.h"
#include "platform/core/Node.h"

using M = scr_03_96_StageManagerCtrl;

void M::StepSprLoaders() {
  using L = scr_03_00_FieldSpriteLoader;
  // A plain loader that is not LOADING has nothing to do; only a load it starts (counted)
  // or another list can change that.
  if (m_bSprLoadersQuiet && m_uSprLoadsQuietAt == L::LoadsStarted() && m_lstSprLoadersQuiet == m_lstSprLoaders) {
    return;
  }
  // Copies: a loader's step may finish and change what the stage lists.
  engine::ForEachOfCopy(m_lstSprLoaders, m_lstSprLoadersWalk, [&](const auto& l) {
    if (L* s = l.Get()) s->CallUpdate(m_pFieldMngCtrl.Get());
  });
  m_bSprLoadersQuiet = std::none_of(m_lstSprLoaders.begin(), m_lstSprLoaders.end(), [](const auto& r) {
    const L* l = r.Get();
    return l && (typeid(*l) != typeid(L) || l->m_eLoadState == L::eLOAD_STATE::LOADING);
  });
  if (!m_bSprLoadersQuiet) return;
  m_uSprLoadsQuietAt = L::LoadsStarted();
  m_lstSprLoadersQuiet = m_lstSprLoaders;
}

void M::CallUpdate(float deltaTime) {
  StepSprLoaders();
  engine::ForEachOfCopy(m_lstAudioClipLoaders, m_lstAudioClipLoadersWalk, [](const auto& l) {
    if (scr_03_00_FieldAudioClipLoader* a = l.Get()) a->CallUpdate();
  });
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_bPauseFlag) return;
  if (scr_03_00_FieldCmn_CatCtrl* cat = m_pCatCtrl.Get()) cat->CallUpdate(deltaTime);
}

void M::ReqPause() {
  m_lstAnimators.clear();
  m_lstParticles.clear();
  for (engine::Node* root : GetRootObjs()) {
    // Active objects only: inactive parts of the hierarchy are skipped.
    fieldinteraction::PauseAnimators(root, m_lstAnimators);
    for (engine::fx::Particles* p : root->FindAllInSubtree<engine::fx::Particles>()) {
      if (!p->IsPlaying(false)) continue;
      m_lstParticles.emplace_back(p);
      p->Pause(false);
    }
  }
  if (scr_03_00_FieldCmn_CatCtrl* cat = m_pCatCtrl.Get()) cat->ReqPause();
  for (const auto& d : ArrayMapObjectPlayables) {
    if (engine::timeline::Director* dir = d.Get()) dir->Pause();
  }
  fieldcore::Trace("pause");
}

void M::ReqReleasePause() {
  fieldinteraction::ReleaseAnimators(m_lstAnimators);
  for (const auto& p : m_lstParticles) {
    if (engine::fx::Particles* ps = p.Get()) ps->Play(false);
  }
  if (scr_03_00_FieldCmn_CatCtrl* cat = m_pCatCtrl.Get()) cat->ReqReleasePause();
  for (const auto& d : ArrayMapObjectPlayables) {
    if (engine::timeline::Director* dir = d.Get()) dir->Resume();
  }
  fieldcore::Trace("release");
}

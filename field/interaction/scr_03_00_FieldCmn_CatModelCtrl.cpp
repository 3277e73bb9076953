// The cat model's footstep sounds.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "platform/anim/Events.h"
#include "platform/core/Engine.h"

using Model = scr_03_00_FieldCmn_CatModelCtrl;

void Model::OnCreate() { engine::anim::OnEvent(this, "OnFootStep", &Model::OnFootStep); }

void Model::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  // No index equals -1, so the first step takes its draw unchanged.
  m_iBefPlaySEIdx = -1;
}

void Model::OnFootStep(const std::string& /*strFootType*/) {
  if (ArrayFootStepSEs.empty()) return;
  const int n = static_cast<int>(ArrayFootStepSEs.size());
  int idx = engine::Engine::Current().Rand().Int(0, n);
  // A repeat moves on to the next sound and wraps at the end: with four sounds, 2 after 2 becomes
  // 3, and 3 after 3 becomes 0. A single sound gives 0 again and does repeat.
  if (idx == m_iBefPlaySEIdx) idx = (idx + 1) % n;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const auto& clip = ArrayFootStepSEs[static_cast<size_t>(idx)];
  if (hub && hub->SoundMngCtrl && clip) hub->SoundMngCtrl->PlaySE(clip, true, false);
  // Remembered even when nothing was played, for instance without a sound manager.
  m_iBefPlaySEIdx = idx;
}

// Foot steps: the set of the ground under the feet (or a sequence's override, or the
// stage's default), its effect made once per change of ground and restarted each step,
// and a sound that never repeats the previous clip.
#include <algorithm>

#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/anim/fx/Particles.h"
#include "platform/audio/Clip.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"

using Chara = scr_03_92_FieldCharaCtrl;
using StepSet = scr_03_92_FieldCharFootStepEffCtrl;

namespace {
// Turns a step reported by the model's animation into particles and a sound. SetFootStepEffList
// has to come first: with an empty list CallOnFootStep returns at once, even if an override is
// set. The objects gathered by AddOnTriStayObj decide the ground when there is no override. The
// last sound's player is kept so that SetFootStepSEVol can still change it while it plays, and
// DropEndedFootStepSE lets go of it afterwards.
constexpr const char* kDefaultTag = "Untagged";
}

void Chara::SetFootStepEffList(const std::vector<engine::Ref<StepSet>>& sets) {
  m_aryFootStepEffList = sets;
  m_pDefFootStepEffCtrl = nullptr;
  for (const auto& s : sets) {
    // The first default in the list is taken; null entries are passed over.
    if (s && s->GetColliderTag() == kDefaultTag) {
      m_pDefFootStepEffCtrl = s;
      break;
    }
  }
}

void Chara::SetOverWriteFootStepEff(StepSet* set) { m_pOverWriteFootStepEffCtrl = set; }

void Chara::DestroyFootEff() {
  if (engine::Node* n = m_pUseFootStepEffObj.Get()) engine::Destroy(n);
  m_pUseFootStepEffObj = nullptr;
  m_aryUseFootStepEffPSs.clear();
  // Forgetting the current set makes the next step build the effect again, even on the same
  // ground.
  m_aryUseFootStepEffCtrl = nullptr;
}

void Chara::CallOnFootStep(const std::string& /*strFootType*/) {
  if (m_aryFootStepEffList.empty()) return;
  StepSet* set = m_pOverWriteFootStepEffCtrl.Get();
  if (!set) {
    for (const auto& candidate : m_aryFootStepEffList) {
      StepSet* c = candidate.Get();
      if (!c) continue;
      for (const auto& touched : m_lstOnTriStayObjs) {
        const engine::Node* t = touched.Get();
        // With sets for Grass and then Wood, feet touching both give Wood, whichever contact was
        // reported first.
        if (t && t->Tag() == c->GetColliderTag()) set = c;  // the last match in list order wins
      }
    }
  }
  if (!set) set = m_pDefFootStepEffCtrl.Get();
  if (!set) return;

  // The effect is made only when the ground kind changes; steps restart its particles.
  if (set != m_aryUseFootStepEffCtrl.Get()) {
    if (engine::Node* old = m_pUseFootStepEffObj.Get()) engine::Destroy(old);
    m_pUseFootStepEffObj = nullptr;
    m_aryUseFootStepEffPSs.clear();
    if (set->GetFootStepEffObj() && node()) {
      engine::Node* eff = engine::Spawn(set->GetFootStepEffObj(), node());
      m_pUseFootStepEffObj = eff;
      if (eff) {
        for (engine::fx::Particles* ps : eff->FindAllInSubtree<engine::fx::Particles>(true)) {
          m_aryUseFootStepEffPSs.emplace_back(ps);
        }
      }
    }
    // Recorded even if the set has no effect, so the spawn is not tried again on each step.
    m_aryUseFootStepEffCtrl = set;
  }
  for (auto& ps : m_aryUseFootStepEffPSs) {
    if (engine::fx::Particles* p = ps.Get()) p->Restart(false);
  }

  const auto& clips = set->GetFootStepSEList();
  if (clips.empty()) return;
  const int count = static_cast<int>(clips.size());
  int idx = engine::Random::Global().Int(0, count);
  // With 3 clips, drawing 2 after 2 gives (2 + 1) % 3 = 0. A single clip gives 0 again and does
  // repeat. Only indices are compared, so the rule also carries over from one ground's list to the
  // next.
  if (idx == m_iBefPlayFootStepSEIdx) idx = (idx + 1) % count;
  const auto& clip = clips[static_cast<size_t>(idx)];
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_91_FieldSoundMngCtrl* snd = hub ? hub->SoundMngCtrl.get() : nullptr;
  // Without a hub or sound manager there is no player, but the index below is still recorded.
  m_pSndPlayerFootStepSE = snd ? snd->PlaySE(clip, true, false) : nullptr;
  if (m_pSndPlayerFootStepSE) m_pSndPlayerFootStepSE->SetVolume(FootStepSEVolume(), 0.0f);
  m_iBefPlayFootStepSEIdx = idx;
  fieldcore::Trace("footstep " + set->GetColliderTag() + " " + (clip ? clip->Name() : std::string("-")));
}

float Chara::FootStepSEVolume() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldSoundMngCtrl* snd = hub ? hub->SoundMngCtrl.get() : nullptr;
  // The lower of the two volumes counts, and the option scales it: 0.5 for steps, 0.8 for the
  // field and an option of 0.5 give 0.25.
  float v = std::min(m_fFootStepSEVol, snd ? snd->GetSEVol() : 1.0f);
  if (const scr_GameDataInfo* save = scr_GameDataInfo::refacc.Get()) v *= save->_GetParam_LocalOptionSoundSEValue();
  return v;
}

void Chara::SetFootStepSEVol(float vol) {
  m_fFootStepSEVol = std::clamp(vol, 0.0f, 1.0f);
  // Only a sound that is still playing is adjusted here; later steps read the new volume when they
  // start.
  if (m_pSndPlayerFootStepSE && m_pSndPlayerFootStepSE->IsPlay()) {
    m_pSndPlayerFootStepSE->SetVolume(FootStepSEVolume(), 0.0f);
  }
}

void Chara::DropEndedFootStepSE() {
  if (m_pSndPlayerFootStepSE && !m_pSndPlayerFootStepSE->IsPlay()) m_pSndPlayerFootStepSE = nullptr;
}

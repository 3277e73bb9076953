// The field cat's frame: the map directors' hold on the model, then the idle step that
// rests, blinks and draws idle motions, handed to the model's animator.
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/IdleMotionLottery.h"
#include "field/interaction/IdleMotionStep.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

using Cat = scr_03_00_FieldCmn_CatCtrl;

namespace {
constexpr int kBase = static_cast<int>(Cat::eANIM_STATE_LAYER_IDX::BASE_LAYER);
constexpr int kFaceAdd = static_cast<int>(Cat::eANIM_STATE_LAYER_IDX::FACE_ADD);
constexpr int kLastIdle = static_cast<int>(Cat::eIDOLING_MOTION::nMAX) - 1;

const scr_03_96_StageManagerCtrl* StageOf(const scr_03_91_FieldManagerCtrl* hub) {
  return hub ? hub->m_pStageMngCtrl.Get() : nullptr;
}
}  // namespace

void Cat::CallUpdate(float deltaTime) {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = StageOf(hub);
  if (!hub || hub->m_bPauseFlag || !stage ||
      stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) {
    return;
  }
  for (const auto& d : ArrayMapPlayables) {
    const engine::timeline::Director* dir = d.Get();
    if (dir && dir->IsEnabledInTree() && dir->IsPlaying()) {
      // Only EndPlaySequence or StartPlaySequence(false) gives it back.
      DetachController();
      break;
    }
  }
  engine::anim::Animator* a = m_pModelAnimator.Get();
  if (!a) return;
  UpdateIdle(deltaTime);
  // Parameters reach a detached animator's controller only once it is back.
  if (!a->GetController()) {
    m_bAnimPrm_IdleCancel = false;
    return;
  }
  static const engine::anim::ParamName kIdlePtn{"iIdlePtn"}, kIdleCancel{"IdleCancel"}, kFaceAddPtn{"iFaceAddPtn"};
  a->Set(kIdlePtn, iAnimPrm_IdlePtn);
  if (m_bAnimPrm_IdleCancel && iAnimPrm_IdlePtn > 0) a->Fire(kIdleCancel);
  m_bAnimPrm_IdleCancel = false;
  a->Set(kFaceAddPtn, iAnimPrm_FaceAddPtn);
}

void Cat::UpdateIdle(float deltaTime) {
  if (m_bIsPlaySeq) {
    iAnimPrm_IdlePtn = 0;
    iAnimPrm_FaceAddPtn = 0;
    return;
  }
  // Idle and blink run on the engine's frame time, the loop timer on the time handed in.
  fieldinteraction::StepIdleMotion(*this, *m_pModelAnimator.Get(), kBase, kFaceAdd, engine::Engine::Current().Time().delta,
                                   deltaTime, [this] { return DrawIdleMotion(); });
}

int Cat::DrawIdleMotion() {
  const scr_03_96_StageManagerCtrl* stage = StageOf(m_pFieldMngCtrl.Get());
  // A stage manager always has its weight array, if empty (all weights 0).
  if (!stage) return 0;
  engine::Random& rnd = engine::Engine::Current().Rand();
  const std::vector<int>& weights = stage->ArrayCatIdolingMotionRatio;
  for (size_t i = 0; i < m_aryIdleMotRatio.size(); ++i) {
    m_aryIdleMotRatio[i] = i < weights.size() ? static_cast<float>(weights[i]) : 0.0f;
  }
  int chosen = 0;
  if (const auto drawn = fieldinteraction::DrawIdleMotionByWeights(m_aryIdleMotRatio, rnd)) {
    chosen = *drawn;
  } else {
    chosen = rnd.Int(1, kLastIdle + 1);
    if (chosen == m_iBefIdlAnmPtn) chosen = chosen % kLastIdle + 1;
    // A list too short for the pattern has no line to read its loop time from.
    if (!m_aryIdolMotInfos.empty() && static_cast<size_t>(chosen) >= m_aryIdolMotInfos.size()) chosen = 0;
  }
  fieldcore::Trace("cat idle " + std::to_string(chosen));
  return chosen;
}

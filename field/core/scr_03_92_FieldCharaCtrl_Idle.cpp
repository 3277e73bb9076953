// Idle motions and blinks while the character stands: a blink every few seconds, and
// after a longer wait an idle motion drawn by the stage's weights.
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/IdleMotionLottery.h"
#include "field/interaction/IdleMotionStep.h"
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

using Chara = scr_03_92_FieldCharaCtrl;

namespace {
constexpr int kBase = static_cast<int>(Chara::eANIMATOR_LAYER::BASE_LAYER);
constexpr int kFaceAdd = static_cast<int>(Chara::eANIMATOR_LAYER::FACE_ADD);
// The fallback draw stays within 1 to kLastIdle, leaving out 0, the value that UpdateIdle sets
// when no motion is wanted.
constexpr int kLastIdle = Chara::kIdlingMotionCount - 1;
}  // namespace

void Chara::UpdateIdle(float deltaTime) {
  // While a sequence plays, both requests are held at 0 and StepIdleMotion is not called, so
  // nothing can be drawn over the sequence.
  if (m_bPlaySeq) {
    iAnimPrm_IdlePtn = 0;
    iAnimPrm_FaceAddPtn = 0;
    return;
  }
  // The draw goes in as a callback, so the weights are rebuilt only when the step asks for a
  // motion.
  fieldinteraction::StepIdleMotion(*this, *m_pAnimator.Get(), kBase, kFaceAdd, deltaTime, deltaTime,
                                   [this] { return DrawIdleMotion(); });
}

int Chara::DrawIdleMotion() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage) return 0;
  auto released = [&](size_t i) { return i < m_aryIdleMotRelFlags.size() && m_aryIdleMotRelFlags[i]; };
  engine::Random& rnd = engine::Random::Global();
  int chosen = 0;
  const int stageNo = static_cast<int>(stage->Stage);
  const int subNo = static_cast<int>(stage->SubStage);
  for (size_t i = 0; i < m_aryIdleMotRatio.size(); ++i) {
    const auto& info = i < m_aryIdolMotInfos.size() ? m_aryIdolMotInfos[i] : nullptr;
    // Weights are rebuilt on each draw because releases, stage and sub-stage can change in
    // between. A motion that is unreleased, has no info or lies past the end of either array
    // weighs 0.
    m_aryIdleMotRatio[i] = released(i) && info ? static_cast<float>(info->GetArrayRatio(stageNo, subNo)) : 0.0f;
  }
  if (const auto drawn = fieldinteraction::DrawIdleMotionByWeights(m_aryIdleMotRatio, rnd)) {
    chosen = *drawn;
  } else {
    // Neither the previous motion again nor one the player has not got.
    chosen = rnd.Int(1, kLastIdle + 1);
    // Walks on from the drawn number and wraps at the end: with kLastIdle at 4, 4 becomes 4 % 4 +
    // 1 = 1. The try limit ends the walk after one full round.
    for (int tries = 0; tries < kLastIdle && (chosen == m_iBefIdlAnmPtn || !released(static_cast<size_t>(chosen)));
         ++tries) {
      chosen = chosen % kLastIdle + 1;
    }
  }
  fieldcore::Trace("char idle " + std::to_string(chosen));
  return chosen;
}

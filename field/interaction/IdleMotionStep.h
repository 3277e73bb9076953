#pragma once
// The idle step the character and the cat share while they stand: a one-shot blink
// request cleared once taken, a blink every few seconds, after a longer wait an idle
// motion with its loop time, and the loop timer running while that motion plays.
// Ctrl carries the idle members and ResetBootIdleMotTime/ResetBootBlinkMotTime under
// the same names in both controllers.
#include <cstddef>

#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

namespace fieldinteraction {

// frameTime runs the blink and idle timers, loopTime the loop timer (the cat takes them
// from different clocks); draw() is the owner's lottery for the next pattern.
template <class Ctrl, class Draw>
void StepIdleMotion(Ctrl& c, const engine::anim::Animator& a, int baseLayer, int faceAddLayer, float frameTime,
                    float loopTime, Draw draw) {
  static const int32_t kFaceWait = engine::anim::Animator::Hash("FaceAdd_Wait");
  static const int32_t kIdleDef = engine::anim::Animator::Hash("Idle_Def");
  if (!a.Current(faceAddLayer).IsHash(kFaceWait)) c.iAnimPrm_FaceAddPtn = 0;
  if (a.InTransition(baseLayer) || !a.Current(baseLayer).IsHash(kIdleDef)) {
    if (c.m_fIdlMotLoopSec > 0.0f) {
      c.m_fIdlMotLoopSec -= loopTime;
      if (c.m_fIdlMotLoopSec < 0.0f) {
        c.m_fIdlMotLoopSec = 0.0f;
        c.ResetBootIdleMotTime();
      }
    }
    // A negative loop time leaves the motion to end by itself.
    if (c.m_fIdlMotLoopSec == 0.0f) {
      c.iAnimPrm_IdlePtn = 0;
      c.iAnimPrm_FaceAddPtn = 0;
    }
    return;
  }
  c.iAnimPrm_IdlePtn = 0;
  c.m_fBootBlinkMotTime -= frameTime;
  if (c.m_fBootBlinkMotTime <= 0.0f) {
    c.iAnimPrm_FaceAddPtn = static_cast<int>(Ctrl::eFACE_ADD_MOTION::BLINK);
    c.ResetBootBlinkMotTime();
  }
  c.m_fBootIdleMotTime -= frameTime;
  if (c.m_fBootIdleMotTime > 0.0f) return;

  const int chosen = draw();
  c.iAnimPrm_IdlePtn = chosen;
  // A pattern without a line in the list has no loop time.
  const auto idx = static_cast<std::size_t>(chosen);
  const scr_03_00_IdolingMotionInfo* info = idx < c.m_aryIdolMotInfos.size() ? c.m_aryIdolMotInfos[idx].get() : nullptr;
  c.m_fIdlMotLoopSec = info ? engine::Random::Global().Float(info->m_fLoopSecMin, info->m_fLoopSecMax) : 0.0f;
  if (c.m_fIdlMotLoopSec <= 0.0f) c.ResetBootIdleMotTime();
  c.iAnimPrm_FaceAddPtn = 0;
  c.ResetBootBlinkMotTime();
  c.m_iBefIdlAnmPtn = chosen;
}

}  // namespace fieldinteraction

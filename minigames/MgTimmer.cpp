/*
 * Counts the remaining time down while m_IsStart is 1 and keeps the number display and its tint in
 * step. SetTime only loads the clock; TimmerStart sets it going, from the full time or from where
 * it stood.
 */
#include "minigames/MgTimmer.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
constexpr engine::Color kRunning = engine::Color::White;
constexpr engine::Color kStanding{0.5f, 0.5f, 0.5f, 1.0f};

void PlayEffect(const engine::Ref<engine::anim::Animator>& ref, const char* state) {
  engine::anim::Animator* a = ref.Get();
  if (!a) return;
  if (engine::Node* n = a->node()) n->Activate(true);
  a->Play(state, 0, 0.0f);
}
}  // namespace

void MgTimmer::Tick() {
  if (m_IsStart <= 0) return;
  // Remembered before the countdown below can set m_IsStart to 0. The display rounds up, so 0.2
  // seconds left still shows 1.
  const bool shown = m_IsStart == 1 || m_IsStart == 2;
  if (m_IsStart == 1) {
    m_NowTime -= engine::Clock::Delta();
    m_TotalTime += engine::Clock::Delta();
    if (m_NowTime <= 0.0f) {
      // Must be exactly 0, since IsEnd compares with ==.
      m_NowTime = 0.0f;
      m_IsStart = 0;
    }
  }
  // Also in the frame of time-up, so the display reaches 0.
  if (shown) Show(static_cast<int>(std::ceil(m_NowTime)));
}

void MgTimmer::SetTime(float seconds) {
  m_NowTime = m_MaxTime = m_TotalMaxTime = seconds;
  Show(static_cast<int>(seconds));
}

void MgTimmer::TimmerStart(bool isRestart) {
  if (isRestart) {
    m_NowTime = m_MaxTime;
    m_TotalTime = 0.0f;
  }
  m_IsStart = 1;
  Tint(true);
}

void MgTimmer::TimmerStop(bool fevStop) {
  // Both values halt the countdown, but 2 keeps the display refreshed and GetNowRatio working,
  // while 0 makes that ratio 0.
  m_IsStart = fevStop ? 2 : 0;
  Tint(false);
}

void MgTimmer::AddTime(float seconds) {
  if (m_NowTime <= 0.0f) return;  // after time-up nothing is added
  m_NowTime += seconds;
  // The full time grows too, so the ratio stays in range: 30 of 60 left gives 0.5, and 10 more
  // makes 40 of 70, about 0.43.
  m_TotalMaxTime += seconds;
  if (m_NowTime > kAddedTimeCap) m_NowTime = m_TotalMaxTime = kAddedTimeCap;
  PlayEffect(m_EffectAnim, "Mg_Eff_Timmer");
  PlayEffect(m_EffectTimeAnim, "Mg_Eff_time");
}

float MgTimmer::GetNowRatio() const {
  if (m_TotalMaxTime == 0.0f || m_IsStart == 0) return 0.0f;
  return 1.0f - m_NowTime / m_TotalMaxTime;
}

void MgTimmer::Show(int seconds) const {
  if (scr_10_00_CmnNumImageControl* n = m_TimeNum.Get()) n->SetNumber(seconds);
}

void MgTimmer::Tint(bool running) const {
  const engine::Color c = running ? kRunning : kStanding;
  for (const auto& ref : m_ImageList) {
    if (engine::ui::Image* i = ref.Get()) i->SetColor(c);
  }
  if (scr_10_00_CmnNumImageControl* n = m_TimeNum.Get()) n->SetColor(c);
}

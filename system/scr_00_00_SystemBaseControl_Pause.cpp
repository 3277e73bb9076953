// Going to the background and coming back: the field and mini game pause, and a
// native-ad overlay after a long absence.
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "system/scr_10_00_LoadBaseControl.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;
// The absence must be longer than this; exactly 60 seconds is not enough.
constexpr double kResumeOverlayAfterSec = 60.0;
}  // namespace

// The link is told about both directions first. Leaving then notes the time and pauses the mini
// game; returning weighs up whether an overlay is due.
void Ctl::OnApplicationPause(bool paused) {
  if (Links::CallOnApplicationPause) Links::CallOnApplicationPause(paused);
  const double now = engine::Engine::Current().Time().realSeconds;
  if (paused) {
    m_PauseStartTime = static_cast<float>(now);
    if (Links::MgRequestPause) Links::MgRequestPause();
    return;
  }
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  if ((info && info->_order_GetAdsDisable()) || m_IsNotIntestartialStart) return;
  // Left at 100 and back at 170 gives 70 seconds and asks for the overlay; back at 150 does not.
  if (now - static_cast<double>(m_PauseStartTime) > kResumeOverlayAfterSec) ReqInterstartialOnAppResume();
}

void Ctl::ReqInterstartialOnAppResume() {
  if (!m_bEnableIntestartialOnAppResume) return;
  if (Links::IsPlayFieldSequence && Links::IsPlayFieldSequence()) return;
  if (scr_10_00_InterstatialControl::IsCallInterstartial()) return;
  // Holds the value before the countdown. From 1 the counter drops to 0, the overlay is shown and
  // the counter is refilled. If a fade already exists, the turn is used up without an overlay.
  const int before = m_IntestartialOnAppResumeCheckCnt--;
  if (before == 1 && m_IntestartialOnAppResumeCheckCnt == 0 && !engine::Exists<zorvFadeControl>()) {
    scr_10_00_LoadBaseControl::_Instantiate(scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE::RANDOM, true);
  }
  if (m_IntestartialOnAppResumeCheckCnt <= 0) {
    m_IntestartialOnAppResumeCheckCnt = ON_RESUME_INTERSTARTIAL_MIN;
  }
}

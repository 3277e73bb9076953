#pragma once
// Small questions the result control's files share: the kind, the ads-off flag, the trace.
#include <string>

#include "data/scr_GameDataInfo.h"
#include "platform/core/Engine.h"
#include "screens/scr_10_12_ResultBoot.h"

namespace resultctl {

inline bool Is(scr_10_12_ResultBoot::eKIND_KIST k) { return scr_10_12_ResultBoot::m_eKind == k; }

// The player switched ads off: no interstitial, and a reward counts as watched.
inline bool AdsOff() {
  scr_GameDataInfo* info = scr_GameDataInfo::Instance();
  return info && info->_order_GetAdsDisable();
}

inline void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("result " + text);
}

}  // namespace resultctl

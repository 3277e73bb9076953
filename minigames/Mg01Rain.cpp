/*
 * Shows a rain by activating its node and hides it when its cloud animation ends. That active flag
 * is the only record of a rain showing, and IsAppear reads it.
 */
#include "minigames/Mg01Rain.h"

#include <string>

#include "minigames/MgCommon.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

void Mg01Rain::OnFrame() {
  if (MgCommon::IsAnimEnd(m_CloudAnim.Get(), 0)) node()->Activate(false);
}

void Mg01RainManager::AppearRain(ePOS_LIST pos) {
  const auto i = static_cast<size_t>(pos);
  // A position without a list entry shows nothing.
  if (i >= m_RainList.size()) return;
  Mg01Rain* rain = m_RainList[i].Get();
  if (!rain || !rain->node()) return;
  rain->node()->Activate(true);
  mg::TraceGame("mg01", "rain " + std::to_string(static_cast<int>(pos)));
}

bool Mg01RainManager::IsAppear() const {
  for (const auto& r : m_RainList) {
    if (r && r->node() && r->node()->IsOwnActive()) return true;
  }
  return false;
}

/*
 * Plays a simple round in which presses add score during MAIN, until OnFrame sets the END result.
 */
#include "content/minigames/MgStandInGame.h"

#include "platform/input/InputSystem.h"

namespace content {

void MgStandInGame::Retry() {
  Reset();
  m_IsStarted = false;
  m_eResult = MgCommon::eRESULT_LIST::NONE;
  m_eFeverStep = eFEVER_STEP_LIST::NONE;
}

void MgStandInGame::OnFrame() {
  MgCommon* flow = m_MgCommon.Get();
  if (!m_IsStarted || !flow || !IsClickEnable() || flow->m_eStep != MgCommon::eSTEP_LIST::MAIN) return;
  if (m_eResult != MgCommon::eRESULT_LIST::NONE) return;
  // Checked before the press, so one made in the frame where time runs out scores nothing.
  if (flow->IsTimmerEnd()) {
    m_eResult = MgCommon::eRESULT_LIST::END;
    return;
  }
  if (engine::input::Touches::PointerDown()) AddScore(kTapScore, 0);
  UpdateFeverTime();
}

}  // namespace content

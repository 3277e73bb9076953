/*
 * Passes button presses to the game through one shared field, m_eArrowState, looking the game up
 * at start if none is set.
 */
#include "minigames/Mg02TouchArrow.h"

#include "minigames/Mg02Main.h"
#include "platform/core/Find.h"

void Mg02TouchArrow::OnStart() {
  if (!m_MinigameMain) m_MinigameMain = engine::FindFirst<Mg02Main>();
}

void Mg02TouchArrow::OnPointerDown(engine::ui::PointerEventData&) {
  if (Mg02Main* game = m_MinigameMain.Get()) game->m_eArrowState = m_eArrowState;
}

void Mg02TouchArrow::OnPointerUp(engine::ui::PointerEventData&) { Release(); }
void Mg02TouchArrow::OnPointerExit(engine::ui::PointerEventData&) { Release(); }

// A release followed by an exit is harmless, as the second call no longer finds this button's
// direction.
void Mg02TouchArrow::Release() {
  Mg02Main* game = m_MinigameMain.Get();
  if (game && game->m_eArrowState == m_eArrowState) game->m_eArrowState = Mg02PlayerManager::eSTATE_LIST::IDLE;
}

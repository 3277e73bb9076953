/*
 * Tells HUD nodes from stage nodes by scene: a touched node belongs to the HUD when it shares the
 * scene of the UI manager's node.
 */
#include "field/interaction/HudHitTest.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/core/Node.h"

namespace fieldinteraction {

bool IsTouchOffHud(const scr_03_91_FieldManagerCtrl* hub) {
  if (!hub) return true;
  const auto hits = hub->GetTouchEvObjs();
  if (hits.empty()) return true;
  const engine::Node* hud = hub->m_pUIMngCtrl ? hub->m_pUIMngCtrl->node() : nullptr;
  if (!hud) return true;
  for (const auto& n : hits) {
    // One active HUD node settles the answer, even if stage nodes were hit as well; null entries
    // are skipped.
    if (n && n->IsActiveInTree() && n->GetScene() == hud->GetScene()) return false;
  }
  return true;
}

}  // namespace fieldinteraction

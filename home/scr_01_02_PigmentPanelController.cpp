/*
 * Finds the panel's parts by child name once, at creation, and afterwards only changes their
 * numbers, tint and visibility. A part that is missing is skipped, so the others keep working.
 */
#include "home/scr_01_02_PigmentPanelController.h"

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_CmnNumImageControl.h"

using Panel = scr_01_02_PigmentPanelController;

void Panel::OnCreate() {
  if (engine::Node* n = node()->FindPath("spr_01_02_Img_Slash")) m_img_Slash = n->Get<engine::ui::Image>();
  if (engine::Node* n = node()->FindPath("prf_10_00_Cmn_Num_Left")) m_CmnNumCtrl_HaveNum = n->Get<scr_10_00_CmnNumImageControl>();
  if (engine::Node* n = node()->FindPath("prf_10_00_Cmn_Num_Right")) m_CmnNumCtrl_MakeNum = n->Get<scr_10_00_CmnNumImageControl>();
  m_HaveMax = node()->FindPath("spr_01_02_Img_PigBase_Bk");
  _SetNumParams(0, 0);
}

void Panel::_SetNumParams(int held, int cost) {
  // Holding exactly the cost is enough: 5 against 5 stays in the normal ink, 4 against 5 turns
  // both numbers and the slash red.
  const engine::Color tint = held < cost ? kShort : kInk;
  if (auto* n = m_CmnNumCtrl_HaveNum.Get()) {
    n->SetNumber(held);
    n->SetColor(tint);
  }
  if (auto* n = m_CmnNumCtrl_MakeNum.Get()) {
    n->SetNumber(cost);
    n->SetColor(tint);
  }
  if (auto* s = m_img_Slash.Get()) s->SetColor(tint);
}

void Panel::SetVisibleHaveMax(bool visible) {
  engine::Node* mark = m_HaveMax.Get();
  // Without the mark, the cost number is left as it is.
  if (!mark) return;
  mark->Activate(visible);
  if (auto* n = m_CmnNumCtrl_MakeNum.Get()) n->node()->Activate(!visible);
}

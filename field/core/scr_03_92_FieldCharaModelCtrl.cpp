/*
 * Links a costume model to the character above it and passes the foot-step events of its animation
 * on to that character; without a character they are dropped.
 */
#include "field/core/scr_03_92_FieldCharaModelCtrl.h"

#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/anim/Events.h"
#include "platform/core/Node.h"

void scr_03_92_FieldCharaModelCtrl::OnCreate() {
  if (!m_pParCharCtrl && node()) m_pParCharCtrl = node()->FindInAncestors<scr_03_92_FieldCharaCtrl>();
  engine::anim::OnEvent(this, "OnFootStep", &scr_03_92_FieldCharaModelCtrl::OnFootStep);
}

void scr_03_92_FieldCharaModelCtrl::OnFootStep(const std::string& strFootType) {
  if (scr_03_92_FieldCharaCtrl* chara = m_pParCharCtrl.Get()) chara->CallOnFootStep(strFootType);
}

/*
 * Turns a click on the object into a release of the field pause and a walk request for the hub's
 * character, and re-arms the touch before the base class handles the frame.
 */
#include "field/stages/tutorial/scr_03_10_TouchCharaMove.h"

#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/core/Find.h"

void scr_03_10_TouchCharaMove::OnStart() {
  m_pFieldManageCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  if (!m_pFieldManageCtrl) m_pFieldManageCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
}

void scr_03_10_TouchCharaMove::OnFrame() {
  SetEnableTouch();
  scr_03_95_TouchEventCtrl::OnFrame();
}

void scr_03_10_TouchCharaMove::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldManageCtrl.Get();
  if (!hub) return;
  // Released before the character is looked up, so a missing character still leaves the field
  // running.
  hub->ReqReleasePause();
  scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get();
  if (!chara) return;
  using Chara = scr_03_92_FieldCharaCtrl;
  using T = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  // The target is first put onto the walk mesh, so m_TargetPos itself may lie off it.
  const engine::Vec3 at = chara->SearchOnMeshPoint(m_TargetPos, Chara::eSEARCH_MESH_POINT_TYPE::DIR_VEC);
  chara->ReqMoveAtPos(Chara::MoveAtPosI(at, T::SEQUENCE, nullptr), true, false);
}

/*
 * Balloons whose tap hands out an item or a paint through a get rule, which is set up at creation
 * and run after the balloon's own click.
 */
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"

void scr_03_95_TEC_BalloonGetItemCtrl::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  GetItem.Init(m_pFieldMngCtrl.Get(), this, MainQueType);
}

void scr_03_95_TEC_BalloonGetItemCtrl::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  // Each opening resets the item rule; the paint kind has no such step.
  GetItem.Reset();
}

void scr_03_95_TEC_BalloonGetItemCtrl::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  GetItem.OnClick(false);
}

void scr_03_95_TEC_BalloonGetPaintCtrl::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  GetPaint.Init(m_pFieldMngCtrl.Get(), this, MainQueType);
}

void scr_03_95_TEC_BalloonGetPaintCtrl::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  GetPaint.OnClick(false);
  // Switches the node off directly instead of calling Close, which would also send running
  // sequences to their end.
  if (!GetPaint.PlaySequence_OnSeqStart && GetPaint.IsBoot() && node()) node()->Activate(false);
}

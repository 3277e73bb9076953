// The action icons' boot proxy.
#include "field/interaction/scr_03_95_TEC_BootActIcnCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/core/Node.h"

using Proxy = scr_03_95_TEC_BootActIcnCtrl;
using MoveType = scr_03_91_FieldManagerCtrl::eBOOT_ActIcn_MOVE_TYPE;

void Proxy::OnActivate() {
  scr_03_95_TouchEventCtrl::OnActivate();
  SetEnableTouch();
}

bool Proxy::bIsNotTouch() {
  if (!scr_03_95_TouchEventCtrl::bIsNotTouch()) return false;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_95_TEC_ActionIconCtrl* icon = m_pParCtrl.Get();
  // The base result is already true at this point, so without an icon or a hub it stands alone.
  return !icon || !hub || hub->IsNotTouch_TouchEvent(icon);
}

void Proxy::OnFrame() {
  scr_03_95_TouchEventCtrl::OnFrame();
  if (m_eTouchState != eTOUCH_STATE::TOUCH_OUTSIDE) return;
  if (scr_03_95_TEC_ActionIconCtrl* icon = m_pParCtrl.Get()) icon->UnbootFromBootActIcnCtrl();
  // The state has to leave TOUCH_OUTSIDE here, or the icon would be unbooted again in every frame;
  // arming it afterwards lets a later tap boot the icon once more.
  ResetTouch();
  SetEnableTouch();
}

void Proxy::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_95_TEC_ActionIconCtrl* icon = m_pParCtrl.Get();
  // Neither these exits nor the boot itself reset the touch state in this method; OnFrame does
  // that after an outside touch.
  if (!hub || !icon || hub->m_eBootActIcnMoveType == MoveType::BootActIcn_NONE) return;
  if (!scr_03_93_FieldCameraCtrl::CheckIsInCamera_Sprite(node()) ||
      !scr_03_93_FieldCameraCtrl::CheckIsInCamera_Sprite(icon->node())) {
    return;
  }
  icon->BootFromBootActIcnCtrl();
}

// Needed before a tap can have an effect, since OnClick gives up without an icon.
void Proxy::Init(scr_03_95_TEC_ActionIconCtrl* icon) { m_pParCtrl = icon; }

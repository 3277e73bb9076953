// The carousel icon's tap area.
#include "field/interaction/scr_03_00_FieldCmn_UIExIcnCtrl.h"

using Icn = scr_03_00_FieldCmn_UIExIcnCtrl;

// OnCreate clears the callback, so Init has to come after it; a click enables touch again before
// it calls back, if a callback is set.
void Icn::OnCreate() {
  scr_03_95_TouchUIEventCtrl::OnCreate();
  m_fpCallOnClick = nullptr;
}

void Icn::OnActivate() {
  scr_03_95_TouchUIEventCtrl::OnActivate();
  SetEnableTouch();
}

void Icn::OnFrame() { scr_03_95_TouchUIEventCtrl::OnFrame(); }

void Icn::OnClick() {
  scr_03_95_TouchUIEventCtrl::OnClick();
  ResetTouch();
  SetEnableTouch();
  if (m_fpCallOnClick) m_fpCallOnClick();
}

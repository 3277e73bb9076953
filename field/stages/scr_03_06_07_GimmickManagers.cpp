// The stage-6 forest and stage-7 pot managers tell the hub that they exist.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"

void scr_03_06_PhantomForestMng::OnStart() {
  if (scr_03_91_FieldManagerCtrl* hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get()) hub->SetPhtmFrstMng(this);
}

void scr_03_07_Que01_PotMng::OnStart() {
  if (scr_03_91_FieldManagerCtrl* hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get()) hub->SetPotMng(this);
}

#pragma once
// The action icon at one step of a pot: a tap tells the pot manager which pot's balloon
// is being opened, then plays the icon's sequence, which opens the balloon.
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/core/Object.h"

class scr_03_07_Que01_AI_CallPotBlnCtrl : public scr_03_95_TEC_ActionIconMQCallSeqCtrl {
 public:
  void OnClick() override;

  scr_03_07_Que01_PotMng::ePOT Pot = scr_03_07_Que01_PotMng::ePOT::L;
  engine::Ref<scr_03_07_Que01_PotMng> m_pPotMng;

 protected:
  void OnCreate() override;
};

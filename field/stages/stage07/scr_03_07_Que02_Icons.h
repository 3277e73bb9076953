#pragma once
// The machine's action icons: a seat's gear icon (its sequence by whether the core gear
// sits there), the lift's ride on and off icons (sub-step 5 of quest 2 while the character
// stands on it), and the stage change that sets the machine's direction up on arrival.
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "platform/core/Object.h"

class scr_03_07_Que02_BlnReqChageLeverCtrl;

class scr_03_07_Que02_AICallGearBlnCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  using Seat = scr_03_07_Que02_GimickCtrl::eCORE_GEAR_SET_POS;

  void OnClick() override;
  virtual void OnCompleteSeq() {}

  Seat CoreGearSetPos = Seat::NONE;
  engine::Ref<engine::Node> BooSeqObj_NotSet;
  engine::Ref<engine::Node> BooSeqObj_Set;
  engine::Ref<scr_03_07_Que02_GimickCtrl> m_pGimickCtrl;

 protected:
  void OnStart() override;
};

class scr_03_07_Que02_CharRideElevatorCtrl : public scr_03_95_TEC_ActionIconMQCallSeqCtrl {
 public:
  enum class eRIDE_TYPE : int { ON = 0, OFF = 1 };

  void OnClick() override;
  // ON: sub-step 5 of quest 2 set, the lever balloon told the character rides; OFF the
  // reverse. Answers whether the character now rides.
  bool SetRideTypeFlag();

  eRIDE_TYPE RideType = eRIDE_TYPE::ON;
  engine::Ref<scr_03_07_Que02_BlnReqChageLeverCtrl> m_BlnReqChageLeverCtrl;
};

class scr_03_07_Que02_ActionIconStgChgCtrl : public scr_03_95_TEC_ActionIconStgChgCtrl {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void OnClick() override;

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  engine::Ref<scr_03_07_Que02_GimickCtrl> GimickCtrl;
};

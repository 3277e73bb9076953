#pragma once
// A puzzle standing in the stage itself: polled once the stage has loaded, until it
// answers; when solved it applies the answer and switches its own node off.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_97_PzlObjCtrl : public engine::Component {
 public:
  using eANSWER_STATE = scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE;
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  // Answer, quest step then sub-step, the correct sequence, the object lists.
  void ExecCorrect();
  virtual void ExecWrong();
  MAIN_Q_STEP GetAchieveMainQueStep() const { return Achieve_MainQueStep; }
  engine::Node* GetPlaySequenceCorrect() const { return PlaySequence_Correct.Get(); }
  engine::Node* GetPlaySequenceWrong() const { return PlaySequence_Wrong.Get(); }

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  engine::Ref<scr_03_95_PzlAddProcBaseCtrl> PzlAddProc;
  engine::Ref<engine::Node> PlaySequence_Correct;
  engine::Ref<engine::Node> PlaySequence_Wrong;
  scr_03_95_SwitchObject SwitchObject;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  eANSWER_STATE m_eAnsState = eANSWER_STATE::BEF;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override { m_eAnsState = eANSWER_STATE::BEF; }
  void OnFrame() override;
  void OnAfterFrame() override;
};

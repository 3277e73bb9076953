#pragma once
// The forest's rotation balloon runs the puzzle the quest's sub-step flags call for
// (flag 0: the piece puzzle, flag 1: the dials, flag 2: none); the icon that leads to it
// picks its sequence by the same flags and sets flag 0 at the first tap. A touch that
// ends on a piece or dial keeps the balloon open; a tap on the balloon itself does nothing.
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/core/Object.h"

class scr_03_06_PhtmForst_AI_CallRotPzlCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq_BefRotPzlIN() {}
  virtual void OnCompleteSeq_BefRotPzlWait() {}
  virtual void OnCompleteSeq_RotPzlWait() {}
  virtual void OnCompleteSeq_RotPzlEndWait() {}

  engine::Ref<engine::Node> SeqObj_BefRotPzlIN;
  engine::Ref<engine::Node> SeqObj_BefRotPzlWait;
  engine::Ref<engine::Node> SeqObj_RotPzlWait;
  engine::Ref<engine::Node> SeqObj_RotPzlEndWait;
};

class scr_03_06_PhtmForst_Bln_RotPzlCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  using eANSWER_STATE = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;

  class PzlInfoI {
   public:
    virtual ~PzlInfoI() = default;
    void OnStart(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* pParCtrl, MAIN_Q_TYPE type);
    void OnEnable();
    void OnDisable();
    void OnUpdate();
    void OnLateUpdate();
    virtual void ExecCorrect();
    virtual void ExecWrong();
    bool bIsNotTouch() const { return !PzlAddProc || PzlAddProc->m_bIsEnabelTouch; }

    MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
    scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
    engine::Ref<scr_03_95_PzlAddProcBaseCtrl> PzlAddProc;
    engine::Ref<engine::Node> PlaySequence_Correct;
    engine::Ref<engine::Node> PlaySequence_Wrong;
    scr_03_95_SwitchObject SwitchObject;
    engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
    engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvBaseCtrl;
    MAIN_Q_TYPE m_eMainQueType = MAIN_Q_TYPE::NONE;
    eANSWER_STATE m_eAnsState = eANSWER_STATE::BEF;
  };

  // Flag 2 -> none, flag 1 -> the dials, flag 0 -> the pieces, else none.
  void CalcExecPzl();
  bool bIsNotTouch() override;

  PzlInfoI BefRotPzl;
  PzlInfoI RotPzl;
  PzlInfoI* m_pNowExecPzl = nullptr;
  std::vector<engine::Ref<scr_03_95_TouchEventBaseCtrl>> m_aryChileTchEvList;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
};

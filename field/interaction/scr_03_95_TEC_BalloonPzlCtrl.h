#pragma once
// The puzzle balloon: a balloon whose children are a puzzle's pieces. It polls its puzzle
// each frame until an answer comes and then applies it; a touch that ends on one of the
// pieces keeps it open, and so does any touch while the puzzle is busy. Under --trace:
// "field answer <path> CORRECT|WRONG" when it stores an answer.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_TEC_BalloonPzlCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  using eANSWER_STATE = scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  bool bIsNotTouch() override;
  // Answer, quest step then sub-step, the correct sequence, the object lists.
  virtual void ExecCorrect();
  virtual void ExecWrong();
  MAIN_Q_STEP GetAchieveMainQueStep() const { return Achieve_MainQueStep; }
  engine::Node* GetPlaySequenceCorrect() const { return PlaySequence_Correct.Get(); }
  engine::Node* GetPlaySequenceWrong() const { return PlaySequence_Wrong.Get(); }

  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  engine::Ref<scr_03_95_PzlAddProcBaseCtrl> PzlAddProc;
  engine::Ref<engine::Node> PlaySequence_Correct;
  engine::Ref<engine::Node> PlaySequence_Wrong;
  scr_03_95_SwitchObject SwitchObject;
  // Subclasses may set it back to BEF to let the player try again.
  eANSWER_STATE m_eAnsState = eANSWER_STATE::BEF;
  std::vector<engine::Ref<scr_03_95_TouchEventBaseCtrl>> m_aryChileTchEvList;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
};

namespace fieldinteraction {
// "field answer <path> CORRECT|WRONG" for an answer a host has just stored.
void TraceAnswer(const engine::Node* host, scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE answer);
// What a host applies when solved, in this order: quest step and sub-step, the correct
// sequence (booted by bootEv, may be none), the object lists.
void ApplyPzlCorrect(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type,
                     scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP step,
                     const scr_03_91_FieldQueSubStepAchieveInfoI& subStep, engine::Node* correctSeq,
                     scr_03_95_TouchEventBaseCtrl* bootEv, const scr_03_95_SwitchObject& switchObject);
// Requests a host's sequence when both it and the hub are there.
void PlayPzlHostSeq(scr_03_91_FieldManagerCtrl* hub, engine::Node* seq, scr_03_95_TouchEventBaseCtrl* bootEv);
}  // namespace fieldinteraction

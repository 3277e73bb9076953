#pragma once
// Balloons that take an item in use through their rules (scr_03_95_UseItemCtrl):
//   UseItem          one item; re-armed whenever the balloon opens; the correct sequence
//                    is expected to close the balloon
//   UseItemGetItem   one item, then the get rule's hand-out when the correct sequence
//                    completes; opening re-arms the use rule only
//   UseItemAreas     areas of the balloon, each wanting an item once; after each use the
//                    waiting sequence while an area's node is on, then once the after-all
//                    sequence and the quest advance
//   UseItems         the first of several rules that accepts; each usable again
//   UseItemsEx       every one of several rules, each once (entries whose check marker
//                    shows at start count as used); the quest advances with the last
// Each host notes the rule or area it offers the tap to and forgets it when declined.
#include <vector>

#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_TEC_BalloonUseItemCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq();

  scr_03_95_UseItemCtrl UseItem;

 protected:
  void OnCreate() override;
  void OnActivate() override;
};

class scr_03_95_TEC_BalloonUseItemGetItemCtrl : public scr_03_95_TEC_BalloonUseItemCtrl {
 public:
  void OnCompleteSeq() override;

  scr_03_95_GetItemCtrl GetItem;

 protected:
  void OnCreate() override;
};

class scr_03_95_TEC_BalloonUseItemAreasCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  class UseItemArea {
   public:
    engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent;
    scr_03_95_UseItemCtrl UseItem;
  };

  void OnCompleteSeq();

  std::vector<UseItemArea> UseItemAreaList;
  engine::Ref<engine::Node> PlaySequence_DefauliWait;
  engine::Ref<engine::Node> PlaySequence_AfterAllUse;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  engine::Ref<scr_03_95_UseItemAddProcBaseCtrl> UseAllItemAddProc;
  UseItemArea* m_pExecUseItemArea = nullptr;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
};

class scr_03_95_TEC_BalloonUseItemsCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;
  virtual void CallOnClick();
  virtual void OnCompleteSeq();
  // The highest step of the rules (NONE without rules); per rule, STEP_00 or none outside
  // the list.
  MAIN_Q_STEP GetAchieveMainQueStep() const;
  MAIN_Q_STEP GetAchieveMainQueStep(int index) const;
  engine::Node* GetPlaySequenceCorrect(int index) const;

  std::vector<scr_03_95_UseItemCtrl> UseItemList;
  scr_03_95_UseItemCtrl* m_pExecUseItem = nullptr;

 protected:
  void OnCreate() override;
  // Offers the tap to rule i with the running rule noted first.
  bool OfferTap(int i, bool bIsPlayWrong);
};

class scr_03_95_TEC_BalloonUseItemsExCtrl : public scr_03_95_TEC_BalloonUseItemsCtrl {
 public:
  void CallOnClick() override;
  void OnCompleteSeq() override;
  virtual void PlaySequence();

  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  engine::Ref<engine::Node> PlaySequence_Correct;
  engine::Ref<scr_03_95_UseItemAddProcBaseCtrl> AddProc;
  std::vector<bool> m_aryIsUseItem;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

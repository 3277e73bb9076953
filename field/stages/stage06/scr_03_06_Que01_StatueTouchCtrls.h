#pragma once
// What the player touches at a statue, each bound to one statue and its plate:
//   AICallMQSeq_StatueCtrl   the quest icon: plays BootSequenceObject_NotSetFood while the
//                            plate is empty, else BootSequenceObject_SetFood
//   BlnGetItem_StatueCtrl    the take-back balloon: shows the plate's food (FoorSpriteObjects,
//                            index: the food) and hands it back at a tap
//   BlnUseItems_StatueCtrl   the feeding balloon: the use entry that takes the selected item
//                            puts its food on the plate; with sub-steps 0-3 of the quest
//                            set, the quest reaches STEP_01
#include <vector>

#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/stages/stage06/scr_03_06_Que01_StatueMngCtrl.h"
#include "platform/core/Object.h"

class scr_03_06_Que01_AICallMQSeq_StatueCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;
  void OnCompleteSeq() {}

  scr_03_06_Que01_StatueMngCtrl::eSTATUE_TYPE StatueType = scr_03_06_Que01_StatueMngCtrl::eSTATUE_TYPE::SQUIRREL;
  engine::Ref<engine::Node> BootSequenceObject_SetFood;
  engine::Ref<engine::Node> BootSequenceObject_NotSetFood;
  engine::Ref<scr_03_06_Que01_StatueMngCtrl> m_pStatueMngCtrl;

 protected:
  void OnStart() override;
};

class scr_03_06_Que01_BlnGetItem_StatueCtrl : public scr_03_95_TEC_BalloonGetItemCtrl {
 public:
  // An empty plate gives nothing; the plate empties only once the food's hand-out has
  // started, so a tap the item manager refuses keeps the food where it is.
  void OnClick() override;

  scr_03_06_Que01_StatueMngCtrl::eSTATUE_TYPE StatueType = scr_03_06_Que01_StatueMngCtrl::eSTATUE_TYPE::SQUIRREL;
  std::vector<engine::Ref<engine::Node>> FoorSpriteObjects = std::vector<engine::Ref<engine::Node>>(4);
  engine::Ref<scr_03_06_Que01_StatueMngCtrl> m_pStatueMngCtrl;

 protected:
  void OnStart() override;
  // The get-item balloon's opening, then its rule set up again.
  void OnActivate() override;
  void OnFrame() override;
};

class scr_03_06_Que01_BlnUseItems_StatueCtrl : public scr_03_95_TEC_BalloonUseItemsCtrl {
 public:
  void OnClick() override;
  // The first entry that takes the tap, noted as the one fed.
  void CallOnClick() override;

  scr_03_06_Que01_StatueMngCtrl::eSTATUE_TYPE StatueType = scr_03_06_Que01_StatueMngCtrl::eSTATUE_TYPE::SQUIRREL;
  engine::Ref<scr_03_06_Que01_StatueMngCtrl> m_pStatueMngCtrl;

 protected:
  void OnStart() override;

 private:
  int m_iFedEntry = -1;
};

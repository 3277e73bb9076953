#pragma once
// After its sequence, hands out an item through its rule: booted by a quest action icon
// or a balloon with a quest type, the rule is set up for that event and clicked, which
// starts the HUD's get presentation. Item keyword, steps and sequences are scene data.
#include "field/core/scr_03_94_ProcAftSeqBaseCtrl.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"

class scr_03_94_ProcAftSeq_GetItemCtrl : public scr_03_94_ProcAftSeqBaseCtrl {
 public:
  void ExecProc(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, engine::Node* seqObj,
                scr_03_95_TouchEventBaseCtrl* tchEvBaseCtrl) override;

  scr_03_95_GetItemCtrl GetItem;
};

/*
 * Sets the item rule up anew on each run for the booting event and its quest, then clicks it only
 * if that set-up left it with an item code.
 */
#include "field/core/scr_03_94_ProcAftSeq_GetItemCtrl.h"

#include "field/interaction/QuestTypeOfTouchEvent.h"

void scr_03_94_ProcAftSeq_GetItemCtrl::ExecProc(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, engine::Node* /*seqObj*/,
                                                scr_03_95_TouchEventBaseCtrl* tchEvBaseCtrl) {
  if (!tchEvBaseCtrl) return;
  const auto type = fieldinteraction::QuestTypeOf(tchEvBaseCtrl);
  // An event without a quest ends here, before Init, so the rule keeps whatever set-up it had.
  if (type == scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE) return;
  GetItem.Init(pFieldMngCtrl, tchEvBaseCtrl, type);
  if (GetItem.GetGetItemCode() != scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE00_NONE) GetItem.OnClick(false);
}

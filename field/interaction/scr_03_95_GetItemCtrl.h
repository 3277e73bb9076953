#pragma once
// The item-get and paint-get rules that touch events and after-sequence procedures
// carry. Init is here; the presentation steps (OnClick, the sequence hooks) come with the
// get-item issue.
#include <string>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_95_GetItemCtrl {
 public:
  // Keeps the hub, the owning event and the quest type and clears the started mark; with
  // a hub the item code is the one of GetItemCodeKeyWord (STAGE00_NONE when none).
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl,
            scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE eMainQType);
  scr_03_91_FieldItemMngCtrl::ITEM_CODE m_eItemCode = scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE00_NONE;
  std::string GetItemCodeKeyWord;
  int Achieve_MainQueStep = -1;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvCtrl;
  engine::Ref<engine::Node> PlaySequence_OnSeqStart;

  scr_03_91_FieldItemMngCtrl::ITEM_CODE GetGetItemCode() const { return m_eItemCode; }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE m_eMainQType = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE;
  bool m_bIsStarted = false;
};

class scr_03_95_GetPaintCtrl {
 public:
  // Keeps the hub, the owning event and the quest type and clears the started mark.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl,
            scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE eMainQType);
  scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::NONE;
  int Achieve_MainQueStep = -1;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvCtrl;
  engine::Ref<engine::Node> PlaySequence_OnSeqStart;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE m_eMainQType = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE;
  bool m_bIsStarted = false;
};

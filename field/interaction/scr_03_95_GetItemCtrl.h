#pragma once
// The item-get and paint-get rules that touch events and after-sequence procedures
// carry. Their steps come with the get-item issue.
#include <string>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_95_GetItemCtrl {
 public:
  scr_03_91_FieldItemMngCtrl::ITEM_CODE m_eItemCode = scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE00_NONE;
  std::string GetItemCodeKeyWord;
  int Achieve_MainQueStep = -1;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvCtrl;
  engine::Ref<engine::Node> PlaySequence_OnSeqStart;

  scr_03_91_FieldItemMngCtrl::ITEM_CODE GetGetItemCode() const { return m_eItemCode; }
};

class scr_03_95_GetPaintCtrl {
 public:
  scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::NONE;
  int Achieve_MainQueStep = -1;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvCtrl;
  engine::Ref<engine::Node> PlaySequence_OnSeqStart;
};

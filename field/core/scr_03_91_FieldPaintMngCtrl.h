#pragma once
// The stage's four paints: which were got and which were drawn into the treasure box. A
// component beside the hub ("mng_paint"). Getting and drawing (carousel and save) come
// with the items issue.
#include "platform/core/Component.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_91_FieldPaintMngCtrl : public engine::Component {
 public:
  enum class PAINT_IDX_CODE : int { NONE = -1, IDX_1 = 0, IDX_2 = 1, IDX_3 = 2, IDX_4 = 3 };

  // The paint index of the carousel's selected slot; -1 when it is not a paint.
  int GetSelPaintIdx() const;
  // Bits 0 to 3 of the drawn mask all set.
  bool IsPaintTreBoxComplete() const { return (iDrawPaintBit & 0xF) == 0xF; }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  int iGetPaintBit = 0;
  int iDrawPaintBit = 0;
};

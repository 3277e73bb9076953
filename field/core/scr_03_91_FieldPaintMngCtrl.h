#pragma once
// The stage's four paints: which were got and which were drawn into the treasure box. A
// component beside the hub ("mng_paint"); getting and drawing reach the HUD's store and
// ask the stage record for a snapshot.
#include "platform/core/Component.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_91_FieldPaintMngCtrl : public engine::Component {
 public:
  enum class PAINT_IDX_CODE : int { NONE = -1, IDX_1 = 0, IDX_2 = 1, IDX_3 = 2, IDX_4 = 3, nMAX = 4 };

  // Marks paint n got; it takes a store slot only while it is not drawn.
  void GetPaint(int n);
  // Marks paint n drawn and empties the store's selected slot.
  void DrawPaint(int n);
  int GetGetPaintBit() const { return iGetPaintBit; }
  int GetDrawBit() const { return iDrawPaintBit; }

  // The paint index of the carousel's selected slot; -1 when it is not a paint.
  int GetSelPaintIdx() const;
  // Bits 0 to 3 of the drawn mask all set.
  bool IsPaintTreBoxComplete() const { return (iDrawPaintBit & 0xF) == 0xF; }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  int iGetPaintBit = 0;
  int iDrawPaintBit = 0;
};

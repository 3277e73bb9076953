#pragma once
// The binding of the pickup track kind, a component on the sequence object: the item and
// paint rules the track starts for the touch event that booted the sequence.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "platform/core/Component.h"

class scr_03_94_TBO_ReqCallGetItemBln : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

  scr_03_95_GetItemCtrl* GetItemCtrl() { return &GetItem; }
  scr_03_95_GetPaintCtrl* GetPaintCtrl() { return &GetPaint; }
  // Kept with the binding; the track takes the booting event's quest type instead.
  MAIN_Q_TYPE GetMainQueType() const { return MainQueType; }

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  scr_03_95_GetItemCtrl GetItem;
  scr_03_95_GetPaintCtrl GetPaint;
};

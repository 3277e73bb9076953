#pragma once
// The stage-change hooks of the item rules (the change itself is StageChangeProc):
//   get item   binds the hub and the booting event at the presentation's start and
//              changes after the hand-out, so a hand-out completed while the stage
//              loads (no start) changes nothing
//   get paint  changes after the hand-out, booted by the hook's touch event
//   use item   changes at the successful use
#include "field/interaction/StageChangeProc.h"
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_GetPaintAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_GetItemAddProc_StageChangeCtrl : public scr_03_95_GetItemAddProcBaseCtrl,
                                                 public fieldinteraction::StageChangeProc {
 public:
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pTchEvCtrl;

 protected:
  void OnCreate() override;
};

class scr_03_95_GetPaintAddProc_StageChangeCtrl : public scr_03_95_GetPaintAddProcBaseCtrl,
                                                  public fieldinteraction::StageChangeProc {
 protected:
  void OnCreate() override;
};

class scr_03_95_UseItemAddProc_StageChangeCtrl : public scr_03_95_UseItemAddProcBaseCtrl,
                                                 public fieldinteraction::StageChangeProc {
 protected:
  void OnCreate() override;
};

/*
 * Installs, when each component is created, the callbacks that turn getting an item, getting paint
 * or using an item into a stage change. Each path stores the hub before StartStageChange, which is
 * passed only the touch event.
 */
#include "field/interaction/scr_03_95_AddProc_StageChangeCtrls.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

void scr_03_95_GetItemAddProc_StageChangeCtrl::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  m_bFLAG = false;
  m_fpOnClick = [this](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* tchEv, MAIN_Q_TYPE,
                       scr_03_95_GetItemCtrl*) {
    m_pFieldMngCtrl = hub;
    m_pTchEvCtrl = tchEv;
  };
  // This callback receives neither hub nor touch event, so it relies on what the click callback
  // stored; without a click the event passed on is null.
  m_fpOnComplete = [this](scr_03_95_GetItemCtrl*) { StartStageChange(m_pTchEvCtrl.Get()); };
}

void scr_03_95_GetPaintAddProc_StageChangeCtrl::OnCreate() {
  scr_03_95_GetPaintAddProcBaseCtrl::OnCreate();
  m_bFLAG = false;
  m_fpOnComplete = [this](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* tchEv, MAIN_Q_TYPE) {
    m_pFieldMngCtrl = hub;
    StartStageChange(tchEv);
  };
}

void scr_03_95_UseItemAddProc_StageChangeCtrl::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  m_bFLAG = false;
  m_fpOnClick = [this](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* tchEv, MAIN_Q_TYPE,
                       scr_03_95_UseItemCtrl*) {
    m_pFieldMngCtrl = hub;
    StartStageChange(tchEv);
  };
}

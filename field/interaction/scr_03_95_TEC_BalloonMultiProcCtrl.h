#pragma once
// The multi-process balloon: several choices at once, each a child button paired with an
// action. The balloon drives every action each frame in array order; an action runs in
// the frame its button was tapped when the quest's sub-step window allows it, and a tap
// outside the window is dropped at the end of that frame. Under --trace:
// "field choice <action path>" when an action runs.
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

// The action base: a choice button and the sub-step window in which it may run.
class scr_03_95_BlnMul_AddProcBaseCtrl : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

  virtual void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl);
  virtual void CallOnClick() {}
  void CallUpdate();
  void CallLateUpdate();
  MAIN_Q_TYPE GetMainQueType() const { return MainQueType; }

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  scr_03_91_FieldQueSubStepInfoI SubStepInfo;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> TouchObject;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_95_TEC_BalloonCtrl> m_pParBlnCtrl;
};

class scr_03_95_TEC_BalloonMultiProcCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  virtual void CallUpdate();
  virtual void CallLateUpdate();

  std::vector<engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl>> ArrayMultiProcList;

 protected:
  // The touch event's creation, then every action's Init in array order.
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override { CallLateUpdate(); }
};

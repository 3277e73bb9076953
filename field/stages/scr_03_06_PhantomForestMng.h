#pragma once
// The stage-6 forest maze's manager and the two stage-6 pieces timeline tracks call.
// While a map change or the key-release event of its puzzle runs, the field is busy.
// The maze itself comes with the stage-6 issue.
#include "platform/core/Component.h"

class scr_03_06_PhantomForestMng : public engine::Component {
 public:
  bool m_bIsMapChange = false;
  bool m_bPzlExecRelKeyEv = false;

 protected:
  // Stores itself in the hub's m_pStg06_phtmFrstMng.
  void OnStart() override;
};

class scr_03_06_PhtmForst_MapMoveObjCtrl : public engine::Component {
 public:
  virtual void CallOnTrigger() {}
  int GateID = 0;
};

class scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl : public engine::Component {
 public:
  virtual void ReqStartRotPzlResetMove(float /*deg*/, float /*sec*/) {}
};

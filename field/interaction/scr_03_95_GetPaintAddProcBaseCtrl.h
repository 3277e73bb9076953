#pragma once
// The hook a stage script plugs into a paint-get rule: the hand-out. The creation hook
// clears it; a subclass installs its own in its creation hook, after calling this one.
#include <functional>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_95_GetPaintAddProcBaseCtrl : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using Func_OnComplete = std::function<void(scr_03_91_FieldManagerCtrl*, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE)>;

  Func_OnComplete m_fpOnComplete;

 protected:
  void OnCreate() override { m_fpOnComplete = nullptr; }
};

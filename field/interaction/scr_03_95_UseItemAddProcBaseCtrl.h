#pragma once
// Hooks a stage script plugs into an item-use rule: the successful use, the moment just
// before its correct sequence and the host's completion. The creation hook clears the
// three; a subclass installs its own in its creation hook, after calling this one.
#include <functional>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;
class scr_03_95_UseItemCtrl;

class scr_03_95_UseItemAddProcBaseCtrl : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using Func_OnClick =
      std::function<void(scr_03_91_FieldManagerCtrl*, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE, scr_03_95_UseItemCtrl*)>;
  using Callback = std::function<void()>;

  Func_OnClick m_fpOnClick;
  Callback m_fpOnUseItem;
  Callback m_fpOnComplete;

 protected:
  void OnCreate() override {
    m_fpOnClick = nullptr;
    m_fpOnUseItem = nullptr;
    m_fpOnComplete = nullptr;
  }
};

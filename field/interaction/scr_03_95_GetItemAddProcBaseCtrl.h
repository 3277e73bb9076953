#pragma once
// Hooks a stage script plugs into an item-get rule: whether its condition is met, the
// start of the presentation and the hand-out. The creation hook clears the three; a
// subclass installs its own in its creation hook, after calling this one.
#include <functional>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_95_GetItemCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_95_GetItemAddProcBaseCtrl : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using Func_IsAchieveCondi = std::function<bool(scr_03_91_FieldManagerCtrl*, scr_03_95_GetItemCtrl*)>;
  using Func_OnClick =
      std::function<void(scr_03_91_FieldManagerCtrl*, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE, scr_03_95_GetItemCtrl*)>;
  using Func_OnComplete = std::function<void(scr_03_95_GetItemCtrl*)>;

  Func_IsAchieveCondi m_fpIsAchieveCondi;
  Func_OnClick m_fpOnClick;
  Func_OnComplete m_fpOnComplete;

 protected:
  void OnCreate() override {
    m_fpIsAchieveCondi = nullptr;
    m_fpOnClick = nullptr;
    m_fpOnComplete = nullptr;
  }
};

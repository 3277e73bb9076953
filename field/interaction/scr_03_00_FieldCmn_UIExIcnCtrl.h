#pragma once
// The tap area inside a carousel icon: a tap calls back the icon it belongs to.
#include <functional>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

class scr_03_00_FieldCmn_UIExIcnCtrl : public scr_03_95_TouchUIEventCtrl {
 public:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnClick() override;
  void Init(std::function<void()> onClick) { m_fpCallOnClick = std::move(onClick); }

  std::function<void()> m_fpCallOnClick;
};
